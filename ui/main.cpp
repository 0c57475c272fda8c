#include "ui/MenuProxyStyle.h"
#include "ui/OndrixApplication.h"
#include "ui/TavrelOndrix.h"
#include "ui/language.h"
#include "ui/platform_dpi.h"

int main(int argc, char *argv[])
{
    platform::SetProcessDPIAware();

    OndrixApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tavrel.local"));
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    QApplication::setStyle(new MenuProxyStyle);

    const QString language = current_language();
    int result = 0;
    {
        TavrelOndrix window(language);
        window.show();
        result = app.exec();
    }
    return result;
}
