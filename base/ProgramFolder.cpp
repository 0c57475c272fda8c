/*
 * Works out the paths anew on each call, so an override counts from the next call on.
 */
#include "base/ProgramFolder.h"

#include <QCoreApplication>

namespace program_folder {
namespace {
QString &override_folder()
{
    static QString folder;
    return folder;
}
} // namespace

QString path()
{
    const QString &folder = override_folder();
    // Without an override the application object must already exist, since applicationDirPath()
    // needs it.
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

QString dataTypePath()
{
    return path() + QStringLiteral("/Data Type");
}

QString predefinedTablePath()
{
    return path() + QStringLiteral("/Predefined Table");
}

void setOverride(const QString &folder)
{
    override_folder() = folder;
}

} // namespace program_folder
