#pragma once

#include "model/ModbusParameterAddress.h"
#include "model/ModbusParameterGroup.h"
#include "model/monitor_address_coll.h"

#include <QList>
#include <QMap>
#include <QString>

#include <boost/shared_ptr.hpp>

// One special command: the value Number written to a command register.
struct CommandEntry
{
    QString TextId;        // the command's name as shown
    qint32 Address = -1;   // register a coupler command writes; -1 when the profile gives none that reads
    quint16 CoupleType = 0;
    qint32 Number = 0;
};

struct CommandList
{
    // For the analog list the command register within a module's area; -1 until set.
    qint32 Address = -1;
    QList<CommandEntry> entries;
};

// A temperature sensor mode and the valid range of its analog value.
struct TemperatureModeEntry
{
    QString Description;
    qint16 Mode = 0;
    float ValidLowerBound = 0;
    float ValidUpperBound = 0;
};

// One choice of a menu parameter.
struct MenuAssign
{
    QString Description;
    QMap<QString, QString> attributes;  // every Assign attribute but Value, Description, Enable
};

// The coupler profile: one per process, filled once at start-up from "Kesto.xml" and then
// read in place by everyone.
class ModbusAddressCollection
{
public:
    using Menu = QMap<qint32, MenuAssign>;

    ModbusAddressCollection();
    ModbusAddressCollection(const ModbusAddressCollection &) = delete;
    ModbusAddressCollection &operator=(const ModbusAddressCollection &) = delete;

    // The process-wide profile, created empty on first use.
    static boost::shared_ptr<ModbusAddressCollection> instance();

    // Back to the empty profile of the constructor; the monitor registry is emptied in
    // place, so shared owners of it see the same object.
    void clear();

    ModbusParameterAddressVector couplerParameters;  // absolute holding-register addresses
    ModbusParameterGroup moduleParameters;           // common area of every module slot
    ModbusParameterGroup analogParameters;
    ModbusParameterGroup temperatureParameters;
    ModbusParameterGroup motionParameters;
    ModbusParameterGroup couplerChannelParameters;   // one entry per module point or channel
    boost::shared_ptr<monitor_address_coll> monitorRegistry;  // never null
    CommandList couplerCommands;
    CommandList analogCommands;
    QList<TemperatureModeEntry> temperatureModes;
    QMap<QString, Menu> menus;  // by menu ID
};
