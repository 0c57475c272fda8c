/*
 * Builds the tree rows of plain parameters and fills their cells: column 1 with the address,
 * column 2 with words read online, column 3 with the project value. createItems has to run first,
 * because the show methods read the record back from the row's item data and walk the child rows
 * it added. For column 3, showEditor picks a value map by the row's kind and showProjectText looks
 * the row's name up in it. A menu choice goes the other way, from the selection box through
 * value_change into the project value.
 */
#include "ui/ItemManagerImpl.h"

#include "model/ModbusAddressCollection.h"
#include "model/ParameterMap.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/ParameterTreeWidgetItem.h"
#include "ui/menu_t.h"
#include "model/remote_io_utils_convert.h"

#include <QCoreApplication>

namespace {

const QString unknown_text = QStringLiteral("Unknown");

// Words of motion child `child` at position g inside its group's project value.
int motionChildWords(const ModbusParameterAddress &child)
{
    // Length 1 is kept apart because halving it would give 0 words: 1 gives 1, 2 gives 1, 4 gives
    // 2.
    return child.Length == 1 ? 1 : child.Length / 2;
}

} // namespace

ItemManagerImpl::ItemManagerImpl(ParameterTreeWidget *view) : ItemManager(view) {}

ItemManagerImpl::~ItemManagerImpl() = default;

void ItemManagerImpl::createItems(ParameterTreeWidgetItem *parent, const ParameterEntry &entry)
{
    const ModbusParameterAddress &record = entry.record;
    ParameterTreeWidgetItem *row =
        addRow(parent, record.TextId, record.Length, 0, entry.kind, record, profileText(record.DisplayName));

    if (record.isMotionGroup() && record.Children) {
        for (int i = 0; i < record.Children->size(); ++i)
            addMotionChildRow(row, record.TextId, record.Children->at(i), i);
    }
    // This has to follow the loop above: a motion group's project text goes into its child rows,
    // which showProjectText finds through childCount().
    if (record.isWritable())
        showEditor(row);

    // ParameterTreeWidget::showMapping hands the text of this column to ModbusInfoDialog, whose
    // parser finds no register in "N/A" and so adds no address rows.
    if (entry.kind == 7 || entry.kind == 8)
        row->setText(1, tr("N/A"));
    else
        row->setText(1, remote_io_utils::to_hex4(quint32(entry.address)));
    row->setExpanded(entry.kind != 8);
}

void ItemManagerImpl::addMotionChildRow(ParameterTreeWidgetItem *parent, const QString &group,
                                        const ModbusParameterAddress &child, int index)
{
    addRow(parent, group, 0, index, MotionGroupKind, child, profileText(child.DisplayName));
}

void ItemManagerImpl::showOnlineValue(ParameterTreeWidgetItem *first, const std::vector<quint16> &words)
{
    if (!first)
        return;
    const ModbusParameterAddress record = first->itemData().parameter;
    const auto profile = ModbusAddressCollection::instance();
    // No words count as 0. The word is read as signed, so 0xFFFF is looked up in a code list as
    // -1; the menu branch casts it back to 16 bits.
    const qint32 signedWord = words.empty() ? 0 : qint16(words.front());

    switch (record.Display) {
    case ModbusParameterAddress::Menu: {
        // A MenuID without a menu gives an empty one, so the loop finds nothing and the cell reads
        // "Unknown".
        const ModbusAddressCollection::Menu menu =
            profile->menus.value(record.Attributes.value(QStringLiteral("MenuID")));
        // Choices and register words meet on their low 16 bits.
        QString text = unknown_text;
        for (auto choice = menu.cbegin(); choice != menu.cend(); ++choice) {
            if (remote_io_utils::meets_word(choice.key(), quint16(signedWord))) {
                text = profileText(choice->Description);
                break;
            }
        }
        first->setText(2, text);
        break;
    }
    case ModbusParameterAddress::MotionGroup:
        for (int i = 0; i < first->childCount(); ++i) {
            auto *child = dynamic_cast<ParameterTreeWidgetItem *>(first->child(i));
            if (!child)
                continue;
            const ModbusParameterAddress childRecord = child->itemData().parameter;
            std::vector<quint16> raw(size_t(childRecord.rawWordCount()), 0);
            for (size_t w = 0; w < 2; ++w) {
                // Each member owns two consecutive words, so child 3 takes words 6 and 7. Words
                // beyond the end of a short reply stay 0.
                const size_t source = 2 * size_t(i) + w;
                if (source < words.size())
                    raw[w] = words[source];
            }
            child->setText(2, childRecord.toText(raw.data()));
        }
        break;
    case ModbusParameterAddress::Value: {
        const monitor_address_coll::CodeList list =
            profile->monitorRegistry->codeLists.value(record.Attributes.value(QStringLiteral("ValueID")));
        first->setText(2, list.contains(signedWord) ? profileText(list.value(signedWord)) : unknown_text);
        break;
    }
    default: {
        // toText gets a bare pointer without a length, so the buffer is sized by the record and
        // not by how many words arrived.
        const std::vector<quint16> raw = padded(words, record.rawWordCount());
        first->setText(2, record.toText(raw.data()));
        break;
    }
    }
}

