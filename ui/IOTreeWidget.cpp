/*
 * Shows a coupler's modules or one module's points as rows under a title row, with values read
 * from the station in column 2 and project outputs in column 3, and lets the user edit the latter.
 * The index and type stored in a row link it back to the model and select its format. An edit
 * either flips a bit at once or opens a line editor, whose finish slot takes the text through
 * takeEditor, checks it, writes the model and calls setModified. The motion tables serve building,
 * display and editing alike.
 */
#include "ui/IOTreeWidget.h"

#include "model/AnalogModule.h"
#include "ui/DeviceTreeWidgetItem.h"
#include "model/DigitalModule.h"
#include "base/EnterReturnedQLineEdit.h"
#include "comm/modbus/IOTransfer.h"
#include "ui/IOTreeWidgetItem.h"
#include "base/LogTableWidget.h"
#include "model/MotionModule.h"
#include "model/remote_io_utils_convert.h"

#include <QBrush>
#include <QColor>

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Built-in terminals of Kesto-R and Kesto-P wire at most 12 input points.
constexpr int BuiltInInputRows = 12;
// Bounds the word numbers in the tables below: a 32-bit row reads its word and the next, and the
// last of them starts at word 10.
constexpr int MotionWords = 16;

// Where a motion row's value lies in the sixteen-word block and how it is shown.
enum class MotionFormat { HighByte, LowByte, Signed16, Unsigned32 };

struct MotionRow
{
    const char *label; // "%1" is the axis; rows without it are not numbered
    int word;
    MotionFormat format;
};

// The order is binding: a row stores its position here as its index, and onlineText looks the
// entry up by it. Byte rows share a word, and a 32-bit entry takes two, which is why the word
// after 2 is 4.
const std::array<MotionRow, 14> motionInputRows = {{
    {"Axis %1 DI byte 0", 0, MotionFormat::HighByte},
    {"Axis %1 Mode of operation display", 0, MotionFormat::LowByte},
    {"Axis %1 StatusWord", 1, MotionFormat::Signed16},
    {"Axis %1 Position actual value", 2, MotionFormat::Unsigned32},
    {"Axis %1 Velocity actual value", 4, MotionFormat::Unsigned32},
    {"Axis %1 Position demand internal value", 6, MotionFormat::Unsigned32},
    {"Axis %1 DO status byte 0", 8, MotionFormat::HighByte},
    {"Axis %1 Capture status byte 0", 8, MotionFormat::LowByte},
    {"Axis %1 Error code", 9, MotionFormat::Signed16},
    {"Axis %1 2nd additional position actual value", 10, MotionFormat::Unsigned32},
    {"Reserved", 12, MotionFormat::Signed16},
    {"Reserved", 13, MotionFormat::Signed16},
    {"Reserved", 14, MotionFormat::Signed16},
    {"Reserved", 15, MotionFormat::Signed16},
}};

// Output counterpart, also used by motion_finishEdit to place a typed number, so an entry's word
// and format decide which bits an edit changes.
const std::array<MotionRow, 12> motionOutputRows = {{
    {"Axis %1 DO byte 0", 0, MotionFormat::HighByte},
    {"Axis %1 Mode of operation", 0, MotionFormat::LowByte},
    {"Axis %1 Controlword", 1, MotionFormat::Signed16},
    {"Axis %1 Target velocity", 2, MotionFormat::Unsigned32},
    {"Axis %1 Target position", 4, MotionFormat::Unsigned32},
    {"Axis %1 Profile velocity", 6, MotionFormat::Unsigned32},
    {"Axis %1 Profile acceleration", 8, MotionFormat::Unsigned32},
    {"Axis %1 Profile deceleration", 10, MotionFormat::Unsigned32},
    {"Reserved", 12, MotionFormat::Signed16},
    {"Reserved", 13, MotionFormat::Signed16},
    {"Reserved", 14, MotionFormat::Signed16},
    {"Reserved", 15, MotionFormat::Signed16},
}};

