// The program's start as main makes it, up to the main window's first frame, with the
// shipped data of the folder given as the argument. Prints the monotonic clock at main
// and at that frame.

#include "bench/first_paint.h"
#include "base/ProgramFolder.h"
#include "ui/OndrixApplication.h"
#include "ui/TavrelOndrix.h"
#include "ui/application_setup.h"
#include "ui/language.h"
#include "ui/platform_dpi.h"

int main(int argc, char **argv)
{
    const auto main_start = std::chrono::steady_clock::now();
    if (argc < 2)
        return 2;
    platform::SetProcessDPIAware();
    OndrixApplication application(argc, argv);
    setUpApplication();
    program_folder::setOverride(QString::fromLocal8Bit(argv[1]));
    TavrelOndrix window(current_language());
    return bench::report_first_frame(&window, main_start);
}
