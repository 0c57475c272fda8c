/*
 * Builds the two member lists of a coupler's process data, inputs and outputs, from its layout.
 * One pass over the modules fills the inputs and a second one the outputs, each through a
 * MemberList that numbers what it appends. The terminals and counters of built-in models are
 * placed around the module members. Digital point totals are added up in the same branches that
 * append digital members, so a new digital module needs both steps. The order of the calls fixes
 * number and position, which makes it part of the result.
 */
#include "export/eds_params.h"

// The process data of the built-in terminals and the plug-in modules, member by member.
namespace eds {

namespace {

// One row of a fixed axis layout: the row order is the member order, and the name is the tail that
// addAxis puts behind a slot and axis prefix.
struct AxisMember
{
    DataType type;
    const char *name;
};

// 1 + 1 + 2 bytes, three 4-byte values, again 1 + 1 + 2 bytes and three more 4-byte values make 32
// bytes. Dropping a reserved member would shorten the block and move the members of later modules.
const AxisMember axisMotionInputs[] = {
    {DataType::USINT, "Digital Input"},
    {DataType::USINT, "Mode of Operation Display"},
    {DataType::UINT, "StatusWord"},
    {DataType::DINT, "Position actual value"},
    {DataType::DINT, "Velocity actual value"},
    {DataType::DINT, "Position demand internal value"},
    {DataType::USINT, "Digital Output Status"},
    {DataType::USINT, "Capture Channel Status"},
    {DataType::UINT, "Error Code"},
    {DataType::DINT, "2nd additional position actual value"},
    {DataType::DINT, "Reserved0"},
    {DataType::DINT, "Reserved1"},
};

// Same 32 bytes as the motion inputs, here 4 + 4 + 4 * 4 + 2 * 4, and the same first four members,
// so changing the mode alters the meaning from byte 8 on but not the size.
const AxisMember axisCounterInputs[] = {
    {DataType::USINT, "Digital Input"},
    {DataType::USINT, "Mode of Operation Display"},
    {DataType::UINT, "StatusWord"},
    {DataType::DINT, "Position actual value"},
    {DataType::UDINT, "CounterVaule_0"},
    {DataType::UDINT, "CounterVaule_1"},
    {DataType::UDINT, "CounterVaule_2"},
    {DataType::UDINT, "CounterVaule_3"},
    {DataType::DINT, "Reserved0"},
    {DataType::DINT, "Reserved1"},
};

// One group of 1 + 1 + 2 bytes and seven 4-byte values, 32 bytes like the inputs.
const AxisMember axisMotionOutputs[] = {
    {DataType::USINT, "Digital Output"},
    {DataType::USINT, "Mode of Operation"},
    {DataType::UINT, "Controlword"},
    {DataType::DINT, "Target velocity"},
    {DataType::UDINT, "Target Position"},
    {DataType::DINT, "Profile velocity"},
    {DataType::DINT, "Profile acceleration"},
    {DataType::DINT, "Profile deceleration"},
    {DataType::DINT, "Reserved2"},
    {DataType::DINT, "Reserved3"},
};

// Matches the motion outputs in size and in the first four members; bytes 8 to 23 hold the four
// initial values in place of the target position and profile values.
const AxisMember axisCounterOutputs[] = {
    {DataType::USINT, "Digital Output"},
    {DataType::USINT, "Mode of Operation"},
    {DataType::UINT, "Controlword"},
    {DataType::DINT, "Target velocity"},
    {DataType::UDINT, "InitailVaule_0"},
    {DataType::UDINT, "InitailVaule_1"},
    {DataType::UDINT, "InitailVaule_2"},
    {DataType::UDINT, "InitailVaule_3"},
    {DataType::DINT, "Reserved2"},
    {DataType::DINT, "Reserved3"},
};

// Appends members with consecutive numbers.
class MemberList
{
public:
    // Keeps a reference to the caller's vector, so that vector has to outlive the list.
    MemberList(std::vector<Param> &members, int start) : members(members), start(start) {}

