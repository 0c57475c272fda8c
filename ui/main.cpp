/*
 * Prepares the application, shows the main window in the chosen language and returns the event
 * loop's exit code.
 */
#include "ui/OndrixApplication.h"
#include "ui/TavrelOndrix.h"
#include "ui/application_setup.h"
#include "ui/language.h"
#include "ui/platform_dpi.h"

int main(int argc, char *argv[])
{
    platform::SetProcessDPIAware();

    OndrixApplication app(argc, argv);
    setUpApplication();

    // Reads QSettings, so it must follow setUpApplication.
    const QString language = current_language();
    int result = 0;
    {
        TavrelOndrix window(language);
        window.show();
        result = app.exec();
    }
    return result;
}
