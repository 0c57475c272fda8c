/*
 * Sets the names a default-constructed QSettings uses to find its store, then the application-wide
 * style.
 */
#include "ui/application_setup.h"

#include "ui/MenuProxyStyle.h"

#include <QApplication>

void setUpApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tavrel.local"));
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    // QApplication takes ownership of the style object.
    QApplication::setStyle(new MenuProxyStyle);
}
