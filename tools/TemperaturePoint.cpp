/*
 * Turns single-precision values into C-format text, one form for files that must read back exactly
 * and one for display.
 */
#include "tools/TemperaturePoint.h"

#include <QLocale>

#include <cmath>

namespace temperature_table {

QString file_number(float value)
{
    // Qt writes a negative zero as "0".
    if (value == 0 && std::signbit(value))
        return QStringLiteral("-0");
    const QLocale c = QLocale::c();
    // 0.1f passes at 6 digits as "0.1"; 16777216 fails at 6 and 7 and needs 8.
    for (int precision = 6; precision < 9; ++precision) {
        const QString text = QString::number(double(value), 'g', precision);
        bool ok = false;
        if (c.toFloat(text, &ok) == value && ok)
            return text;
    }
    return QString::number(double(value), 'g', 9);
}

QString shown_number(float value)
{
    return QString::number(double(value), 'g', 6);
}

} // namespace temperature_table
