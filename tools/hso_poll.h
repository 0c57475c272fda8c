#pragma once

#include <functional>

class QObject;
class QTimer;

namespace hso_poll {

// One timed read of a high-speed output page (a polling tick or a timed re-enabling): the
// accesses inside `reads` count as polls. A failure box runs an event loop, in which the
// page's timers go on firing and the page may even be destroyed: while the page's previous
// timed read is under way (`busy`) this one is skipped, and false also says the page is gone
// after the reads. Touch the page only on true.
bool run(QObject *page, bool &busy, const std::function<void()> &reads);

// A page polls only while it is shown: pause() stops its polling timer as the page hides;
// resume() starts the timer again as the page shows, if it was running, with a tick at once
// from the event loop, so the page's state and buttons follow the coupler again before they
// can be used (an output may have ended, or gone on, while the page was hidden).
class HiddenPause
{
public:
    void pause(QTimer &timer);
    void resume(QObject *page, QTimer &timer, std::function<void()> tick);

private:
    bool paused = false;
};

} // namespace hso_poll