QString motionLabel(const MotionRow &row, int axis)
{
    // Calling arg() on a text without a marker would only produce a runtime warning, so the
    // reserved rows go through unchanged.
    const QString label = QString::fromLatin1(row.label);
    return label.contains(QLatin1String("%1")) ? label.arg(axis) : label;
}

// `words` holds at least MotionWords words.
QString motionText(const MotionRow &row, const quint16 *words)
{
    const quint16 word = words[row.word];
    // With the word 0x1203 the high byte shows 18 and the low byte 3; 0xFFFF as a signed word
    // shows -1. A 32-bit value has its low word first: 0x0001 followed by 0x0002 shows 131073.
    switch (row.format) {
    case MotionFormat::HighByte:
        return QString::number(word >> 8);
    case MotionFormat::LowByte:
        return QString::number(word & 0xFF);
    case MotionFormat::Signed16:
        return QString::number(qint16(word));
    case MotionFormat::Unsigned32:
        return QString::number(quint32(word) | quint32(words[row.word + 1]) << 16);
    }
    return QString();
}

std::array<quint16, MotionWords> motionBlock(const std::vector<quint16> &words)
{
    // Zero-filled, then overlaid with what was read: after 10 words, words 10 to 15 stay 0, and a
    // longer read is cut at sixteen. This gives motionText the length it needs.
    std::array<quint16, MotionWords> block{};
    std::copy_n(words.begin(), std::min(words.size(), block.size()), block.begin());
    return block;
}

// Bytes a module's digital points fill in a hexadecimal text: a module with fewer than
// eight points still takes one.
int byteCount(int points)
{
    // Rounds up: 12 points take 2 bytes. The upper limit of 4 matches the 32 bits a digital value
    // holds.
    return qBound(1, (points + 7) / 8, 4);
}

quint32 pointMask(int points)
{
    // Four points give 0xF. Shifting a 32-bit number by 32 is undefined in C++, hence the separate
    // case for full width.
    return points >= 32 ? std::numeric_limits<quint32>::max() : (quint32(1) << points) - 1;
}

// The coupler view's type of a module row and its text: the first family in which the
// module has points.
qint32 couplerRowType(const BaseModule &module, QString &text)
{
    struct Family
    {
        bool inputs;
        bool outputs;
        qint32 types[3]; // inputs and outputs, inputs, outputs
        const char *texts[3];
    };
    // The order is the priority: a module with both motion and digital points is listed as a pulse
    // module, and digital points come before words.
    const Family families[] = {
        {module.hasMotionInputs(), module.hasMotionOutputs(),
         {IOTreeWidgetItem::PulseInputOutput, IOTreeWidgetItem::PulseInput, IOTreeWidgetItem::PulseOutput},
         {"Pulse I / O", "Pulse I", "Pulse O"}},
        {module.hasDigitalInputs(), module.hasDigitalOutputs(),
         {IOTreeWidgetItem::DIDO, IOTreeWidgetItem::DI, IOTreeWidgetItem::DO},
         {"DI / DO", "DI", "DO"}},
        {module.hasWordInputs(), module.hasWordOutputs(),
         {IOTreeWidgetItem::AIAO, IOTreeWidgetItem::AI, IOTreeWidgetItem::AO},
         {"AI / AO", "AI", "AO"}},
    };
    for (const Family &family : families) {
        // 0, 1 and 2 pick from types and texts in the order given above; -1 moves on to the next
        // family.
        const int choice = family.inputs && family.outputs ? 0 : family.inputs ? 1 : family.outputs ? 2 : -1;
        if (choice >= 0) {
            text = QString::fromLatin1(family.texts[choice]);
            return family.types[choice];
        }
    }
    text.clear();
    return IOTreeWidgetItem::NoPoints;
}

