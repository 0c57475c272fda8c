/*
 * Holds what the managers share: reading the shown device, preparing register words and their
 * texts, and building rows and selection boxes. Word vectors get zeros where data is missing. A
 * menu row takes two steps: makeMenu fills a box from the row's payload, which must be set by
 * then, and placeMenu puts it in the view, so signals can be connected in between.
 */
#include "ui/ItemManager.h"

#include "model/ModbusAddressCollection.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/ParameterTreeWidgetItem.h"
#include "ui/menu_t.h"
#include "model/ModbusParameterAddress.h"
#include "model/remote_io_utils_convert.h"

#include <QCoreApplication>

ItemManager::ItemManager(ParameterTreeWidget *view) : view(view) {}

ParameterTreeWidgetItem *ItemManager::nextItem(ParameterTreeWidgetItem *first)
{
    return first ? first->nextSibling() : nullptr;
}

NetworkAdapter::network_adapter_t ItemManager::coupler() const
{
    return view ? view->currentCoupler() : NetworkAdapter::network_adapter_t();
}

BaseModule::base_module_t ItemManager::module() const
{
    return view ? view->currentModule() : BaseModule::base_module_t();
}

QString ItemManager::profileText(const QString &text)
{
    // The context string is part of the translation lookup key; a text without a translation comes
    // back unchanged.
    return QCoreApplication::translate("ItemManagerImpl", text.toUtf8().constData());
}

QString ItemManager::wordText(const ModbusParameterAddress &record, quint16 word)
{
    std::vector<quint16> raw(size_t(record.rawWordCount()), 0);
    raw[0] = word;
    return record.toText(raw.data());
}

std::vector<quint16> ItemManager::padded(const std::vector<quint16> &words, int count)
{
    std::vector<quint16> result(words);
    // Only grows: one word with count 2 gains a zero, three words stay three. Testing count first
    // keeps a negative one from becoming a huge size_t.
    if (count > 0 && result.size() < size_t(count))
        result.resize(size_t(count), 0);
    return result;
}

std::vector<quint16> ItemManager::projectWords(const ProjectValue::project_value_t &value, int start, int count,
                                               int minimum)
{
    // With count 1 and minimum 2 the result has two words, the second zero; negative sizes give an
    // empty vector.
    std::vector<quint16> result(size_t(qMax(qMax(count, minimum), 0)), 0);
    if (value && count > 0)
        value->copyWords(result.data(), start, count);
    return result;
}

ParameterTreeWidgetItem *ItemManager::addRow(ParameterTreeWidgetItem *parent, const QString &name, int count,
                                             int index, int kind, const ModbusParameterAddress &record,
                                             const QString &text)
{
    auto *row = new ParameterTreeWidgetItem(parent);
    ParameterTreeWidgetItem::Data data;
    data.name = name;
    data.count = count;
    data.index = index;
    data.kind = kind;
    data.parameter = record;
    row->setItemData(data);
    row->setText(0, text);
    return row;
}

menu_t *ItemManager::makeMenu(ParameterTreeWidgetItem *row, quint16 word)
{
    const ParameterTreeWidgetItem::Data data = row->itemData();
    view->removeItemWidget(row, 3);

    auto *box = new menu_t;
    const ModbusAddressCollection::Menu menu =
        ModbusAddressCollection::instance()->menus.value(data.parameter.Attributes.value(QStringLiteral("MenuID")));
    // QMap iterates in ascending order of value. Only choices a register can hold are
    // offered; they meet the project word on its low 16 bits, so a choice of -1 is 0xFFFF.
    int current = -1;
    for (auto choice = menu.cbegin(); choice != menu.cend(); ++choice) {
        if (!remote_io_utils::fits_register(choice.key()))
            continue;
        // count() is read before addItem, so it is the index this choice is about to get. If the
        // first choice was skipped and the second matches, current is 0, not 1. The first match
        // wins.
        if (remote_io_utils::meets_word(choice.key(), word) && current < 0)
            current = box->count();
        box->addItem(profileText(choice->Description),
                     choice.key());
    }
    // A word without a choice leaves the box on its first choice; the project value is
    // only changed when the user picks one.
    if (current >= 0)
        box->setCurrentIndex(box->findText(box->itemText(current)));
    // The box carries the payload as it was read above; a later setItemData on the row does not
    // reach it.
    box->setProperty("data", QVariant::fromValue(data));
    return box;
}

void ItemManager::placeMenu(ParameterTreeWidgetItem *row, menu_t *box)
{
    // The box was created without a parent; from here the view owns it.
    view->setItemWidget(row, 3, box);
}
