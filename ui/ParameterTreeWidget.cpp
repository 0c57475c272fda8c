#include "ui/ParameterTreeWidget.h"

#include "ui/ColumnFitter.h"
#include "ui/MinimumRowHeightDelegate.h"

#include "ui/ChannelParameterItemManager.h"
#include "base/EnterReturnedQLineEdit.h"
#include "ui/ErrorCodeParameterItemManager.h"
#include "ui/GroupParameterItemManager.h"
#include "ui/IOParameterItemManager.h"
#include "ui/ItemManager.h"
#include "ui/ItemManagerImpl.h"
#include "base/LogTableWidget.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModbusAddressTable.h"
#include "ui/ModbusInfoDialog.h"
#include "model/parser_exception.h"

#include <boost/make_shared.hpp>

#include <algorithm>

namespace {

const int mapping_column = 1;
const int project_column = 3;
const QString built_in_skipped_parameter = QStringLiteral("DIFilterTime");

// Display types whose user text converts to nothing: an editor there could only write
// zeros over the value (a MotionGroup header row would clear its first member).
bool hasTextForm(const ModbusParameterAddress &record)
{
    switch (record.Display) {
    case ModbusParameterAddress::Group:
    case ModbusParameterAddress::Menu:
    case ModbusParameterAddress::ErrorCode:
    case ModbusParameterAddress::MotionGroup:
    case ModbusParameterAddress::Value:
    case ModbusParameterAddress::Version:
    case ModbusParameterAddress::FirmwareVersion:
        return false;
    default:
        return true;
    }
}

// First word and word count a row edits inside its parameter's project value.
void editedWords(const ParameterTreeWidgetItem::Data &data, int &start, int &count)
{
    if (data.kind == MotionGroupKind) {
        start = 2 * data.index;
        count = 2;
    } else {
        start = data.index;
        count = data.count;
    }
}

} // namespace

ParameterTreeWidget::ParameterTreeWidget(QWidget *parent) : QTreeWidget(parent) {}

ParameterTreeWidget::~ParameterTreeWidget()
{
    // The rows (and the selection boxes wired to the managers) go before the managers.
    QTreeWidget::clear();
}

void ParameterTreeWidget::setContext(bool *modified_flag, LogTableWidget *log_table)
{
    modified = modified_flag;
    log = log_table;
    if (column_fitter)
        return;
    // Narrowed in proportion where the view has less room, so "Project Value" stays in sight.
    column_fitter = new ColumnFitter(this, {320, 120, 180, 180});
    // Rows share one height: the one a Reset button needs with its text whole, measured when
    // the first row is laid out.
    setItemDelegate(new MinimumRowHeightDelegate(&IOParameterItemManager::resetWidgetHeight, this));
}

void ParameterTreeWidget::setCurrent(const NetworkAdapter::network_adapter_t &shown_coupler,
                                     const BaseModule::base_module_t &shown_module)
{
    coupler = shown_coupler;
    module = shown_module;
}

void ParameterTreeWidget::clear()
{
    // A value typed but not yet confirmed belongs to the device shown so far.
    commitEdit();
    QTreeWidget::clear();
    managers.clear();
    managerNames.clear();
    parameterMap = ParameterMap();
}

void ParameterTreeWidget::showParameters(const QString &text)
{
    auto *titleRow = new ParameterTreeWidgetItem;
    titleRow->setText(0, text);
    addTopLevelItem(titleRow);

    managers.clear();
    managerNames.clear();
    parameterMap = ParameterMap();
    if (module && coupler)
        parameterMap = makeModuleParameterMap(coupler, module);
    else if (coupler)
        parameterMap = makeAdapterParameterMap(coupler);

    for (const QString &name : parameterMap.names()) {
        // A built-in terminal has no filter time of its own.
        if (module && module->isBuiltIn() && name == built_in_skipped_parameter)
            continue;
        const ParameterEntry entry = parameterMap.value(name);
        const boost::shared_ptr<ItemManager> manager = createManager(entry);
        if (!managers.contains(name))
            managerNames << name;
        managers.insert(name, manager);
        if (manager)
            manager->createItems(titleRow, entry);
    }
    titleRow->setExpanded(true);
}

QString ParameterTreeWidget::title() const
{
    QTreeWidgetItem *titleRow = topLevelItem(0);
    return titleRow ? titleRow->text(0) : QString();
}