// Column 2 of a module-view row after a read: a point as "1"/"0", a channel as a signed
// number, a motion row as its word table says; null when the read did not reach it.
QString onlineText(const IOTreeWidgetItem::Data &data, const IOTransfer::ModuleImage &image)
{
    // A negative index is raised to 0 first, as it would turn into a huge number in the unsigned
    // type.
    const size_t index = size_t(std::max(data.index, 0));
    switch (data.type) {
    case IOTreeWidgetItem::DI:
    case IOTreeWidgetItem::DO: {
        const std::vector<uint8_t> &bits = data.type == IOTreeWidgetItem::DO ? image.outputBits : image.inputBits;
        return index < bits.size() ? QString::number(bits[index] ? 1 : 0) : QString();
    }
    case IOTreeWidgetItem::AI:
    case IOTreeWidgetItem::AO: {
        const std::vector<quint16> &words = data.type == IOTreeWidgetItem::AO ? image.outputWords : image.inputWords;
        return index < words.size() ? QString::number(qint16(words[index])) : QString();
    }
    case IOTreeWidgetItem::PulseInput:
        return index < motionInputRows.size() ? motionText(motionInputRows[index], motionBlock(image.inputWords).data())
                                              : QString();
    case IOTreeWidgetItem::PulseOutput:
        return index < motionOutputRows.size()
                   ? motionText(motionOutputRows[index], motionBlock(image.outputWords).data())
                   : QString();
    default:
        return QString();
    }
}

// Marks column 3 of input rows, which have no project value to show or edit.
const QColor noProjectValue(Qt::lightGray);

} // namespace

IOTreeWidget::IOTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    setColumnWidth(0, 200);
}

IOTreeWidget::~IOTreeWidget() = default;

void IOTreeWidget::setContext(bool *modified, LogTableWidget *log)
{
    // Both pointers are borrowed and may be null; setModified and log check before using them, and
    // they have to stay valid as long as the view uses them.
    this->modified = modified;
    logTable = log;
}

void IOTreeWidget::setCurrent(const NetworkAdapter::network_adapter_t &coupler, const BaseModule::base_module_t &module,
                              const ModuleList::module_list_t &catalog)
{
    // Just swaps the models; the rows stay until clear and a show call. clear commits a typed
    // value into the current coupler or module, so it belongs before this call: afterwards the
    // text would go to the new one.
    this->coupler = coupler;
    this->module = module;
    moduleCatalog = catalog;
}

QString IOTreeWidget::title() const
{
    return topLevelItemCount() > 0 ? topLevelItem(0)->text(0) : QString();
}

void IOTreeWidget::clear()
{
    // A typed value belongs to the row shown so far; an editor left empty just closes.
    if (editor && !editor->text().isEmpty())
        commitEdit();
    // Cuts the connection before the tree destroys the editor, so a late editingFinished cannot
    // reach a finish slot.
    if (editor)
        editor->disconnect(this);
    editingRow = nullptr;
    editor = nullptr;
    QTreeWidget::clear();
}

QTreeWidgetItem *IOTreeWidget::addTitleRow(const QString &title)
{
    auto *top = new QTreeWidgetItem;
    top->setText(0, title);
    addTopLevelItem(top);
    return top;
}

IOTreeWidgetItem *IOTreeWidget::addRow(QTreeWidgetItem *parent, const QString &name, const QString &type,
                                       qint32 index, qint32 rowType)
{
    auto *row = new IOTreeWidgetItem(parent);
    row->setText(0, name);
    row->setText(1, type);
    row->setItemData({index, rowType});
    return row;
}

void IOTreeWidget::showCoupler()
{
    if (!coupler)
        return;
    QTreeWidgetItem *top = addTitleRow(coupler->displayName());
    for (size_t i = 0; i < coupler->modules.size(); ++i) {
        const BaseModule::base_module_t &item = coupler->modules[i];
        QString type;
        const qint32 rowType = couplerRowType(*item, type);
        // The index is the module's position in the coupler; moduleRow and io_finishEdit rely on
        // it.
        IOTreeWidgetItem *row = addRow(top, item->label(int(i)), type, qint32(i), rowType);
        // The project column stays empty for a module without digital outputs. Twelve outputs show
        // as two bytes.
        if (const DigitalModule *values = item->hasDigitalOutputs() ? IOTransfer::asDigital(item) : nullptr)
            row->setText(3, remote_io_utils::to_hex(values->projectOutputs(), byteCount(item->outputCount())));
    }
    top->setExpanded(true);
}

