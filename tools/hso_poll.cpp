/*
 * Guards timed reads against re-entry and page destruction, and suspends a polling timer while its
 * page is hidden.
 */
#include "tools/hso_poll.h"

#include "tools/hso_register_access.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace hso_poll {

bool run(QObject *page, bool &busy, const std::function<void()> &reads)
{
    if (busy)
        return false;
    const QPointer<QObject> alive(page);
    busy = true;
    {
        const hso_register_access::PollScope scope;
        reads();
    }
    // When the page is gone, busy may be gone with it, so it is left untouched.
    if (!alive)
        return false;
    busy = false;
    return true;
}

void HiddenPause::pause(QTimer &timer)
{
    // A second pause in a row must not forget that the timer ran.
    paused = paused || timer.isActive();
    timer.stop();
}

void HiddenPause::resume(QObject *page, QTimer &timer, std::function<void()> tick)
{
    if (!std::exchange(paused, false))
        return;
    timer.start();
    QTimer::singleShot(0, page, std::move(tick));
}

} // namespace hso_poll
