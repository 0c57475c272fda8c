#pragma once

#include <QString>
#include <QtGlobal>

// Numbers as users type them and files store them: "0x" (lower-case x) and hexadecimal
// digits, or decimal. The integer parsers throw remote_io_utils::parser_exception
// ("illegal value") when the text does not read or the value does not fit the type.
namespace remote_io_utils {

qint32 parse_int(const QString &text);
qint16 parse_short(const QString &text);
quint16 parse_ushort(const QString &text);

// "ON" is true, "OFF" and "0" are false (case ignored); every other text is true.
bool parse_bool(const QString &text);

// True for a non-empty text of hexadecimal digits only (no prefix, sign or blank).
bool is_hex_digits(const QString &text);

// The translated "illegal value" message of the parsers.
QString illegal_value_text();

// <application folder>/Data Type/<file_name>.
QString data_type_file_path(const QString &file_name);

} // namespace remote_io_utils
