/*
 * Shows a module parameter that has one register per channel and handles the edits and resets made
 * on its rows. Selection boxes and Reset buttons carry a copy of the row data as a property, from
 * which value_change and reset_clicked learn the parameter and channel through sender(). Edits go
 * into the module's project value; a reset goes to the station and then asks the view for a fresh
 * read. Online words are matched to rows by position, starting at the first row.
 */
#include "ui/IOParameterItemManager.h"

#include "ui/ChannelParameterItemManager.h"
#include "model/ModbusAddressCollection.h"
#include "model/ParameterMap.h"
#include "ui/ParameterTreeWidget.h"
#include "comm/modbus/connection_exception.h"
#include "comm/dialogs/failure_reports.h"
#include "model/module_channels.h"
#include "model/parser_exception.h"
#include "model/remote_io_utils_convert.h"
#include "model/remote_io_utils_parse.h"
#include "comm/modbus/IOTransfer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

const char *const ResetText = "Reset";
const char *const UnknownText = "Unknown";

// Profile values and register words meet on their low 16 bits, so a choice of -1 matches
// the word 0xFFFF.
template <typename Map>
typename Map::const_iterator findWord(const Map &map, quint16 word)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (remote_io_utils::meets_word(it.key(), word))
            return it;
    return map.cend();
}

QLabel *resetLabel(QWidget *widget)
{
    // Null both for a row without a widget and for a reset widget that has no label yet;
    // showOnlineValue tells the two apart by asking for the widget again.
    return widget ? widget->findChild<QLabel *>() : nullptr;
}

} // namespace

IOParameterItemManager::IOParameterItemManager(ParameterTreeWidget *view, LogTableWidget *log)
    : ItemManager(view), log(log)
{
}

IOParameterItemManager::~IOParameterItemManager() = default;

// Leaves command untouched when it returns false. A ResetCommand of 100 gives 103 for channel 3,
// while 65535 on channel 1 adds up to 65536 and is refused.
bool IOParameterItemManager::resetCommandFor(const ModbusParameterAddress &record, int channel, quint16 &command)
{
    if (!record.hasResetCommand())
        return false;
    const qint32 commandRegister = ModbusAddressCollection::instance()->analogCommands.Address;
    if (commandRegister < 0 || commandRegister > 0xFFFF)
        return false;
    // Held in 64 bits, so that adding the channel cannot wrap before the range check.
    qint64 value = 0;
    try {
        value = remote_io_utils::parse_int(record.Attributes.value(QStringLiteral("ResetCommand")));
    } catch (const remote_io_utils::parser_exception &) {
        return false;
    }
    value += channel;
    if (value < 0 || value > 0xFFFF || channel < 0)
        return false;
    command = quint16(value);
    return true;
}

ProjectValue::project_value_t IOParameterItemManager::projectValue(const QString &name) const
{
    // Null without a module or when the module has no value of that name, so callers test it
    // before use.
    const BaseModule::base_module_t shown = module();
    return shown ? shown->projectValues().value(name) : ProjectValue::project_value_t();
}

void IOParameterItemManager::createItems(ParameterTreeWidgetItem *parent, const ParameterEntry &entry)
{
    for (int channel = 0; channel < entry.count; ++channel)
        addChannelRow(parent, module(), entry, channel);
    if (parent)
        parent->setExpanded(true);
}

void IOParameterItemManager::addChannelRow(ParameterTreeWidgetItem *parent, const BaseModule::base_module_t &,
                                           const ParameterEntry &entry, int channel)
{
    const ModbusParameterAddress &record = entry.record;
    auto *row = new ParameterTreeWidgetItem(parent);
    ParameterTreeWidgetItem::Data data;
    data.name = record.TextId;
    data.index = channel;
    data.count = 1;
    data.kind = PerChannelKind;
    data.parameter = record;
    row->setItemData(data);
    // listen finds the row of a channel by its position in this list, so rows have to be added in
    // channel order.
    rows.push_back(row);

    row->setText(0, QStringLiteral("%1 #%2").arg(profileText(record.DisplayName)).arg(channel));
    // Channels lie in consecutive registers: channel 3 of an entry at 0x1000 has the address
    // 0x1003.
    row->setText(1, remote_io_utils::to_hex4(quint32(entry.address + channel) & 0xFFFF));
    if (record.isWritable()) {
        if (record.isMenu())
            showMenu(row);
        else
            showProjectWord(row);
    }
    // The button starts without a label; showOnlineValue adds one at the first read that yields
    // text.
    quint16 command = 0;
    if (resetCommandFor(record, channel, command))
        view->setItemWidget(row, 2, makeResetWidget(row, QString()));
}

