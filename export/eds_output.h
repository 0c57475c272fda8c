#pragma once

#include "export/eds_params.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The text of an EDS file as it is built: plain ASCII with CR LF line ends, entries and
// records laid out as the file wants them.
class eds_output
{
public:
    // Record fields stand on lines of their own, indented by this many tabs.
    explicit eds_output(int field_indent = 4) : field_indent(field_indent) {}

    // An empty line, then "[name]".
    void section(const char *name);
    // "<indent>keyword = value;" with the indent of the section's entries.
    void entry(const QString &keyword, const QString &value, bool file_or_device = false);
    // "<indent>keyword =" opening a record whose fields follow.
    void record(const QString &keyword);
    // One field line of the current record; `last` ends the record with ";".
    void field(const QString &text, bool last = false);
    void set_field_indent(int tabs) { field_indent = tabs; }
    // A whole line as it stands.
    void line(const QByteArray &text);

    void write_param(const eds::Param &param);

    const QByteArray &text() const { return bytes; }

    // Decimal text of any value of a CIP integer type.
    static QString write_number(qint64 value);
    // Two lower-case hexadecimal digits.
    static QString write_hex_byte(quint8 value);
    // Plain ASCII: the ohm sign becomes "Ohm", any other non-ASCII character "?".
    static QByteArray ascii(const QString &text);
    static QString quoted(const QString &text);

private:
    QByteArray bytes;
    int field_indent;
};