void IOTreeWidget::showModule(const QString &title)
{
    if (!module)
        return;
    // The title row comes first, since the helpers below hang their rows under top-level item 0.
    // They append, so earlier content must have been cleared.
    QTreeWidgetItem *top = addTitleRow(title);
    if (module->isDigital())
        showDigitalModule();
    else if (module->isMotion())
        showMotionModule();
    else
        showAnalogModule();
    top->setExpanded(true);
}

void IOTreeWidget::showDigitalModule()
{
    QTreeWidgetItem *top = topLevelItem(0);
    const bool fewerInputs = module->isBuiltIn() && coupler && coupler->hasBuiltInModules();
    for (int n = 0; n < module->inputCount(); ++n) {
        IOTreeWidgetItem *row = addRow(top, QStringLiteral("Digital Input #%1").arg(n), QStringLiteral("DI"), n,
                                       IOTreeWidgetItem::DI);
        row->setBackground(3, noProjectValue);
        // Surplus inputs are hidden, not left out: with 16 points, #0 to #11 are visible and #12
        // to #15 hidden, and row indexes still follow the points.
        row->setHidden(fewerInputs && n >= BuiltInInputRows);
    }
    for (int n = 0; n < module->outputCount(); ++n)
        addRow(top, QStringLiteral("Digital Output #%1").arg(n), QStringLiteral("DO"), n, IOTreeWidgetItem::DO);
    showModuleProjectOutputs();
}

void IOTreeWidget::showAnalogModule()
{
    QTreeWidgetItem *top = topLevelItem(0);
    for (int n = 0; n < module->inputCount(); ++n) {
        IOTreeWidgetItem *row = addRow(top, QStringLiteral("Analog Input #%1").arg(n), QStringLiteral("AI"), n,
                                       IOTreeWidgetItem::AI);
        row->setBackground(3, noProjectValue);
    }
    for (int n = 0; n < IOTransfer::outputWidth(*module); ++n)
        addRow(top, QStringLiteral("Analog Output #%1").arg(n), QStringLiteral("AO"), n, IOTreeWidgetItem::AO);
    showModuleProjectOutputs();
}

void IOTreeWidget::showMotionModule()
{
    QTreeWidgetItem *top = topLevelItem(0);
    const int axis = coupler ? coupler->axisIndex(module) : 0;
    // The point counts just decide whether a direction is shown; if so, its whole table is listed,
    // reserved words included.
    if (module->inputCount() > 0) {
        for (int n = 0; n < int(motionInputRows.size()); ++n) {
            IOTreeWidgetItem *row = addRow(top, motionLabel(motionInputRows[size_t(n)], axis),
                                           QStringLiteral("Pulse Input"), n, IOTreeWidgetItem::PulseInput);
            row->setBackground(3, noProjectValue);
        }
    }
    if (module->outputCount() > 0) {
        for (int n = 0; n < int(motionOutputRows.size()); ++n)
            addRow(top, motionLabel(motionOutputRows[size_t(n)], axis), QStringLiteral("Pulse Output"), n,
                   IOTreeWidgetItem::PulseOutput);
    }
    showModuleProjectOutputs();
}

// Column 3 of the output rows from the module's project outputs.
void IOTreeWidget::showModuleProjectOutputs()
{
    for (IOTreeWidgetItem *row : rows()) {
        const IOTreeWidgetItem::Data data = row->itemData();
        if (IOTreeWidgetItem::isDigitalOutput(data.type)) {
            // The test for 32 comes before the shift, which would be undefined from 32 on. With
            // outputs 0x5, rows 0 and 2 show 1 and row 1 shows 0.
            if (const DigitalModule *values = IOTransfer::asDigital(module))
                row->setText(3, data.index < 32 && (values->projectOutputs() >> data.index) & 1u ? QStringLiteral("1")
                                                                                              : QStringLiteral("0"));
        } else if (IOTreeWidgetItem::isAnalogOutput(data.type)) {
            if (const AnalogModule *values = IOTransfer::asAnalog(module))
                row->setText(3, QString::number(qint16(values->projectOutput(data.index))));
        } else if (IOTreeWidgetItem::isMotionOutput(data.type)) {
            const MotionModule *values = IOTransfer::asMotion(module);
            if (values && data.index >= 0 && data.index < int(motionOutputRows.size()))
                row->setText(3, motionText(motionOutputRows[size_t(data.index)], values->projectOutputs().data()));
        }
    }
}