boost::shared_ptr<ItemManager> ParameterTreeWidget::createManager(const ParameterEntry &entry)
{
    switch (entry.kind) {
    case CouplerParameterKind:
    case ModuleParameterKind:
    case MotionKind:
    case MotionGroupKind:
        return boost::make_shared<ItemManagerImpl>(this);
    case GroupKind:
        return boost::make_shared<GroupParameterItemManager>(this);
    case BinaryChannelKind:
    case ChannelKind:
        return boost::make_shared<ChannelParameterItemManager>(this);
    case ErrorCodeKind: {
        auto manager = boost::make_shared<ErrorCodeParameterItemManager>(this);
        const auto profile = ModbusAddressCollection::instance();
        if (module && module->isTemperature())
            manager->setTable(profile->monitorRegistry->codeLists.value(QStringLiteral("TRErrorCodeTable")));
        else if (module && module->isAnalog())
            manager->setTable(profile->monitorRegistry->codeLists.value(QStringLiteral("ANErrorCodeTable")));
        return manager;
    }
    case PerChannelKind:
        return boost::make_shared<IOParameterItemManager>(this, log);
    default:
        return boost::shared_ptr<ItemManager>();
    }
}

ItemManager *ParameterTreeWidget::managerOf(const QString &name) const
{
    return managers.value(name).get();
}

ParameterTreeWidgetItem *ParameterTreeWidget::firstParameterRow() const
{
    QTreeWidgetItem *titleRow = topLevelItem(0);
    return titleRow ? dynamic_cast<ParameterTreeWidgetItem *>(titleRow->child(0)) : nullptr;
}

void ParameterTreeWidget::showOnlineValues(const values_map_t &values)
{
    ParameterTreeWidgetItem *row = firstParameterRow();
    while (row) {
        const QString name = row->itemData().name;
        ItemManager *manager = managerOf(name);
        if (!manager) {
            row = row->nextSibling();
            continue;
        }
        const auto words = values.constFind(name);
        if (words != values.constEnd())
            manager->showOnlineValue(row, *words);
        row = manager->nextItem(row);
    }
}

void ParameterTreeWidget::showProjectValues()
{
    // The project values are about to be shown afresh (after an upload): a text still being
    // typed is dropped rather than written over what the station just gave.
    closeEditor();
    ParameterTreeWidgetItem *row = firstParameterRow();
    while (row) {
        const ParameterTreeWidgetItem::Data data = row->itemData();
        ItemManager *manager = managerOf(data.name);
        if (!manager) {
            row = row->nextSibling();
            continue;
        }
        if (data.parameter.isWritable())
            manager->showProjectValue(row);
        row = manager->nextItem(row);
    }
}

void ParameterTreeWidget::markModified()
{
    if (modified)
        *modified = true;
    Q_EMIT edited();
}

void ParameterTreeWidget::startEdit(const QModelIndex &index)
{
    if (!index.isValid() || index.column() != project_column)
        return;
    auto *row = dynamic_cast<ParameterTreeWidgetItem *>(itemFromIndex(index));
    if (!row)
        return;
    const ParameterTreeWidgetItem::Data data = row->itemData();
    const ModbusParameterAddress &record = data.parameter;
    if (!record.isWritable())
        return;

    // Only one editor at a time: one still open (its focus never left) is ended first.
    commitEdit();

    if (record.isBinary()) {
        const ProjectValue::project_value_t value = parameterMap.value(data.name).value;
        if (!value)
            return;
        row->setText(project_column, ItemManager::wordText(record, value->toggleBit(data.index)));
        markModified();
        return;
    }
    if (!hasTextForm(record))
        return;

    auto *line = new EnterReturnedQLineEdit;
    connect(line, &QLineEdit::editingFinished, this, &ParameterTreeWidget::finishEdit);
    editingRow = row;
    editor = line;
    setItemWidget(row, project_column, line);
    // Place the editor now, so it can take the focus and the user types straight into it.
    executeDelayedItemsLayout();
    updateEditorGeometries();
    line->setFocus();
}

void ParameterTreeWidget::finishEdit()
{
    // Only the open editor's first report counts: the one it gives again when it loses
    // the focus on its way out (or an editor already replaced) finds nothing to end.
    auto *source = qobject_cast<EnterReturnedQLineEdit *>(sender());
    if (source && source != editor)
        return;
    commitEdit();
}

