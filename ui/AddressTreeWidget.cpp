/*
 * Works out the Modbus address of each I/O point and word of a coupler and lists them as tree
 * rows. showAddresses() goes through the modules in slot order with one running counter per block
 * of the process image, so a module's addresses depend on all modules before it. ModuleRows groups
 * a module's rows under its first one. When a single module is asked for, the others are still
 * counted and added but then hidden.
 */
#include "ui/AddressTreeWidget.h"

namespace {

// Where the process image lies: digital points packed into input registers from 800 and
// holding registers from 864, analog words from 0 (inputs) and 256 (outputs), motion words
// from 40000 and 40500.
constexpr int DigitalInputWords = 800;
constexpr int DigitalOutputWords = 864;
constexpr int AnalogOutputWords = 256;
constexpr int MotionInputWords = 40000;
constexpr int MotionOutputWords = 40500;
// A built-in terminal shows only its first twelve input points.
constexpr int BuiltInShownInputs = 12;

// The values are used as column indices, so their order must be that of the view's columns.
enum Column { ModelColumn, ChannelColumn, InputWordColumn, InputBitColumn, OutputWordColumn, OutputBitColumn };

QString wordText(int word, int bit)
{
    // Both parts are hexadecimal: word 801, bit 2 gives "0x0321/02".
    return QStringLiteral("0x%1/%2").arg(word, 4, 16, QLatin1Char('0')).arg(bit, 2, 16, QLatin1Char('0'));
}

QString bitText(int bit)
{
    return QStringLiteral("0x%1").arg(bit, 4, 16, QLatin1Char('0'));
}

// The next address of each block of the process image, over the modules so far.
struct Counters
{
    // The digital counters count points, the other four count whole words.
    int digitalInputs = 0;
    int digitalOutputs = 0;
    int analogInputs = 0;
    int analogOutputs = 0;
    int motionInputs = 0;
    int motionOutputs = 0;
};

// The rows of one module: the first row holds the module's label, every further row
// becomes its child.
class ModuleRows
{
public:
    explicit ModuleRows(QTreeWidget *view) : view(view) {}

    QTreeWidgetItem *add(int channel)
    {
        // A parent in the constructor puts the row into the tree at once. A module with 4 inputs
        // and 2 outputs gets one top row and five children, and its output rows start again at
        // channel 0.
        QTreeWidgetItem *row = first ? new QTreeWidgetItem(first) : new QTreeWidgetItem(view);
        if (!first)
            first = row;
        row->setText(ChannelColumn, QString::number(channel));
        return row;
    }
    QTreeWidgetItem *firstRow() const { return first; }

private:
    QTreeWidget *view;
    QTreeWidgetItem *first = nullptr;
};

} // namespace

AddressTreeWidget::AddressTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnWidth(0, 250);
}

void AddressTreeWidget::showAddresses(const NetworkAdapter::network_adapter_t &coupler,
                                      const BaseModule::base_module_t &module)
{
    if (!coupler)
        return;
    // The coupler gets a top-level row of its own, and the module rows follow it as siblings, not
    // as children.
    if (!module)
        (new QTreeWidgetItem(this))->setText(ModelColumn, coupler->displayName());

    Counters next;
    for (int index = 0; index < int(coupler->modules.size()); ++index) {
        const BaseModule::base_module_t &current = coupler->modules[index];
        const bool hideUpperInputs = current->isBuiltIn() && coupler->hasBuiltInModules();
        ModuleRows rows(this);
        if (current->isDigital()) {
            // The counter moves in the loop header, so a point skipped by `continue` still takes
            // its address: after a built-in module with 16 inputs, of which 12 are shown, the next
            // input is number 16.
            for (int j = 0; j < current->inputCount(); ++j, ++next.digitalInputs) {
                if (hideUpperInputs && j >= BuiltInShownInputs)
                    continue;
                QTreeWidgetItem *row = rows.add(j);
                const int b = next.digitalInputs;
                // Sixteen points share a word: input 18 lies in word 800 + 1 at bit 2, shown as
                // "0x0321/02", while its bit address is "0x0012".
                row->setText(InputWordColumn, wordText(DigitalInputWords + b / 16, b % 16));
                row->setText(InputBitColumn, bitText(b));
            }
            for (int j = 0; j < current->outputCount(); ++j, ++next.digitalOutputs) {
                QTreeWidgetItem *row = rows.add(j);
                const int b = next.digitalOutputs;
                row->setText(OutputWordColumn, wordText(DigitalOutputWords + b / 16, b % 16));
                row->setText(OutputBitColumn, bitText(b));
            }
        } else if (current->isMotion()) {
            // A motion channel fills a whole word, so the bit part stays 0: the first input reads
            // "0x9c40/00".
            for (int j = 0; j < current->inputCount(); ++j, ++next.motionInputs)
                rows.add(j)->setText(InputWordColumn, wordText(MotionInputWords + next.motionInputs, 0));
            for (int j = 0; j < current->outputCount(); ++j, ++next.motionOutputs)
                rows.add(j)->setText(OutputWordColumn, wordText(MotionOutputWords + next.motionOutputs, 0));
        } else {
            // Any module that is neither digital nor motion is counted as analog.
            for (int j = 0; j < current->inputCount(); ++j, ++next.analogInputs)
                rows.add(j)->setText(InputWordColumn, wordText(next.analogInputs, 0));
            for (int j = 0; j < current->outputCount(); ++j, ++next.analogOutputs)
                rows.add(j)->setText(OutputWordColumn, wordText(AnalogOutputWords + next.analogOutputs, 0));
        }

        QTreeWidgetItem *first = rows.firstRow();
        // A module without points has made no row to label. Its slot number is still used up,
        // because label() gets the loop index.
        if (!first)
            continue;
        first->setText(ModelColumn, current->label(index));
        if (module) {
            // Hiding the top row takes its children out of sight too.
            first->setHidden(current != module);
            first->setExpanded(current == module);
        }
    }
}