QPushButton *IOParameterItemManager::makeResetButton()
{
    auto *button = new QPushButton(QString::fromLatin1(ResetText));
    button->setStyleSheet(QStringLiteral("padding: 3px;"));
    return button;
}

int IOParameterItemManager::resetWidgetHeight()
{
    // Measured on a throwaway button from the same factory, so that text and padding match the
    // buttons in the rows. It has no parent, hence the owning pointer.
    const std::unique_ptr<QPushButton> button(makeResetButton());
    return button->sizeHint().height();
}

QWidget *IOParameterItemManager::makeResetWidget(ParameterTreeWidgetItem *row, const QString &label)
{
    auto *widget = new QWidget;
    auto *layout = new QHBoxLayout(widget);
    layout->setSpacing(4);
    layout->setAlignment(Qt::AlignLeft);
    layout->setContentsMargins(4, 0, 0, 0);
    if (!label.isEmpty())
        layout->addWidget(new QLabel(label));
    QPushButton *button = makeResetButton();
    // The click handler works from this copy and needs no access to the row.
    button->setProperty("data", QVariant::fromValue(row->itemData()));
    connect(button, &QPushButton::clicked, this, &IOParameterItemManager::reset_clicked);
    layout->addWidget(button);
    return widget;
}

void IOParameterItemManager::showProjectWord(ParameterTreeWidgetItem *row)
{
    const ParameterTreeWidgetItem::Data data = row->itemData();
    const ProjectValue::project_value_t value = projectValue(data.name);
    if (!value) {
        row->setText(3, QString());
        return;
    }
    // toText gets a bare pointer, so the buffer has the record's full raw length; the channel's
    // word goes first and the rest stays 0.
    std::vector<quint16> raw(size_t(data.parameter.rawWordCount()), 0);
    raw[0] = value->word(data.index);
    row->setText(3, data.parameter.toText(raw.data()));
}

void IOParameterItemManager::showMenu(ParameterTreeWidgetItem *row)
{
    const ParameterTreeWidgetItem::Data data = row->itemData();
    const ProjectValue::project_value_t value = projectValue(data.name);
    // The box is set up even without a project value and is then given word 0; value_change
    // ignores choices made in that state.
    const quint16 word = value ? value->word(data.index) : 0;
    ItemManager::showMenu(row, word, this, &IOParameterItemManager::value_change);
}

void IOParameterItemManager::showOnlineValue(ParameterTreeWidgetItem *first, const std::vector<quint16> &words)
{
    if (!first)
        return;
    const ModbusParameterAddress record = first->itemData().parameter;
    int start = 0;
    int count = 0;
    ChannelParameterItemManager::range(*this, record, start, count);
    const auto profile = ModbusAddressCollection::instance();
    std::vector<quint16> raw(size_t(record.rawWordCount()), 0);
    ParameterTreeWidgetItem *row = first;
    // Never past this manager's own rows, whatever the module's point count says.
    count = std::min(count, int(rows.size()));
    for (int i = 0; i < count && row; ++i, row = row->nextSibling()) {
        // When a read returned fewer words than there are rows, the remaining rows are shown as if
        // they had read 0.
        const quint16 word = size_t(i) < words.size() ? words[size_t(i)] : 0;
        if (record.isMenu()) {
            const ModbusAddressCollection::Menu menu =
                profile->menus.value(record.Attributes.value(QStringLiteral("MenuID")));
            // A word that matches no menu choice, or a MenuID absent from the profile, ends up as
            // Unknown, since value() then returns an empty menu.
            const auto choice = findWord(menu, word);
            row->setText(2, choice != menu.cend() ? profileText(choice->Description) : QString::fromLatin1(UnknownText));
            continue;
        }
        if (record.isValue()) {
            const monitor_address_coll::CodeList list =
                profile->monitorRegistry->codeLists.value(record.Attributes.value(QStringLiteral("ValueID")));
            const auto text = findWord(list, word);
            row->setText(2, text != list.cend() ? profileText(*text) : QString::fromLatin1(UnknownText));
            continue;
        }
        raw[0] = word;
        const QString text = record.toText(raw.data());
        QLabel *label = resetLabel(view->itemWidget(row, 2));
        if (label) {
            // The widget stays: its button may be the one whose click asked for this read.
            label->setText(text);
            label->setVisible(!text.isEmpty());
        } else if (QWidget *reset = view->itemWidget(row, 2)) {
            // First text for a row with a button: the label goes to index 0, left of the button,
            // where resetLabel finds it on later reads. An empty text adds nothing.
            auto *layout = qobject_cast<QHBoxLayout *>(reset->layout());
            if (layout && !text.isEmpty())
                layout->insertWidget(0, new QLabel(text));
        } else {
            row->setText(2, text);
        }
    }
}

