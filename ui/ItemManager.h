#pragma once

#include "model/BaseModule.h"
#include "model/NetworkAdapter.h"

#include <QString>
#include <QtGlobal>

#include <vector>

class ModbusParameterAddress;
class ParameterEntry;
class ParameterTreeWidget;
class ParameterTreeWidgetItem;
class QObject;
class menu_t;

// Builds and fills the parameter view's rows of one parameter. One manager per shown
// parameter, chosen by the parameter's strategy kind; the view calls nothing else of it.
//
// Managers are owned by a boost shared pointer made from their own class, so the
// interface needs no virtual destructor.
class ItemManager
{
public:
    explicit ItemManager(ParameterTreeWidget *view);

    // Creates the parameter's rows under `parent`.
    virtual void createItems(ParameterTreeWidgetItem *parent, const ParameterEntry &entry) = 0;
    // Column-2 texts from the words the transfer read for this parameter.
    virtual void showOnlineValue(ParameterTreeWidgetItem *first, const std::vector<quint16> &words) = 0;
    // Column-3 texts or editors from the project value.
    virtual void showProjectValue(ParameterTreeWidgetItem *first) = 0;
    // The row after this parameter's rows (null after the last); by default the next sibling.
    virtual ParameterTreeWidgetItem *nextItem(ParameterTreeWidgetItem *first);

    // The device the view shows.
    NetworkAdapter::network_adapter_t coupler() const;
    BaseModule::base_module_t module() const;

    // A text from the coupler profile (names, menu and code texts) as the user reads it.
    static QString profileText(const QString &text);
    // The record's text of a value whose first word is `word` (a bit as 0 or 1).
    static QString wordText(const ModbusParameterAddress &record, quint16 word);
    // `words` padded with zeros to at least `count` words, so a short read can never make
    // a conversion look past the data.
    static std::vector<quint16> padded(const std::vector<quint16> &words, int count);
    // Project words [start, start + count) of `value`, zero where the value is shorter;
    // at least `minimum` words long.
    static std::vector<quint16> projectWords(const ProjectValue::project_value_t &value, int start, int count,
                                             int minimum);

protected:
    ~ItemManager() = default;

    // A new row under `parent` with the payload {name, count, index, kind, record} and
    // `text` in column 0.
    static ParameterTreeWidgetItem *addRow(ParameterTreeWidgetItem *parent, const QString &name, int count, int index,
                                           int kind, const ModbusParameterAddress &record, const QString &text);

    // The selection box of a menu row: replaces the widget in column 3 with a box holding
    // the choices of the record's menu, on the choice whose value is `word`, and connects
    // its choice signal to `slot` only after filling, so building it changes nothing.
    template <class Receiver>
    void showMenu(ParameterTreeWidgetItem *row, quint16 word, Receiver *receiver, void (Receiver::*slot)(int));

    ParameterTreeWidget *view = nullptr;
    std::vector<ParameterTreeWidgetItem *> rows;

private:
    menu_t *makeMenu(ParameterTreeWidgetItem *row, quint16 word);
    void placeMenu(ParameterTreeWidgetItem *row, menu_t *box);
};

#include "ui/menu_t.h"

template <class Receiver>
void ItemManager::showMenu(ParameterTreeWidgetItem *row, quint16 word, Receiver *receiver,
                           void (Receiver::*slot)(int))
{
    menu_t *box = makeMenu(row, word);
    QObject::connect(box, &QComboBox::currentIndexChanged, receiver, slot);
    placeMenu(row, box);
}