void ItemManagerImpl::showProjectValue(ParameterTreeWidgetItem *first)
{
    showEditor(first);
}

ProjectValueMap ItemManagerImpl::valuesFor(int kind) const
{
    // Kind 0 reads the coupler's values, kinds 1, 7 and 8 the module's. With no such device shown,
    // or for another kind, the map is empty and a lookup in it gives a null value, on which
    // showProjectText clears the cell and value_change stops.
    if (kind == 0) {
        if (const NetworkAdapter::network_adapter_t adapter = coupler())
            return adapter->couplerParameterValues;
    } else if (kind == 1 || kind == 7 || kind == 8) {
        if (const BaseModule::base_module_t shown = module())
            return shown->projectValues();
    }
    return ProjectValueMap();
}

void ItemManagerImpl::showEditor(ParameterTreeWidgetItem *row)
{
    if (!row)
        return;
    const int kind = row->itemData().kind;
    // Other kinds leave here with column 3 untouched; going on with their empty map would clear
    // it.
    if (kind != 0 && kind != 1 && kind != 7 && kind != 8)
        return;
    showProjectText(valuesFor(kind), row);
}

void ItemManagerImpl::showProjectText(const ProjectValueMap &values, ParameterTreeWidgetItem *row)
{
    if (!row)
        return;
    const ParameterTreeWidgetItem::Data data = row->itemData();
    const ModbusParameterAddress &record = data.parameter;
    const ProjectValue::project_value_t value = values.value(data.name);
    if (!value) {
        // No project value under the name: nothing to show.
        row->setText(3, QString());
        return;
    }

    const int minimum = record.rawWordCount();
    switch (record.Display) {
    case ModbusParameterAddress::Bin: {
        // The index counts bits here, while the other branches that use it take it as a word
        // position.
        row->setText(3, wordText(record, value->bit(data.index) ? 1 : 0));
        break;
    }
    case ModbusParameterAddress::Text: {
        const std::vector<quint16> raw = projectWords(value, data.index, data.count, minimum);
        row->setText(3, record.toText(raw.data()));
        break;
    }
    case ModbusParameterAddress::Menu:
        showMenu(row, value->word(data.index), this, &ItemManagerImpl::value_change);
        break;
    case ModbusParameterAddress::MotionGroup:
        for (int g = 0; g < row->childCount(); ++g) {
            auto *child = dynamic_cast<ParameterTreeWidgetItem *>(row->child(g));
            if (!child)
                continue;
            const ModbusParameterAddress childRecord = child->itemData().parameter;
            // Read-only members keep their column 3 as it is.
            if (!childRecord.isWritable())
                continue;
            // The start follows the same two-word slots as the online values, but the count
            // follows the member's Length: member 2 with Length 4 reads words 4 and 5, with Length
            // 2 only word 4.
            const std::vector<quint16> raw =
                projectWords(value, 2 * g, motionChildWords(childRecord), childRecord.rawWordCount());
            child->setText(3, childRecord.toText(raw.data()));
        }
        break;
    case ModbusParameterAddress::U32:
    case ModbusParameterAddress::S32: {
        // A 32-bit value takes two words from the row's index, whatever count the row holds.
        const std::vector<quint16> raw = projectWords(value, data.index, 2, minimum);
        row->setText(3, record.toText(raw.data()));
        break;
    }
    default: {
        const std::vector<quint16> raw = projectWords(value, data.index, 1, minimum);
        row->setText(3, record.toText(raw.data()));
        break;
    }
    }
}

void ItemManagerImpl::value_change(int index)
{
    // sender() is null when the slot is called directly, and the cast gives null for another kind
    // of sender; both end here.
    auto *box = qobject_cast<menu_t *>(sender());
    if (!box)
        return;
    // The box carries a copy of its row's data, so the slot needs no access to the row itself.
    const ParameterTreeWidgetItem::Data data = box->property("data").value<ParameterTreeWidgetItem::Data>();
    bool ok = false;
    // Item data that is no unsigned number stores 0. A larger number keeps its low 16 bits, so
    // 65537 is stored as 1.
    const quint16 chosen = quint16(box->itemData(index).toUInt(&ok));
    const quint16 word = ok ? chosen : 0;

    // Only kinds 0 and 1 store a choice; for the others the value stays null and the slot ends
    // without marking the project modified.
    const ProjectValue::project_value_t value = (data.kind == 0 || data.kind == 1)
                                                    ? valuesFor(data.kind).value(data.name)
                                                    : ProjectValue::project_value_t();
    if (!value)
        return;
    // Choosing the stored word again does not mark the project modified. The size test lets an
    // index past the stored words go on to setWord, even if word() reports the same number there.
    if (value->word(data.index) == word && data.index < value->size())
        return;
    value->setWord(data.index, word);
    // A choice changes the project as much as a typed value does.
    if (view)
        view->markModified();
}
