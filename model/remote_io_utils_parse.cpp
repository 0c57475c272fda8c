/*
 * Turns typed or stored text into numbers and switches, and builds the path of data type files.
 * The integer parsers share parse_in_range, which reads a 64-bit value through parse_wide and
 * narrows it only after the range check. Unreadable text and values out of range therefore end in
 * the same exception.
 */
#include "model/remote_io_utils_parse.h"

#include "model/parser_exception.h"

#include <QCoreApplication>

#include <limits>

namespace remote_io_utils {

QString illegal_value_text()
{
    return QCoreApplication::translate("remote_io_utils", "illegal value");
}

bool is_hex_digits(const QString &text)
{
    // The loop below would let an empty text through.
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        const QChar lower = c.toLower();
        if (!c.isDigit() && !(lower >= QLatin1Char('a') && lower <= QLatin1Char('f')))
            return false;
    }
    return true;
}

// Reads the whole text as a 64-bit number so that range checks see the true value.
static qint64 parse_wide(const QString &text)
{
    bool ok = false;
    qint64 value = 0;
    if (text.startsWith(QLatin1String("0x"))) {
        const QString digits = text.mid(2);
        // Fifteen digits are 60 bits, which always fit a positive qint64; longer texts are refused
        // even if they start with zeros. ok then stays false and leads to the throw.
        if (is_hex_digits(digits) && digits.size() <= 15)
            value = digits.toLongLong(&ok, 16);
    } else {
        // A sign is possible only here. "0X10" also lands here and fails, as X is no decimal
        // digit.
        value = text.toLongLong(&ok, 10);
    }
    if (!ok)
        throw parser_exception(illegal_value_text());
    return value;
}

template <typename T>
static T parse_in_range(const QString &text, qint64 lowest, qint64 highest)
{
    const qint64 value = parse_wide(text);
    if (value < lowest || value > highest)
        throw parser_exception(illegal_value_text());
    return T(value);
}

qint32 parse_int(const QString &text)
{
    // Hexadecimal text is read as a positive number, so "0xFFFFFFFF" is 4294967295 and is refused,
    // not taken as -1.
    return parse_in_range<qint32>(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

qint16 parse_short(const QString &text)
{
    return parse_in_range<qint16>(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
}

quint16 parse_ushort(const QString &text)
{
    // "0xFFFF" gives 65535 here, while parse_short refuses it.
    return parse_in_range<quint16>(text, 0, std::numeric_limits<quint16>::max());
}

bool parse_bool(const QString &text)
{
    if (text.compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("OFF"), Qt::CaseInsensitive) == 0)
        return false;
    // The comparison is with the exact text, so "00" and an empty text are true.
    return text != QLatin1String("0");
}

QString data_type_file_path(const QString &file_name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Data Type/") + file_name;
}

} // namespace remote_io_utils