void ParameterTreeWidget::commitEdit()
{
    if (!editor || !editingRow) {
        closeEditor();
        return;
    }
    ParameterTreeWidgetItem *row = editingRow;
    const QString text = editor->text();
    // Cleared before anything else can run, so a report arriving meanwhile changes nothing.
    editingRow = nullptr;

    const ParameterTreeWidgetItem::Data data = row->itemData();
    const ModbusParameterAddress &record = data.parameter;
    const ProjectValue::project_value_t value = parameterMap.value(data.name).value;
    int start = 0;
    int count = 0;
    editedWords(data, start, count);

    // Large enough for whatever the record converts and the row stores.
    std::vector<quint16> buffer(size_t(std::max({int(ModbusParameterAddress::MaxRowWords), record.rawWordCount(), count})),
                                0);
    try {
        record.fromText(text, buffer.data());
    } catch (const remote_io_utils::parser_exception &error) {
        if (log)
            log->addLog(tr("Update project value failed. Reason: %1. Target: %2, %3")
                            .arg(error.message, title(), row->text(0)));
        const std::vector<quint16> unchanged = ItemManager::projectWords(value, start, count, record.rawWordCount());
        row->setText(project_column, value ? record.toText(unchanged.data()) : QString());
        removeEditor(row);
        return;
    }

    if (!value) {
        // Nothing in the project to store into: the row keeps showing no value.
        row->setText(project_column, QString());
        removeEditor(row);
        return;
    }
    value->setWords(start, count, buffer.data());
    if (record.isNumber() && record.isOutOfRange(buffer[0]) && log)
        log->addLog(tr("Warning: The valid value should be between %1~%2. Target: %3, %4")
                        .arg(record.validLowerBound())
                        .arg(record.validUpperBound())
                        .arg(title(), row->text(0)));
    markModified();
    row->setText(project_column, record.toText(buffer.data()));
    removeEditor(row);
}

void ParameterTreeWidget::closeEditor()
{
    removeEditor(editingRow);
}

void ParameterTreeWidget::removeEditor(ParameterTreeWidgetItem *row)
{
    editingRow = nullptr;
    QPointer<EnterReturnedQLineEdit> line = editor;
    editor = nullptr;
    if (!line)
        return;
    // Its last report (the focus leaving as it goes) must not reach finishEdit.
    line->disconnect(this);
    if (row && itemWidget(row, project_column) == line)
        removeItemWidget(row, project_column);
    else
        line->deleteLater();
}

void ParameterTreeWidget::showMapping(const QModelIndex &index)
{
    if (index.column() != mapping_column || !coupler)
        return;
    auto *row = dynamic_cast<ParameterTreeWidgetItem *>(itemFromIndex(index));
    QTreeWidgetItem *parentRow = row ? row->QTreeWidgetItem::parent() : nullptr;
    if (!parentRow)
        return;
    const std::optional<ModbusAddressEntry> entry =
        findMappingEntry(ModbusAddressTable(coupler).entries(), parentRow->text(0), row->text(0),
                         row->itemData().parameter.DisplayName);
    if (entry)
        ModbusInfoDialog::showModbusInfo(*entry, row->text(mapping_column));
}

std::optional<ModbusAddressEntry> ParameterTreeWidget::findMappingEntry(const QList<ModbusAddressEntry> &entries,
                                                                         const QString &parentText,
                                                                         const QString &rowText,
                                                                         const QString &displayName)
{
    const QChar hash = QLatin1Char('#');
    for (const ModbusAddressEntry &entry : entries) {
        if (!parentText.contains(hash)) {
            if (entry.parameter.DisplayName == displayName)
                return entry;
            continue;
        }
        if (entry.label != parentText)
            continue;
        if (!rowText.contains(hash)) {
            if (entry.parameter.DisplayName == rowText)
                return entry;
            continue;
        }
        // "%1 #%2": the name before the blank, the channel after the "#".
        const int at = rowText.indexOf(hash);
        if (rowText.left(at).chopped(at > 0 ? 1 : 0) == entry.parameter.DisplayName
            && rowText.mid(at + 1) == QString::number(entry.channel))
            return entry;
    }
    return std::nullopt;
}

void ParameterTreeWidget::broadcastChange(const QString &name, int channel, const QMap<QString, QString> &attributes)
{
    for (const QString &parameter : parameterMap.names()) {
        const boost::shared_ptr<ItemManager> manager = managers.value(parameterMap.value(parameter).record.TextId);
        if (auto *listener = dynamic_cast<IOParameterItemManager *>(manager.get()))
            listener->listen(name, channel, attributes);
    }
}