void IOParameterItemManager::showProjectValue(ParameterTreeWidgetItem *first)
{
    if (!first)
        return;
    int start = 0;
    int count = 0;
    ChannelParameterItemManager::range(*this, first->itemData().parameter, start, count);
    ParameterTreeWidgetItem *row = first;
    // Never past this manager's own rows, whatever the module's point count says.
    count = std::min(count, int(rows.size()));
    for (int i = 0; i < count && row; ++i, row = row->nextSibling()) {
        if (row->itemData().parameter.isMenu())
            showMenu(row);
        else
            showProjectWord(row);
    }
}

ParameterTreeWidgetItem *IOParameterItemManager::nextItem(ParameterTreeWidgetItem *first)
{
    return ChannelParameterItemManager::skipChannelRows(*this, first);
}

void IOParameterItemManager::value_change(int index)
{
    // Works only as a slot of a box, since the box's property tells which parameter and channel
    // changed. Index -1 means that nothing is selected.
    auto *box = qobject_cast<menu_t *>(sender());
    if (!box || index < 0)
        return;
    const ParameterTreeWidgetItem::Data data = box->property("data").value<ParameterTreeWidgetItem::Data>();
    const ProjectValue::project_value_t value = projectValue(data.name);
    if (!value)
        return;
    const qint64 chosen = box->itemData(index).toLongLong();
    // The choice's key is cut to 16 bits, so -1 is stored as 0xFFFF.
    value->setWord(data.index, quint16(chosen));
    if (view)
        view->markModified();
    if (!data.parameter.isBroadcast() || !view)
        return;
    // The word is stored before the broadcast, and the attributes of the chosen entry travel with
    // it; listen looks in them for its reset key.
    const ModbusAddressCollection::Menu menu = ModbusAddressCollection::instance()->menus.value(
        data.parameter.Attributes.value(QStringLiteral("MenuID")));
    view->broadcastChange(data.name, data.index, menu.value(qint32(chosen)).attributes);
}

void IOParameterItemManager::listen(const QString &name, int channel, const QMap<QString, QString> &attributes)
{
    if (channel < 0 || size_t(channel) >= rows.size())
        return;
    ParameterTreeWidgetItem *row = rows[size_t(channel)];
    const ParameterTreeWidgetItem::Data data = row->itemData();
    const ModbusParameterAddress &record = data.parameter;
    const QString key = record.listenResetKey();
    // A row reacts if its record names the changed parameter as the one it listens to and the
    // choice carries the record's reset key; otherwise its value stays.
    if (record.listenParameter() != name || key.isEmpty() || !attributes.contains(key))
        return;
    bool ok = false;
    // Signed decimal: "-1" becomes 0xFFFF, and text that is not a number or lies outside the
    // 16-bit range resets to 0.
    const qint16 reset = attributes.value(key).trimmed().toShort(&ok, 10);
    const ProjectValue::project_value_t value = projectValue(data.name);
    if (!value)
        return;
    value->setWord(data.index, quint16(ok ? reset : 0));
    showProjectWord(row);
    if (view)
        view->markModified();
}

void IOParameterItemManager::reset_clicked()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    sendReset(button->property("data").value<ParameterTreeWidgetItem::Data>());
}

void IOParameterItemManager::sendReset(const ParameterTreeWidgetItem::Data &data)
{
    const NetworkAdapter::network_adapter_t adapter = coupler();
    const BaseModule::base_module_t shown = module();
    quint16 command = 0;
    // The command is worked out again from the copied data, with the same checks that decided
    // whether the row got a button.
    if (!adapter || !shown || !view || !resetCommandFor(data.parameter, data.index, command))
        return;
    try {
        if (!IOTransfer::sendChannelReset(*adapter, shown, command))
            return;
    } catch (const connection_exception &) {
        remote_io_utils::report_connection_failure(view, adapter, log, false);
        return;
    }
    // The re-read may rebuild the view, and with it this manager and the button whose
    // click is still being delivered: it runs once the click has returned.
    QPointer<ParameterTreeWidget> target(view);
    // The view is the timer's context and the lambda holds a guarded pointer to it, not this
    // manager, which may be gone by the time it runs.
    QTimer::singleShot(0, target, [target] {
        if (target)
            Q_EMIT target->upload(false);
    });
}
