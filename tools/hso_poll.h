#pragma once

#include <functional>

class QObject;

namespace hso_poll {

// One timed read of a high-speed output page (a polling tick or a timed re-enabling): the
// accesses inside `reads` count as polls. A failure box runs an event loop, in which the
// page's timers go on firing and the page may even be destroyed: while the page's previous
// timed read is under way (`busy`) this one is skipped, and false also says the page is gone
// after the reads. Touch the page only on true.
bool run(QObject *page, bool &busy, const std::function<void()> &reads);

} // namespace hso_poll