QList<IOTreeWidgetItem *> IOTreeWidget::rows() const
{
    QList<IOTreeWidgetItem *> result;
    QTreeWidgetItem *top = topLevelItemCount() > 0 ? topLevelItem(0) : nullptr;
    for (int i = 0; top && i < top->childCount(); ++i)
        if (auto *row = dynamic_cast<IOTreeWidgetItem *>(top->child(i)))
            result << row;
    return result;
}

IOTreeWidgetItem *IOTreeWidget::moduleRow(qint32 index) const
{
    // Fits the coupler view, where each index occurs once. In a module view inputs and outputs
    // both count from 0, and the first match could be an input.
    for (IOTreeWidgetItem *row : rows())
        if (row->itemData().index == index)
            return row;
    return nullptr;
}

IOTreeWidgetItem *IOTreeWidget::rowAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.column() != 3)
        return nullptr;
    return dynamic_cast<IOTreeWidgetItem *>(itemFromIndex(index));
}

IOTreeWidgetItem *IOTreeWidget::editingItem() const
{
    return editingRow.data();
}

// ---- editing ----

void IOTreeWidget::editCouplerRow(const QModelIndex &index)
{
    IOTreeWidgetItem *row = rowAt(index);
    if (row && row->isDigitalOutput())
        openEditor(row, &IOTreeWidget::io_finishEdit);
}

void IOTreeWidget::editModuleRow(const QModelIndex &index)
{
    IOTreeWidgetItem *row = rowAt(index);
    if (!row || !module)
        return;
    const IOTreeWidgetItem::Data data = row->itemData();
    if (row->isDigitalOutput()) {
        DigitalModule *values = IOTransfer::asDigital(module);
        if (!values || data.index < 0 || data.index >= 32)
            return;
        // toggle_bit works on 16-bit words, so the value is split with the low half first,
        // 0x00010002 into 0x0002 and 0x0001, and joined again below.
        quint16 words[2] = {quint16(values->projectOutputs()), quint16(values->projectOutputs() >> 16)};
        const quint16 bit = remote_io_utils::toggle_bit(words, data.index);
        values->setProjectOutputs(quint32(words[0]) | quint32(words[1]) << 16);
        row->setText(3, QString::number(bit));
        setModified();
    } else if (row->isAnalogOutput()) {
        openEditor(row, &IOTreeWidget::analog_finishEdit);
    } else if (row->isMotionOutput()) {
        openEditor(row, &IOTreeWidget::motion_finishEdit);
    }
}

void IOTreeWidget::openEditor(IOTreeWidgetItem *row, void (IOTreeWidget::*finish)())
{
    // Only one editor at a time: a second double-click ends the first edit.
    commitEdit();
    auto *line = new EnterReturnedQLineEdit;
    connect(line, &QLineEdit::editingFinished, this, finish);
    // Set before the editor is placed and focused, because takeEditor accepts a signal only from
    // the editor noted here.
    editingRow = row;
    editor = line;
    setItemWidget(row, 3, line);
    line->setFocus();
}

void IOTreeWidget::commitEdit()
{
    // The direct call finishes before this returns, so a caller finds the typed value either in
    // the project or rejected. Without an open editor nothing happens.
    if (!editor || !editingRow)
        return;
    // The finish slots read the sender; call them as the editor would.
    QMetaObject::invokeMethod(editor, "editingFinished", Qt::DirectConnection);
}

bool IOTreeWidget::takeEditor(QString &text, IOTreeWidgetItem *&row)
{
    auto *line = qobject_cast<EnterReturnedQLineEdit *>(sender());
    // editingFinished can come twice, on Enter and again on loss of focus. Clearing both pointers
    // before the widget is removed makes the second call fail here, so a value is taken once.
    if (!line || line != editor || !editingRow)
        return false;
    text = line->text();
    row = editingRow;
    editingRow = nullptr;
    editor = nullptr;
    line->disconnect(this);
    // The view deletes the editor later, after the signal that called us has returned.
    removeItemWidget(row, 3);
    return true;
}

