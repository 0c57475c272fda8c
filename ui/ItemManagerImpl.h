#pragma once

#include "ui/ItemManager.h"
#include "model/ProjectValue.h"

#include <QObject>

class ModbusParameterAddress;

// Plain parameters (strategy kinds 0, 1, 7, 8): one row, with one child row per member of
// a MotionGroup parameter; menu parameters get a selection box.
class ItemManagerImpl : public QObject, public ItemManager
{
    Q_OBJECT
public:
    explicit ItemManagerImpl(ParameterTreeWidget *view);
    ~ItemManagerImpl() override;

    void createItems(ParameterTreeWidgetItem *parent, const ParameterEntry &entry) override;
    void showOnlineValue(ParameterTreeWidgetItem *first, const std::vector<quint16> &words) override;
    void showProjectValue(ParameterTreeWidgetItem *first) override;

    // One child row of a MotionGroup parameter.
    void addMotionChildRow(ParameterTreeWidgetItem *parent, const QString &group, const ModbusParameterAddress &child,
                           int index);
    // Column 3 from the project value that the row's kind selects.
    void showEditor(ParameterTreeWidgetItem *row);
    // Column 3 of the row (and of its motion children) from `values`.
    void showProjectText(const ProjectValueMap &values, ParameterTreeWidgetItem *row);

public Q_SLOTS:
    // Stores the choice of the sending selection box.
    void value_change(int index);

private:
    // The project values the row's kind reads and writes; empty for other kinds.
    ProjectValueMap valuesFor(int kind) const;
};
