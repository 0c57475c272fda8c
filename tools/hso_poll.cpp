#include "tools/hso_poll.h"

#include "tools/hso_register_access.h"

#include <QObject>
#include <QPointer>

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
    if (!alive)
        return false;
    busy = false;
    return true;
}

} // namespace hso_poll
