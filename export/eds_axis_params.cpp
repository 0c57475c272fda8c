/*
 * Turns a fixed table of objects into the parameter list of one axis. axis_params picks the motion
 * or the counter table by mode, and axisBlock walks it once, adding the axis to the object class,
 * the slot and axis to the name, and a running number. Nothing is kept between calls, so for
 * several modules the caller passes each its own axis index and a start number behind the previous
 * block. The tables fix the order, hence an inserted row shifts the numbers of the rows after it.
 */
#include "export/eds_params.h"

// The object dictionary of a pulse/motion module: class 0x80 + axis for its own objects,
// 0x84 + axis for the drive profile objects of the motion mode.
namespace eds {

namespace {

// One object as it stands before slot and axis are known. Instance and attribute go into the link
// path unchanged, so the class alone tells two axes apart: the row {0x80, 0x00, 0x00} becomes
// class 0x80 for axis 0 and class 0x81 for axis 1, with the same instance and attribute.
struct AxisRow
{
    // The two base classes are four apart, so axes 0 to 3 map to 0x80-0x83 and 0x84-0x87 without
    // meeting. An axis index of 4 would put the first kind on 0x84, where axis 0 has its drive
    // profile objects.
    quint8 objectClass; // before the axis is added
    quint8 instance;
    // An attribute of 0 appears where an instance has just one row. Rows that share an instance
    // are told apart by non-zero attributes, for example the seven functions under instance 0x03.
    quint8 attribute;
    // Becomes the ReadOnly flag of the parameter; false leaves the descriptor at 0.
    bool readOnly;
    // Sets the kind and width of the value. No limits are kept beside it, and axisBlock sets none.
    DataType type;
    // Has to be Latin-1 text, because axisBlock wraps it in QLatin1String. A trailing asterisk is
    // part of the text and is passed on with it.
    const char *name;
};

// 129 rows, 75 of class 0x80 and then 54 of class 0x84; with a start of 200 they take 200 to 274
// and 275 to 328. The 0x84 rows follow the numbering of the CiA 402 drive profile: the instance is
// the low byte of an index 0x60xx and the attribute is its sub-index, so the controlword 0x6040 is
// {0x84, 0x40, 0x00} and sub-index 2 of 0x607D is {0x84, 0x7d, 0x02}. A new row needs a pair of
// instance and attribute not yet used in its class, or two parameters would point at one object.
const AxisRow motionRows[] = {
    {0x80, 0x00, 0x00, true, DataType::USINT, "Digital Input"},
    {0x80, 0x01, 0x00, false, DataType::USINT, "Pulse Input Method*"},
    {0x80, 0x02, 0x00, false, DataType::UDINT, "Digital Input Polarity"},
    {0x80, 0x03, 0x01, false, DataType::USINT, "DI 1 Function"},
    {0x80, 0x03, 0x02, false, DataType::USINT, "DI 2 Function"},
    {0x80, 0x03, 0x03, false, DataType::USINT, "DI 3 Function"},
    {0x80, 0x03, 0x04, false, DataType::USINT, "DI 4 Function"},
    {0x80, 0x03, 0x05, false, DataType::USINT, "DI A Function"},
    {0x80, 0x03, 0x06, false, DataType::USINT, "DI B Function"},
    {0x80, 0x03, 0x07, false, DataType::USINT, "DI Z Function"},
    {0x80, 0x04, 0x01, false, DataType::USINT, "DI 1 Filter"},
    {0x80, 0x04, 0x02, false, DataType::USINT, "DI 2 Filter"},
    {0x80, 0x04, 0x03, false, DataType::USINT, "DI 3 Filter"},
    {0x80, 0x04, 0x04, false, DataType::USINT, "DI 4 Filter"},
    {0x80, 0x04, 0x05, false, DataType::USINT, "DI A Filter"},
    {0x80, 0x04, 0x06, false, DataType::USINT, "DI B Filter"},
    {0x80, 0x04, 0x07, false, DataType::USINT, "DI Z Filter"},
    {0x80, 0x10, 0x01, false, DataType::USINT, "DO byte 0"},
    {0x80, 0x10, 0x02, false, DataType::USINT, "DO status byte 0"},
    {0x80, 0x11, 0x00, false, DataType::USINT, "Pulse Output Method*"},
    {0x80, 0x12, 0x00, false, DataType::UDINT, "Digital Output Polarity"},
    {0x80, 0x13, 0x01, false, DataType::USINT, "DO 1 Function"},
    {0x80, 0x13, 0x02, false, DataType::USINT, "DO 2 Function"},
    {0x80, 0x13, 0x03, false, DataType::USINT, "DO 3 Function"},
    {0x80, 0x13, 0x04, false, DataType::USINT, "DO 4 Function"},
    {0x80, 0x13, 0x05, false, DataType::USINT, "DO A Function"},
    {0x80, 0x13, 0x06, false, DataType::USINT, "DO B Function"},
    {0x80, 0x14, 0x01, false, DataType::USINT, "DO 1 abort connection option"},
    {0x80, 0x14, 0x02, false, DataType::USINT, "DO 2 abort connection option"},
    {0x80, 0x14, 0x03, false, DataType::USINT, "DO 3 abort connection option"},
    {0x80, 0x14, 0x04, false, DataType::USINT, "DO 4 abort connection option"},
    {0x80, 0x14, 0x05, false, DataType::USINT, "DO A abort connection option"},
    {0x80, 0x14, 0x06, false, DataType::USINT, "DO B abort connection option"},
    {0x80, 0x1a, 0x01, false, DataType::UDINT, "PWM Output D0 setting"},
    {0x80, 0x1a, 0x02, false, DataType::UDINT, "PWM Output D1/PB setting"},
    {0x80, 0x20, 0x01, false, DataType::UDINT, "Setting0 -Motion Cycle Time"},
    {0x80, 0x20, 0x02, false, DataType::UDINT, "Setting0 -V Bias"},
    {0x80, 0x21, 0x01, false, DataType::UINT, "Backlash compensation(pulse)"},
    {0x80, 0x28, 0x01, false, DataType::DINT, "1st additional position modulo range"},
    {0x80, 0x28, 0x02, false, DataType::DINT, "2nd additional position modulo range"},
    {0x80, 0x29, 0x01, false, DataType::DINT, "1st additional home offset"},
    {0x80, 0x29, 0x02, false, DataType::DINT, "2nd additional home offset"},
    {0x80, 0x30, 0x01, false, DataType::USINT, "Gear -Master Direction Limit"},
    {0x80, 0x30, 0x02, false, DataType::USINT, "Gear -Slave(PU) Direction Limit"},
    {0x80, 0x30, 0x03, false, DataType::USINT, "Gear -Moving Average Size"},
    {0x80, 0x30, 0x04, false, DataType::USINT, "Gear -Following error  window"},
    {0x80, 0x30, 0x05, false, DataType::UINT, "Gear -Following error time out"},
    {0x80, 0x3f, 0x01, false, DataType::USINT, "Sub Error code"},
    {0x80, 0x40, 0x03, false, DataType::DINT, "CAM -MasterOffset"},
    {0x80, 0x40, 0x04, false, DataType::DINT, "CAM -SlaveOffset"},
    {0x80, 0x40, 0x05, false, DataType::USINT, "CAM -StartMode(Slave Start Direction)"},
    {0x80, 0x40, 0x06, false, DataType::USINT, "CAM -EngageMode(Master)"},
    {0x80, 0x40, 0x07, false, DataType::DINT, "CAM -EngagePosition(Master)"},
    {0x80, 0x40, 0x08, false, DataType::USINT, "CAM -EngageDirection(Master)"},
    {0x80, 0x8f, 0x01, false, DataType::UDINT, "Motion Output Setting 0"},
    {0x80, 0x8f, 0x02, false, DataType::UDINT, "Motion Output Setting 1"},
    {0x80, 0x8f, 0x03, false, DataType::UDINT, "Motion Output Setting 2"},
    {0x80, 0x90, 0x00, true, DataType::USINT, "Capture Channel Enable Byte 0"},
    {0x80, 0x91, 0x00, true, DataType::USINT, "Capture status byte 0"},
    {0x80, 0x92, 0x01, false, DataType::UDINT, "Capture Setting Ch0"},
    {0x80, 0x92, 0x02, false, DataType::UDINT, "Capture Setting Ch1"},
    {0x80, 0x92, 0x03, false, DataType::UDINT, "Capture Setting Ch2"},
    {0x80, 0x92, 0x04, false, DataType::UDINT, "Capture Setting Ch3"},
    {0x80, 0x92, 0x05, false, DataType::UDINT, "Capture Setting Ch4"},
    {0x80, 0x92, 0x06, false, DataType::UDINT, "Capture Setting Ch5"},
    {0x80, 0x98, 0x01, true, DataType::UDINT, "Capture Value 0"},
    {0x80, 0x98, 0x02, true, DataType::UDINT, "Capture Value 1"},
    {0x80, 0x98, 0x03, true, DataType::UDINT, "Capture Value 2"},
    {0x80, 0x98, 0x04, true, DataType::UDINT, "Capture Value 3"},
    {0x80, 0x98, 0x05, true, DataType::UDINT, "Capture Value 4"},
    {0x80, 0x98, 0x06, true, DataType::UDINT, "Capture Value 5"},
    {0x80, 0x9f, 0x01, false, DataType::UINT, "Motion Trigger Setting 0"},
    {0x80, 0x9f, 0x02, false, DataType::UINT, "Motion Trigger Setting 1"},
    {0x80, 0x9f, 0x03, false, DataType::UINT, "Motion Trigger Setting 2"},
    {0x80, 0x9f, 0x04, false, DataType::UINT, "Motion Trigger Setting 3"},
    {0x84, 0x07, 0x00, false, DataType::INT, "Abort connection option code"},
    {0x84, 0x3f, 0x00, true, DataType::UINT, "Error code"},
    {0x84, 0x40, 0x00, false, DataType::UINT, "Controlword"},
    {0x84, 0x41, 0x00, true, DataType::UINT, "Statusword"},
    {0x84, 0x5e, 0x00, false, DataType::INT, "Fault reaction option code"},
    {0x84, 0x60, 0x00, false, DataType::USINT, "Mode of operation"},
    {0x84, 0x61, 0x00, true, DataType::USINT, "Mode of operation display"},
    {0x84, 0x62, 0x00, true, DataType::DINT, "Position demand value"},
    {0x84, 0x63, 0x00, true, DataType::DINT, "Position actual internal value"},
    {0x84, 0x64, 0x00, true, DataType::DINT, "Position actual value"},
    {0x84, 0x6b, 0x00, true, DataType::DINT, "Velocity demand value"},
    {0x84, 0x6c, 0x00, true, DataType::DINT, "Velocity actual value"},
    {0x84, 0x7a, 0x00, false, DataType::DINT, "Target Position"},
    {0x84, 0x7b, 0x01, true, DataType::DINT, "Min position range limit"},
    {0x84, 0x7b, 0x02, false, DataType::DINT, "Max position range limit*"},
    {0x84, 0x7c, 0x00, false, DataType::DINT, "Home offset"},
    {0x84, 0x7d, 0x01, false, DataType::DINT, "Min position Limit*"},
    {0x84, 0x7d, 0x02, false, DataType::DINT, "Max position limit*"},
    {0x84, 0x7f, 0x00, false, DataType::UDINT, "Max Profile velocity*"},
    {0x84, 0x80, 0x00, false, DataType::UDINT, "Max motor speed*"},
    {0x84, 0x81, 0x00, false, DataType::UDINT, "Profile velocity"},
    {0x84, 0x83, 0x00, false, DataType::DINT, "Profile acceleration"},
    {0x84, 0x84, 0x00, false, DataType::DINT, "Profile deceleration"},
    {0x84, 0x85, 0x00, false, DataType::DINT, "Quick stop deceleration*"},
    {0x84, 0x8f, 0x01, false, DataType::UDINT, "Encoder increments*"},
    {0x84, 0x8f, 0x02, false, DataType::DINT, "Motor revolutions*"},
    {0x84, 0x91, 0x01, false, DataType::UDINT, "Motor shaft revolutions"},
    {0x84, 0x91, 0x02, false, DataType::UDINT, "Driving shaft revolutions"},
    {0x84, 0x92, 0x01, false, DataType::UDINT, "Feed"},
    {0x84, 0x92, 0x02, false, DataType::UDINT, "Shaft revolutions"},
    {0x84, 0x98, 0x00, false, DataType::SINT, "Homing method"},
    {0x84, 0x99, 0x01, false, DataType::UDINT, "during search for switch"},
    {0x84, 0x99, 0x02, false, DataType::UDINT, "during search for zero"},
    {0x84, 0x9a, 0x00, false, DataType::UDINT, "Homing acceleration"},
    {0x84, 0xa4, 0x01, false, DataType::DINT, "Profile jerk 1*"},
    {0x84, 0xc5, 0x01, false, DataType::UDINT, "Max acceleration*"},
    {0x84, 0xc6, 0x01, false, DataType::UDINT, "Max deceleration*"},
    {0x84, 0xe4, 0x01, false, DataType::UDINT, "1st additional position actual value"},
    {0x84, 0xe4, 0x02, false, DataType::UDINT, "2nd additional position actual value"},
    {0x84, 0xe6, 0x01, false, DataType::UDINT, "1st additional position encoder resolution  -encoder increments"},
    {0x84, 0xe6, 0x02, false, DataType::UDINT, "2nd additional position encoder resolution  -encoder increments"},
    {0x84, 0xe8, 0x01, false, DataType::UDINT, "1st additional gear ratio  -motor shaft revolutions"},
    {0x84, 0xe8, 0x02, false, DataType::UDINT, "2nd additional gear ratio  -motor shaft revolutions"},
    {0x84, 0xe9, 0x01, false, DataType::UDINT, "1st additional feed constant -feed"},
    {0x84, 0xe9, 0x02, false, DataType::UDINT, "2nd additional feed constant -feed"},
    {0x84, 0xeb, 0x01, false, DataType::UDINT, "1st additional position encoder resolution -motor revolutions"},
    {0x84, 0xeb, 0x02, false, DataType::UDINT, "2nd additional position encoder resolution -motor revolutions"},
    {0x84, 0xed, 0x01, false, DataType::UDINT, "1st additional gear ratio  -driving shaft revolutions"},
    {0x84, 0xed, 0x02, false, DataType::UDINT, "2nd additional gear ratio  -driving shaft revolutions"},
    {0x84, 0xee, 0x01, false, DataType::UDINT, "1st additional feed constant  -driving shaft revolutions"},
    {0x84, 0xee, 0x02, false, DataType::UDINT, "2nd additional feed constant  -driving shaft revolutions"},
    {0x84, 0xfc, 0x00, false, DataType::DINT, "Position demand internal value"},
    {0x84, 0xfd, 0x00, true, DataType::UDINT, "Digital inputs"},
    {0x84, 0xff, 0x00, true, DataType::DINT, "Target velocity"},
};

// 29 rows, seven for each of four counters and one mode row at the end. The counter index sits in
// the instance, 0xd0 plus the counter, and attributes 1 to 7 keep their meaning from group to
// group, so the mode of counter 2 is {0x80, 0xd2, 0x05}. No row has base class 0x84, so this mode
// yields no drive profile objects. A change to one group has to be repeated in the other three to
// keep them alike.
const AxisRow counterRows[] = {
    {0x80, 0xd0, 0x01, false, DataType::UDINT, "Counter0 Vaule"},
    {0x80, 0xd0, 0x02, false, DataType::UDINT, "Counter0 Computed Vaule"},
    {0x80, 0xd0, 0x03, false, DataType::UDINT, "Counter0 Control bit"},
    {0x80, 0xd0, 0x04, false, DataType::UDINT, "Counter0 Initial value"},
    {0x80, 0xd0, 0x05, false, DataType::USINT, "Counter0 Mode"},
    {0x80, 0xd0, 0x06, false, DataType::USINT, "Counter0 Computed mode"},
    {0x80, 0xd0, 0x07, false, DataType::UINT, "Counter0 Sampling time"},
    {0x80, 0xd1, 0x01, false, DataType::UDINT, "Counter1 Vaule"},
    {0x80, 0xd1, 0x02, false, DataType::UDINT, "Counter1 Computed Vaule"},
    {0x80, 0xd1, 0x03, false, DataType::UDINT, "Counter1 Control bit"},
    {0x80, 0xd1, 0x04, false, DataType::UDINT, "Counter1 Initial value"},
    {0x80, 0xd1, 0x05, false, DataType::USINT, "Counter1 Mode"},
    {0x80, 0xd1, 0x06, false, DataType::USINT, "Counter1 Computed mode"},
    {0x80, 0xd1, 0x07, false, DataType::UINT, "Counter1 Sampling time"},
    {0x80, 0xd2, 0x01, false, DataType::UDINT, "Counter2 Vaule"},
    {0x80, 0xd2, 0x02, false, DataType::UDINT, "Counter2 Computed Vaule"},
    {0x80, 0xd2, 0x03, false, DataType::UDINT, "Counter2 Control bit"},
    {0x80, 0xd2, 0x04, false, DataType::UDINT, "Counter2 Initial value"},
    {0x80, 0xd2, 0x05, false, DataType::USINT, "Counter2 Mode"},
    {0x80, 0xd2, 0x06, false, DataType::USINT, "Counter2 Computed mode"},
    {0x80, 0xd2, 0x07, false, DataType::UINT, "Counter2 Sampling time"},
    {0x80, 0xd3, 0x01, false, DataType::UDINT, "Counter3 Vaule"},
    {0x80, 0xd3, 0x02, false, DataType::UDINT, "Counter3 Computed Vaule"},
    {0x80, 0xd3, 0x03, false, DataType::UDINT, "Counter3 Control bit"},
    {0x80, 0xd3, 0x04, false, DataType::UDINT, "Counter3 Initial value"},
    {0x80, 0xd3, 0x05, false, DataType::USINT, "Counter3 Mode"},
    {0x80, 0xd3, 0x06, false, DataType::USINT, "Counter3 Computed mode"},
    {0x80, 0xd3, 0x07, false, DataType::UINT, "Counter3 Sampling time"},
    {0x80, 0xf0, 0x00, false, DataType::USINT, "Module Mode"},
};

// The result is as long as the table, 129 or 29 parameters, and that is how far a caller has to
// advance its start number before the next module. The array is taken by reference because a plain
// pointer would lose the length that the range loop needs.
template <std::size_t N>
std::vector<Param> axisBlock(const AxisRow (&rows)[N], int slot, int axis, int start)
{
    // Slot 3 with axis 1 gives " Slot 3- Axis1 ", so the first motion row is named " Slot 3- Axis1
    // Digital Input". The last space separates the prefix from the name in the row.
    const QString prefix = QStringLiteral(" Slot %1- Axis%2 ").arg(slot).arg(axis);
    std::vector<Param> params;
    for (const AxisRow &row : rows) {
        // A fresh Param for each row, so fields not set below, the limits among them, keep what
        // Param itself starts with and nothing carries over from the row before.
        Param param;
        // The size is read before this row is appended, so the first row gets start itself and the
        // tenth gets start + 9.
        param.number = start + int(params.size());
        // The sum is an int, and brace initialisation rejects a narrowing one, hence the cast. It
        // also cuts the sum to one byte: 0x84 with axis 2 gives 0x86, while an axis of 0x7c would
        // wrap to 0.
        param.path = LinkPath{quint8(row.objectClass + axis), row.instance, row.attribute};
        // The flag is the whole descriptor here; no other bit is set for these parameters.
        param.descriptor = row.readOnly ? ReadOnly : 0;
        param.type = row.type;
        param.name = prefix + QLatin1String(row.name);
        param.help = QStringLiteral("New Help String");
        // Comes last because the vector takes a copy, which later changes to param would not
        // reach.
        params.push_back(param);
    }
    return params;
}

} // namespace

// The parameters of one module: slot shapes the names only, axis shapes names and object classes,
// and start is the number of the first parameter. To agree with the names made by
// assembly_members, axis counts the LM301 modules from 0 rather than the slots: modules in slots 2
// and 5 are axes 0 and 1. The result is never empty, since both tables have rows.
std::vector<Param> axis_params(int slot, int axis, bool puCounterMode, int start)
{
    // The mode has to be the one used for the process data as well; otherwise the members there
    // would belong to one mode and the objects here to the other.
    return puCounterMode ? axisBlock(counterRows, slot, axis, start) : axisBlock(motionRows, slot, axis, start);
}

} // namespace eds
