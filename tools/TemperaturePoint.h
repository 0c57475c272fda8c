#pragma once

#include <QList>
#include <QString>

// One point of a temperature module's mapping table: the sensor's analog value and the
// temperature it stands for.
struct TemperaturePoint
{
    float analog = 0;
    float temperature = 0;

    bool operator==(const TemperaturePoint &other) const
    {
        return analog == other.analog && temperature == other.temperature;
    }
};

// A mapping table in module order.
using TemperatureTable = QList<TemperaturePoint>;

namespace temperature_table {

// The shortest text of up to 6 significant digits ("%g") when it reads back to the same
// single-precision value, otherwise the shortest with more digits that does (9 always do).
// C number format.
QString file_number(float value);
// Up to 6 significant digits, as the table rows and the messages show numbers.
QString shown_number(float value);

} // namespace temperature_table
