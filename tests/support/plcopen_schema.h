#pragma once

#include <QString>

// Checks a PLCopenXML file against the PLCopen TC6 schema: a copy with the 2.00 namespace
// the file declares rewritten to 2.01 goes through xmllint with the 2.01 schema of the
// shared reference folder.
namespace plcopen_schema {

// Empty when the file is valid; else xmllint's report, or why the check could not run
// (no schema, no xmllint, no 2.00 namespace in the file).
QString errors(const QString &path);

} // namespace plcopen_schema