    // Limits of the type; 32-bit members get none unless given.
    Param &add(DataType type, const QString &name)
    {
        Param member;
        // Taken before push_back, since the number is worked out from the members already in the
        // list.
        member.number = next_number(members, start);
        member.type = type;
        member.name = name;
        member.help = QStringLiteral("New Help String");
        if (data_size(type) < 4) {
            member.min = type_min(type);
            member.max = type_max(type);
        }
        members.push_back(member);
        // The reference lets a caller adjust help or limits; the next add may reallocate the
        // vector and invalidate it, so use it at once.
        return members.back();
    }

    // Prefix "slot 2 LM-201 ch#" with 4 channels appends names ending in ch#0 to ch#3.
    void addChannels(DataType type, const QString &prefix, int channels)
    {
        for (int c = 0; c < channels; ++c)
            add(type, prefix + QString::number(c));
    }

    // The table is taken as a reference to an array, so its length comes with the type and tables
    // of 12 or 10 rows need no count.
    template <std::size_t N>
    void addAxis(const AxisMember (&table)[N], const QString &prefix)
    {
        for (const AxisMember &member : table)
            add(member.type, prefix + QLatin1String(member.name));
    }

private:
    std::vector<Param> &members;
    int start;
};

QString slotName(int slot, const char *piece)
{
    return QStringLiteral("slot ") + QString::number(slot) + QLatin1String(piece);
}

} // namespace

AssemblyMembers assembly_members(const Layout &layout, int outputStart)
{
    AssemblyMembers result;
    const bool builtIn = has_built_in_terminals(layout.model);
    // Built-in models have members on both sides whatever is plugged in, so the filler members
    // below are limited to the other models.
    const bool baseModel = !builtIn;

    MemberList inputs(result.inputs, 100);
    if (builtIn) {
        inputs.add(DataType::WORD, QStringLiteral("built-in 'I' Digital Input 0-11"));
        inputs.add(DataType::WORD, QStringLiteral("built-in 'II' Digital Input 0-11"));
        // The total counts the bits of the two words, 2 * 16, not the twelve inputs named in each,
        // so the points of the modules begin at 32.
        result.digitalInputPoints += 32;
    }
    // Counts LM301 modules, not slots: with LM101 in slot 1 and LM301 in slots 2 and 3, the axes
    // are 0 and 1.
    int axis = 0;
    for (std::size_t i = 0; i < layout.modules.size(); ++i) {
        const int slot = int(i) + 1;
        switch (layout.modules[i]) {
        case LM101:
            inputs.add(DataType::WORD, slotName(slot, " LM-101 DI"));
            result.digitalInputPoints += 16;
            break;
        case LM102:
            inputs.add(DataType::BYTE, slotName(slot, " LM-102 DI"));
            result.digitalInputPoints += 8;
            break;
        case LM103:
            inputs.add(DataType::BYTE, slotName(slot, " LM-103 DI"));
            result.digitalInputPoints += 8;
            break;
        case LM201:
            inputs.addChannels(DataType::INT, slotName(slot, " LM-201 ch#"), 4);
            break;
        case LM203:
            inputs.addChannels(DataType::INT, slotName(slot, " LM-203 ch#"), 4);
            break;
        case LM202:
            inputs.addChannels(DataType::INT, slotName(slot, " LM-202 ch#"), 4);
            break;
        case LM301: {
            const QString prefix = slotName(slot, " LM-301 AXIS#") + QString::number(axis++) + QLatin1Char(' ');
            if (layout.puCounterMode)
                inputs.addAxis(axisCounterInputs, prefix);
            else
                inputs.addAxis(axisMotionInputs, prefix);
            break;
        }
        default:
            break;
        }
    }
    // The counters come after the module members, so their numbers move with the modules: with one
    // LM201 fitted, the terminals take 100 and 101, its channels 102 to 105, the simple counters
    // 106 to 109 and the bidirectional ones 110 and 111.
    if (builtIn) {
        static const char *const simpleHelp[] = {"Terminal  I Input 10", "Terminal  I Input 11",
                                                 "Terminal II Input 10", "Terminal II Input 11"};
        for (int k = 0; k < 4; ++k) {
            Param &counter = inputs.add(DataType::UDINT, QStringLiteral("Simple Counter %1 Value").arg(k));
            counter.help = QLatin1String(simpleHelp[k]);
            // add sets no limits on a 4-byte member, so the full range is given here.
            counter.min = type_min(DataType::UDINT);
            counter.max = type_max(DataType::UDINT);
        }
        static const char *const bidirectionalHelp[] = {"Terminal  I Input 10,11", "Terminal II Input 10,11"};
        for (int k = 0; k < 2; ++k) {
            Param &counter =
                inputs.add(DataType::DINT, QStringLiteral("Bidirectional Counter %1 Value").arg(k));
            counter.help = QLatin1String(bidirectionalHelp[k]);
            counter.min = type_min(DataType::DINT);
            counter.max = type_max(DataType::DINT);
        }
    }
    // Reached when no module has inputs, for example with LM104 alone: one word keeps the input
    // side from being empty.
    if (baseModel && layout.assemblySizeEnhancement && result.inputs.empty())
        inputs.add(DataType::WORD, QStringLiteral("Error Code"));

    MemberList outputs(result.outputs, outputStart);
    if (builtIn) {
        outputs.add(DataType::BYTE, QStringLiteral("Counter Clear")).help = QStringLiteral("16#FF all clear");
        const bool relays = layout.model == BuiltInIOModel;
        outputs.add(DataType::BYTE, relays ? QStringLiteral("built-in 'I' Relay Output 0-7")
                                           : QStringLiteral("built-in 'I' Digital Output 0-7"));
        outputs.add(DataType::BYTE, relays ? QStringLiteral("built-in 'II' Relay Output 0-7")
                                           : QStringLiteral("built-in 'II' Digital Output 0-7"));
        // Counts the two output bytes; the Counter Clear byte adds no points.
        result.digitalOutputPoints += 16;
    }
    // Restarted so that a module gets the same axis number here as among the inputs.
    axis = 0;
    for (std::size_t i = 0; i < layout.modules.size(); ++i) {
        const int slot = int(i) + 1;
        switch (layout.modules[i]) {
        case LM106:
            outputs.add(DataType::BYTE, slotName(slot, " LM-106 DO"));
            result.digitalOutputPoints += 8;
            break;
        case LM104:
            outputs.add(DataType::WORD, slotName(slot, " LM-104 DO"));
            result.digitalOutputPoints += 16;
            break;
        case LM105:
            outputs.add(DataType::WORD, slotName(slot, " LM-105 DO"));
            result.digitalOutputPoints += 16;
            break;
        case LM102:
            outputs.add(DataType::BYTE, slotName(slot, " LM-102 DO"));
            result.digitalOutputPoints += 8;
            break;
        case LM103:
            outputs.add(DataType::BYTE, slotName(slot, " LM-103 DO"));
            result.digitalOutputPoints += 8;
            break;
        case LM204:
            outputs.addChannels(DataType::INT, slotName(slot, " LM_204 ch# "), 4);
            break;
        case LM202:
            // Two channels here against four among the inputs; the configuration of this module
            // uses the same two counts.
            outputs.addChannels(DataType::INT, slotName(slot, " LM_202 ch# "), 2);
            break;
        case LM301: {
            const QString prefix = slotName(slot, " LM-301 AXIS#") + QString::number(axis++) + QLatin1Char(' ');
            if (layout.puCounterMode)
                outputs.addAxis(axisCounterOutputs, prefix);
            else
                outputs.addAxis(axisMotionOutputs, prefix);
            break;
        }
        default:
            break;
        }
    }
    // Counterpart of the input filler, for example with LM101 alone. LM301 has members on both
    // sides and needs neither filler.
    if (baseModel && layout.assemblySizeEnhancement && result.outputs.empty())
        outputs.add(DataType::WORD, QStringLiteral("reserved"));
    return result;
}

} // namespace eds
