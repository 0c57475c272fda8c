#pragma once

#include <QMap>
#include <QString>
#include <QtGlobal>

// One monitored register: an error code of the coupler or of an analog or temperature
// module, with the code list that holds its texts.
class monitor_address
{
public:
    enum TargetType { Coupler = 0, Analog = 1, Temperature = 2 };
    enum CodeKindType { ValueCoded = 0, BitCoded = 1 };

    QString TextId;
    qint32 Address = 0;  // absolute for the coupler; within the module's area otherwise
    qint32 Length = 0;
    qint32 Target = Coupler;
    qint32 CodeKind = ValueCoded;
    QString ErrorCodeTable;  // ID of the list in monitor_address_coll::codeLists

    // "Coupler", "Analog", "Temperature" ignoring case; another text leaves Target as is.
    void setTarget(const QString &text);
};

// The monitored registers and every code list (ValueList and UnionList) of the profile.
class monitor_address_coll
{
public:
    using CodeList = QMap<qint32, QString>;

    QMap<QString, monitor_address> monitors;
    QMap<QString, CodeList> codeLists;

    // The monitor stored under text_id; a default one is inserted when there is none.
    monitor_address &monitor(const QString &text_id);
    // Text of a code read from the monitor's register: the list's text for a value-coded
    // monitor, the texts of the set bits joined by " | " for a bit-coded one. Lookups
    // insert empty entries for what the list lacks.
    QString codeText(const monitor_address &monitor, quint16 code);
};
