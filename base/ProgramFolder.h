#pragma once

#include <QString>

// The folder the program reads its shipped files from ("Data Type", "Predefined Table",
// the manual): the executable's folder, unless a test points it at a fixture folder.
namespace program_folder {

QString path();
QString dataTypePath();         // <folder>/Data Type
QString predefinedTablePath();  // <folder>/Predefined Table
void setOverride(const QString &folder);  // empty restores the executable's folder

} // namespace program_folder