void IOTreeWidget::io_finishEdit()
{
    QString text;
    IOTreeWidgetItem *row = nullptr;
    if (!takeEditor(text, row) || !coupler)
        return;
    const int index = row->itemData().index;
    if (index < 0 || size_t(index) >= coupler->modules.size())
        return;
    const BaseModule::base_module_t &target = coupler->modules[size_t(index)];
    DigitalModule *values = IOTransfer::asDigital(target);
    if (!values)
        return;
    const int bytes = byteCount(target->outputCount());
    bool ok = false;
    // With an output width of 4, A is accepted and 1F refused, as 0x1F has bit 4 outside the mask
    // 0xF.
    const quint32 number = text.trimmed().toUInt(&ok, 16);
    // A value with more bits than the module has outputs would be written to the points
    // of the modules after it.
    if (!ok || (number & ~pointMask(IOTransfer::outputWidth(*target))) != 0) {
        log(tr("Update project value failed. Invalid item: %1. Must be HEX format and length %2")
                .arg(target->label(index))
                .arg(2 * bytes));
        // Puts the stored value back; the project has not changed, so it is not marked modified.
        row->setText(3, remote_io_utils::to_hex(values->projectOutputs(), bytes));
        return;
    }
    values->setProjectOutputs(number);
    row->setText(3, remote_io_utils::to_hex(number, bytes));
    setModified();
}

void IOTreeWidget::analog_finishEdit()
{
    QString text;
    IOTreeWidgetItem *row = nullptr;
    if (!takeEditor(text, row))
        return;
    // The editor is already closed at this point, so a module that is not analog simply ends the
    // edit.
    AnalogModule *values = IOTransfer::asAnalog(module);
    if (!values)
        return;
    const int index = row->itemData().index;
    bool ok = false;
    // toShort fails outside -32768 to 32767, so the cast below keeps the bit pattern: -1 is stored
    // as 0xFFFF.
    const qint16 number = text.trimmed().toShort(&ok, 10);
    if (!ok) {
        log(tr("Update project value failed. Invalid item: %1. Must be DEC format and value is between "
               "-32768~32767")
                .arg(module->userName()));
        row->setText(3, QString::number(qint16(values->projectOutput(index))));
        return;
    }
    values->setProjectOutput(index, quint16(number));
    row->setText(3, QString::number(number));
    setModified();
}

void IOTreeWidget::motion_finishEdit()
{
    QString text;
    IOTreeWidgetItem *row = nullptr;
    if (!takeEditor(text, row))
        return;
    MotionModule *values = IOTransfer::asMotion(module);
    const int index = row->itemData().index;
    if (!values || index < 0 || index >= int(motionOutputRows.size()))
        return;
    const MotionRow &layout = motionOutputRows[size_t(index)];
    const QString typed = text.trimmed();
    bool ok = false;
    quint32 number = 0;
    // This pass only parses and checks; the project words are touched after the test of ok, so
    // refused text changes none of them.
    switch (layout.format) {
    case MotionFormat::HighByte:
    case MotionFormat::LowByte: {
        // A byte row holds 0 to 255; a larger number would spill into its neighbour's byte.
        const uint byte = typed.toUInt(&ok, 10);
        ok = ok && byte <= 0xFF;
        number = byte;
        break;
    }
    case MotionFormat::Signed16:
        // Goes through quint16 so that -1 becomes 65535 and not a number with its upper half set.
        number = quint16(typed.toShort(&ok, 10));
        break;
    case MotionFormat::Unsigned32:
        number = typed.toUInt(&ok, 10);
        break;
    }
    auto &words = values->projectOutputs();
    if (!ok) {
        log(tr("Update project value failed. Invalid item: %1.").arg(module->userName()));
        row->setText(3, motionText(layout, words.data()));
        return;
    }
    quint16 &word = words[size_t(layout.word)];
    // Bytes are merged so that the other half survives: 255 as the high byte of 0x1203 gives
    // 0xFF03. A 32-bit number is split low word first: 131073 becomes 0x0001 and 0x0002.
    switch (layout.format) {
    case MotionFormat::HighByte:
        word = quint16((word & 0x00FF) | (number & 0xFF) << 8);
        break;
    case MotionFormat::LowByte:
        word = quint16((word & 0xFF00) | (number & 0xFF));
        break;
    case MotionFormat::Signed16:
        word = quint16(number);
        break;
    case MotionFormat::Unsigned32:
        word = quint16(number & 0xFFFF);
        words[size_t(layout.word + 1)] = quint16(number >> 16);
        break;
    }
    // Rendered from the stored words, so 007 comes back as 7.
    row->setText(3, motionText(layout, words.data()));
    setModified();
}

