/*
 * Describes the built-in high-speed outputs and input counters as two parameter lists. The outputs
 * come from a table with one row per attribute, as limits, units and choices differ from row to
 * row. The counters come from calls that each expand one instance into a run of attributes, alike
 * but for the index in the name. Both functions number from the caller's start, build their
 * parameters through linked_param and share no changing state, so they can run in either order.
 */
#include "export/eds_params.h"

// The built-in high-speed output (class 0x73) and the counters of the built-in high-speed
// inputs (class 0x72).
namespace eds {

namespace {

constexpr quint8 HighSpeedOutputClass = 0x73;
constexpr quint8 HighSpeedInputClass = 0x72;

struct HsoRow
{
    quint8 instance;
    quint8 attribute;
    DataType type;
    const char *name;
    const char *units;
    qint64 min;
    qint64 max;
    qint64 defaultValue;
    int values; // index into hsoValues, -1 for none
};

// The number in a pair is the value of the object. Rows pick a list by position, so inserting one
// in the middle would redirect them; index 3, the directions, serves both JOG and POS.
const EnumValues hsoValues[] = {
    {{0, "Init mode"}, {1, "Pre-operation mode"}, {2, "Operation mode"}},
    {{0, "Digital Output"}, {1, "PWM Output"}, {2, "Motion cw-ccw"}, {3, "Motion Pulse-Direction"}},
    {{0, "None"}, {1, "JOG"}, {2, "Position"}, {3, "Home"}},
    {{0, "Positive Direction"}, {1, "Negative Direction"}},
};

// Attributes are written out because they can skip: instance 0x03 uses 1 to 3 and 5 to 7. Where a
// row names a value list, its limits match that list, as with Output Mode, 0 to 3 and four
// entries, so change both together.
const HsoRow hsoRows[] = {
    {0x01, 0x01, DataType::UINT, "Operation Mode ", "", 0, 2, 1, 0},
    {0x01, 0x02, DataType::UINT, "Output Mode ", "", 0, 3, 1, 1},
    {0x01, 0x03, DataType::UINT, "PWM Time-Base ", "us", 1, 40, 1, -1},
    {0x03, 0x01, DataType::UINT, "Slot I PWM Period  ", "", 0, 65535, 100, -1},
    {0x03, 0x02, DataType::UINT, "Slot I PWM Width   ", "", 0, 65535, 50, -1},
    {0x03, 0x03, DataType::UINT, "Slot I PWM Number of Pulses ", "", 0, 65535, 100, -1},
    {0x03, 0x05, DataType::UINT, "Slot II PWM Period  ", "", 0, 65535, 100, -1},
    {0x03, 0x06, DataType::UINT, "Slot II PWM Width   ", "", 0, 65535, 50, -1},
    {0x03, 0x07, DataType::UINT, "Slot II PWM Number of Pulses ", "", 0, 65535, 100, -1},
    {0x04, 0x01, DataType::UINT, "Motion Mode ", "", 0, 3, 1, 2},
    {0x04, 0x02, DataType::UINT, "V-bias  ", "HZ", 0, 40000, 1000, -1},
    {0x05, 0x01, DataType::UDINT, "JOG Motion Target Velocity ", "", 0, 40000, 10000, -1},
    {0x05, 0x02, DataType::UINT, "JOG Motion Acc_Dec ", "", 20, 40000, 100, -1},
    {0x05, 0x03, DataType::UINT, "JOG Motion Direction ", "", 0, 1, 0, 3},
    {0x06, 0x01, DataType::UDINT, "POS Pulse Output ", "", 0, 2147483647, 50000, -1},
    {0x06, 0x02, DataType::UDINT, "POS Motion Target Velocity ", "", 20, 40000, 10000, -1},
    {0x06, 0x03, DataType::UINT, "POS Motion Acceleration  ", "", 0, 65535, 100, -1},
    {0x06, 0x04, DataType::UINT, "POS Motion Deceleration   ", "", 0, 65535, 100, -1},
    {0x06, 0x05, DataType::UINT, "POS Motion Direction ", "", 0, 1, 0, 3},
    {0x07, 0x01, DataType::UINT, "Home Motion Mode ", "", 23, 26, 23, -1},
    {0x07, 0x02, DataType::UDINT, "Home Motion Target Velocity  ", "", 20, 40000, 10000, -1},
    {0x07, 0x03, DataType::UINT, "Home Motion Acceleration ", "", 0, 65535, 20, -1},
    {0x07, 0x04, DataType::UINT, "Home Motion Deceleration  ", "", 0, 65535, 20, -1},
};

} // namespace

std::vector<Param> hso_params(int start)
{
    std::vector<Param> params;
    for (const HsoRow &row : hsoRows) {
        Param param = linked_param(next_number(params, start), LinkPath{HighSpeedOutputClass, row.instance, row.attribute},
                                   row.type, QLatin1String(row.name), row.min, row.max, row.defaultValue);
        param.units = QLatin1String(row.units);
        param.help = QStringLiteral("New Help String");
        // Keeps -1 from being used as an index.
        if (row.values >= 0)
            param.values = hsoValues[row.values];
        params.push_back(param);
    }
    return params;
}

// 72 parameters: 16 for the four simple counters, 8 for the two bidirectional ones and 48 for the
// eight output points of each of these two. With a start of 300 the last is 371.
std::vector<Param> hsi_params(int start)
{
    std::vector<Param> params;
    // name is a callable that turns a zero-based index into a label, while attributes count from
    // 1: attribute 3 of instance 0x01 is "Simple counter 2 upper limit".
    const auto add = [&params, start](quint8 instance, int attributes, DataType type, const auto &name, qint64 min,
                                      qint64 max, qint64 defaultValue) {
        for (int attribute = 1; attribute <= attributes; ++attribute) {
            params.push_back(linked_param(next_number(params, start),
                                          LinkPath{HighSpeedInputClass, instance, quint8(attribute)}, type,
                                          name(attribute - 1), min, max, defaultValue));
        }
    };
    // Returns a second lambda for add to call. rest is captured by value because the outer call
    // has ended by then and a reference would dangle.
    const auto simple = [](const char *rest) {
        return [rest](int k) { return QStringLiteral("Simple counter %1").arg(k) + QLatin1String(rest); };
    };
    const auto bidirectional = [](const char *rest) {
        return [rest](int k) { return QStringLiteral("Bidirectional Counter  %1").arg(k) + QLatin1String(rest); };
    };
    // The counter is fixed by the call and the index runs over the output points, so attribute 5
    // of instance 0x0b is counter 0, output 4.
    const auto outputPoint = [](int counter, const char *rest) {
        return [counter, rest](int d) {
            return QStringLiteral("Bidirectional Counter  %1 Digital Output %2").arg(counter).arg(d)
                   + QLatin1String(rest);
        };
    };
    // qint64 holds both extremes, 4294967295 for UDINT and -2147483648 for DINT.
    const qint64 udintMax = type_max(DataType::UDINT);
    const qint64 dintMin = type_min(DataType::DINT);
    const qint64 dintMax = type_max(DataType::DINT);
    add(0x01, 4, DataType::UDINT, simple(" upper limit"), 0, udintMax, udintMax);
    add(0x02, 4, DataType::UINT, simple(" Digital Output  Point"), 0, 65535, 65535);
    // Trigger defaults lie at the ends of the range, here and below: high triggers at the maximum,
    // low ones at the minimum.
    add(0x03, 4, DataType::UDINT, simple("  High-trigger Value"), 0, udintMax, udintMax);
    add(0x04, 4, DataType::UDINT, simple("  Low -trigger Value"), 0, udintMax, 0);
    add(0x05, 2, DataType::DINT, bidirectional(" upper limit"), dintMin, dintMax, dintMax);
    add(0x06, 2, DataType::DINT, bidirectional(" Upper Limit Reload Value"), dintMin, dintMax, 0);
    add(0x07, 2, DataType::DINT, bidirectional(" Lower Limit"), dintMin, dintMax, dintMin);
    add(0x08, 2, DataType::DINT, bidirectional(" Lower Limit Reload Value"), dintMin, dintMax, 0);
    add(0x09, 8, DataType::UINT, outputPoint(0, " Point"), 0, 65535, 65535);
    add(0x0a, 8, DataType::UINT, outputPoint(1, " Point"), 0, 65535, 65535);
    add(0x0b, 8, DataType::DINT, outputPoint(0, "  High-trigger Value"), dintMin, dintMax, dintMax);
    add(0x0c, 8, DataType::DINT, outputPoint(1, "  High-trigger Value"), dintMin, dintMax, dintMax);
    add(0x0d, 8, DataType::DINT, outputPoint(0, "  Low -trigger Value"), dintMin, dintMax, dintMin);
    add(0x0e, 8, DataType::DINT, outputPoint(1, "  Low -trigger Value"), dintMin, dintMax, dintMin);
    return params;
}

} // namespace eds
