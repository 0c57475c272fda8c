#pragma once

#include <QMetaType>
#include <QObject>
#include <QTreeWidgetItem>
#include <QtGlobal>

// One row of the I/O view below its title row. Its payload, in column 0 under
// Qt::UserRole, says which module (coupler view) or which point, channel or motion row
// (module view) the row shows, and its row type.
class IOTreeWidgetItem : public QObject, public QTreeWidgetItem
{
    Q_OBJECT
public:
    // Row types.
    enum Type {
        DI = 0,
        DO = 1,
        DIDO = 2,
        AI = 3,
        AO = 4,
        AIAO = 5,
        PulseInput = 6,
        PulseOutput = 7,
        PulseInputOutput = 8,
        NoPoints = -1 // a module without inputs and outputs (coupler view)
    };

    struct Data
    {
        qint32 index = 0; // coupler view: the module's index; module view: point, channel or row
        qint32 type = NoPoints;
    };

    explicit IOTreeWidgetItem(QTreeWidgetItem *parent);

    // The payload; {0, NoPoints} for a row without one.
    Data itemData() const;
    void setItemData(const Data &data);

    static bool isDigitalOutput(qint32 type) { return type == DO || type == DIDO; }
    static bool isAnalogOutput(qint32 type) { return type == AO || type == AIAO; }
    static bool isMotionOutput(qint32 type) { return type == PulseOutput || type == PulseInputOutput; }
    bool isDigitalOutput() const { return isDigitalOutput(itemData().type); }
    bool isAnalogOutput() const { return isAnalogOutput(itemData().type); }
    bool isMotionOutput() const { return isMotionOutput(itemData().type); }
};

Q_DECLARE_METATYPE(IOTreeWidgetItem::Data)