void IOTreeWidget::setModified()
{
    // The flag is set before the signal, so a connected slot already sees it.
    if (modified)
        *modified = true;
    Q_EMIT edited();
}

void IOTreeWidget::log(const QString &text) const
{
    if (logTable)
        logTable->addLog(text);
}

// ---- online values ----

void IOTreeWidget::showCouplerImage(const NetworkAdapter::network_adapter_t &coupler,
                                    const std::vector<IOTransfer::DigitalState> &states)
{
    // Emptied first, so a module missing from the states shows nothing rather than an older value.
    for (IOTreeWidgetItem *row : rows())
        row->setText(2, QString());
    for (const IOTransfer::DigitalState &state : states) {
        if (!coupler || state.index < 0 || size_t(state.index) >= coupler->modules.size())
            continue;
        const BaseModule &read = *coupler->modules[size_t(state.index)];
        IOTreeWidgetItem *row = moduleRow(state.index);
        if (!row)
            continue;
        const QString inputs = remote_io_utils::to_hex(state.inputs, byteCount(read.inputCount()));
        const QString outputs = remote_io_utils::to_hex(state.outputs, byteCount(read.outputCount()));
        // Inputs come first; a module with points in one direction shows that half alone, one
        // without points stays empty.
        if (read.inputCount() > 0 && read.outputCount() > 0)
            row->setText(2, QStringLiteral("%1 / %2").arg(inputs, outputs));
        else if (read.inputCount() > 0)
            row->setText(2, inputs);
        else if (read.outputCount() > 0)
            row->setText(2, outputs);
    }
}

void IOTreeWidget::showModuleImage(const IOTransfer::ModuleImage &image)
{
    for (IOTreeWidgetItem *row : rows()) {
        // Unlike in the coupler view, a row the read did not reach keeps its former text.
        const QString text = onlineText(row->itemData(), image);
        if (!text.isNull())
            row->setText(2, text);
    }
}

void IOTreeWidget::uploadCouplerOutputs()
{
    if (!coupler)
        return;
    // An open edit is finished first; committed later it would overwrite the outputs taken over
    // here.
    commitEdit();
    for (size_t i = 0; i < coupler->modules.size(); ++i) {
        const BaseModule::base_module_t &item = coupler->modules[i];
        if (!item->hasDigitalOutputs())
            continue;
        IOTransfer::takeOnlineOutputs(item);
        const DigitalModule *values = IOTransfer::asDigital(item);
        IOTreeWidgetItem *row = moduleRow(qint32(i));
        if (!values || !row)
            continue;
        // Zero-padded to two digits per byte: 12 outputs with the value 0xA5 show 0x00a5.
        row->setText(3, QStringLiteral("0x%1").arg(values->projectOutputs(), 2 * byteCount(item->outputCount()), 16,
                                                   QLatin1Char('0')));
    }
    if (!coupler->modules.empty())
        setModified();
}

void IOTreeWidget::uploadModuleOutputs()
{
    if (!module)
        return;
    commitEdit();
    // False leaves the rows and the modified flag as the commit left them.
    if (!IOTransfer::takeOnlineOutputs(module))
        return;
    showModuleProjectOutputs();
    setModified();
}
