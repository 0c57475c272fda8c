/*
 * Builds the text of an EDS file line by line in one byte buffer. Everything goes through line(),
 * which adds the CR LF, so the text grows in call order. record() leaves its record open: the
 * field() calls after it must end with one marked last, because only that one writes the closing
 * semicolon. write_param() combines these calls for a whole parameter.
 */
#include "export/eds_output.h"

namespace {
const QByteArray lineEnd("\r\n");
} // namespace

void eds_output::line(const QByteArray &text)
{
    bytes += text;
    bytes += lineEnd;
}

void eds_output::section(const char *name)
{
    line(QByteArray());
    line(QByteArray("[") + name + "]");
}

void eds_output::entry(const QString &keyword, const QString &value, bool file_or_device)
{
    line(QByteArray(file_or_device ? "\t\t" : "\t\t ") + ascii(keyword) + " = " + ascii(value) + ";");
}

void eds_output::record(const QString &keyword)
{
    line("\t\t " + ascii(keyword) + " =");
}

void eds_output::field(const QString &text, bool last)
{
    line(QByteArray(field_indent, '\t') + ascii(text) + (last ? ";" : ""));
}

QString eds_output::write_number(qint64 value)
{
    return QString::number(value);
}

QString eds_output::write_hex_byte(quint8 value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0'));
}

QByteArray eds_output::ascii(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    // Works on UTF-16 code units, so a character outside the basic plane comes out as two question
    // marks.
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x80)
            out += char(code);
        else if (code == 0x03A9 || code == 0x2126) // Greek capital omega, ohm sign
            out += "Ohm";
        else
            out += '?';
    }
    return out;
}

QString eds_output::quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

void eds_output::write_param(const eds::Param &param)
{
    const auto optionalNumber = [](const std::optional<qint64> &value) {
        return value ? write_number(*value) : QString();
    };
    record(QStringLiteral("Param%1").arg(param.number));
    field(QStringLiteral("0,"));
    if (param.path) {
        const eds::LinkPath &path = *param.path;
        // Six bytes, two each for class, instance and attribute: 4, 100 and 3 give 6,"20 04 24 64
        // 30 03".
        field(QStringLiteral("6,\"20 %1 24 %2 30 %3\",")
                  .arg(write_hex_byte(path.objectClass), write_hex_byte(path.instance),
                       write_hex_byte(path.attribute)));
    } else {
        // Length and path stay empty but keep their commas, so the later fields hold their
        // positions.
        field(QStringLiteral(",,"));
    }
    field(QStringLiteral("0x%1,").arg(param.descriptor, 4, 16, QLatin1Char('0')));
    field(QStringLiteral("0x%1,").arg(QString::number(quint8(param.type), 16).toUpper()));
    field(write_number(eds::data_size(param.type)) + QLatin1Char(','));
    field(quoted(param.name) + QLatin1Char(','));
    field(quoted(param.units) + QLatin1Char(','));
    field(quoted(param.help) + QLatin1Char(','));
    // An absent limit leaves an empty place: a reserve parameter gives ",,0,", the RPI
    // "5000,1000000,10000,".
    field(optionalNumber(param.min) + QLatin1Char(',') + optionalNumber(param.max) + QLatin1Char(',')
          + write_number(param.defaultValue) + QLatin1Char(','));
    field(QStringLiteral(",,,,"));
    field(QStringLiteral(",,,,"));
    field(QString(), true);

    if (param.values.empty())
        return;
    record(QStringLiteral("Enum%1").arg(param.number));
    for (std::size_t i = 0; i < param.values.size(); ++i) {
        const bool last = i + 1 == param.values.size();
        // On the last line the semicolon from field() replaces the comma: 0,"Disable", and then
        // 1,"Enable";
        field(write_number(param.values[i].first) + QLatin1Char(',') + quoted(param.values[i].second)
                  + (last ? QString() : QStringLiteral(",")),
              last);
    }
}
