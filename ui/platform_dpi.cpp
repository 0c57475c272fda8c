/*
 * Does nothing and reports success; main ignores the result.
 */
#include "ui/platform_dpi.h"

namespace platform {

bool SetProcessDPIAware()
{
    return true;
}

} // namespace platform
