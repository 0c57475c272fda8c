/*
 * Checks the I/O tree widget and its Modbus transfer commands against a simulated coupler on the
 * loopback network. A test builds a project adapter, mirrors its modules into the simulator, shows
 * it in the shared view, then edits cells or runs a transfer and compares the results. Column 2 of
 * the tree holds online values and column 3 project values: a read fills column 2, an upload
 * copies the outputs just read into the project, and a download writes the project outputs to the
 * station. View, log and simulator outlive a single test, so init() resets the state they carry
 * over.
 */
#include "model/AnalogModule.h"
#include "ui/DeviceTreeWidgetItem.h"
#include "model/DigitalModule.h"
#include "base/EnterReturnedQLineEdit.h"
#include "ui/IOTransferCommands.h"
#include "ui/IOTreeWidget.h"
#include "ui/IOTreeWidgetItem.h"
#include "model/KSTXmlParser.h"
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/MotionModule.h"
#include "model/NetworkAdapter.h"
#include "tests/station/PrivateNetwork.h"
#include "tests/station/SimulatedCoupler.h"
#include "tests/station/project_coupler.h"
#include "tests/support/shipped_codes.h"
#include "tests/support/log_texts.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Texts = std::vector<std::string>;
using Codes = std::vector<qint32>;
using Bits = std::vector<uint8_t>;
using Words = std::vector<uint16_t>;

// Lets module code lists serve as a column type in the test tables. The macro specialises a Qt
// template, so it has to stay at global scope and ahead of the first addColumn with this type.
Q_DECLARE_METATYPE(Codes)

namespace {

// The same text is spelled out in the expected titles, log lines and message boxes below, so a
// change here has to be repeated there.
const char *const StationIp = "127.0.0.2";
// Holding register that a read of an analog module on the base model fetches first, seen as "fc3
// 2001 1" in the request table.
constexpr int FirmwareRegister = 2001;

using namespace shipped;
// The four-output module of the catalog written by the test.
constexpr qint32 DO4 = 4001;

QStringList logTexts(const LogTableWidget &log)
{
    return log_texts::all(log);
}

// Expected texts of one coupler row, in the order of tree columns 0 to 3.
struct RowText
{
    QString name, type, online, project;
};

} // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for the
// slot it is named after. The helpers above the slots section are ordinary methods and are not run
// by themselves.
class TestIOView : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{StationIp};
    // Holds the extended catalog file and removes it when the test object is destroyed.
    QTemporaryDir folder;
    ModuleList::module_list_t catalog;
    // Log and view have no parent widget; they are created in initTestCase() and deleted in
    // cleanupTestCase().
    LogTableWidget *log = nullptr;
    IOTreeWidget *view = nullptr;
    // The view gets the address of this flag in initTestCase() and sets it when a project value
    // changes, so it must live as long as the view.
    bool modified = false;

    // Builds the project side and the simulated side from one module list, so that both agree on
    // what is plugged in. With the built-in I/O model the adapter starts with two built-in
    // modules, which moves the first code of the list to index 2.
    NetworkAdapter::network_adapter_t make(qint32 model, const Codes &codes)
    {
        auto adapter = station::projectCoupler(*catalog, "Station", StationIp, model, codes);
        station::putModules(station, *adapter);
        return adapter;
    }

    // Passes an empty module pointer, because no single module is selected in the coupler view.
    // Clearing first also closes an editor left open, and row pointers taken earlier must not be
    // used afterwards.
    void showCoupler(const NetworkAdapter::network_adapter_t &adapter)
    {
        view->clear();
        view->setCurrent(adapter, BaseModule::base_module_t(), catalog);
        view->showCoupler();
    }

    // The index is the position in the adapter, built-in modules included, and it also goes into
    // the label: index 0 gives "M0". An index past the end throws from at().
    void showModule(const NetworkAdapter::network_adapter_t &adapter, int index)
    {
        view->clear();
        const auto module = adapter->modules.at(size_t(index));
        view->setCurrent(adapter, module, catalog);
        view->showModule(module->label(index));
    }

    // Rows are children of the single top-level item, so a coupler or module must have been shown
    // before this is called. The result is null if there is no such child or it is of another item
    // class.
    IOTreeWidgetItem *row(int i) const
    {
        return dynamic_cast<IOTreeWidgetItem *>(view->topLevelItem(0)->child(i));
    }

    // Gives 0 for a cleared tree, where there is no top-level item to ask.
    int rowCount() const { return view->topLevelItemCount() ? view->topLevelItem(0)->childCount() : 0; }

    // Double-clicks column 3 of row i (through the handler of the shown view), types the
    // text and presses Return.
    void type(int i, const QString &text, bool couplerView)
    {
        // The flag couplerView has to match what is on display, since the two views have separate
        // edit handlers.
        const QModelIndex cell = view->indexFromItem(row(i), 3);
        if (couplerView)
            view->editCouplerRow(cell);
        else
            view->editModuleRow(cell);
        // The handler places its line editor into the cell; if it declined the edit, there is no
        // widget and the cast yields null.
        auto *editor = qobject_cast<EnterReturnedQLineEdit *>(view->itemWidget(row(i), 3));
        // A failed check returns from this helper alone, and the calling test goes on to its own
        // comparisons.
        QVERIFY(editor);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The end of editing may be reported again (focus loss): nothing more happens.
        Q_EMIT editor->editingFinished();
        // Holds for refused text too: the editor closes whether or not the value was stored.
        QVERIFY(!view->editingItem());
    }

    // Stand-ins for the selected project-tree row.
    DeviceTreeWidgetItem couplerRow;
    // Both rows belong to the test object and not to a tree. They are refilled on use, so a
    // pointer returned by the helpers below describes the most recent adapter or module.
    DeviceTreeWidgetItem moduleRow;

    DeviceTreeWidgetItem *couplerItem(const NetworkAdapter::network_adapter_t &adapter)
    {
        couplerRow.setCoupler(adapter);
        return &couplerRow;
    }

    DeviceTreeWidgetItem *moduleItem(const BaseModule::base_module_t &module)
    {
        moduleRow.setModule(module);
        return &moduleRow;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
        // The network check has to come before the simulator starts listening.
        station::requirePrivateNetwork();
        QVERIFY2(station.start(), station.errorString().c_str());
        KSTXmlParser(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/Kesto.xml"))
            .parse(ModbusAddressCollection::instance());

        // The shipped catalog and one module with fewer than eight outputs.
        QFile shipped(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/RemoteIOModules.csv"));
        // The shipped file is only read; the extra module goes into a copy in the temporary
        // folder.
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        QByteArray rows = shipped.readAll();
        // Without a closing newline the added row would be glued to the last shipped row and
        // neither would parse as meant.
        if (!rows.endsWith('\n'))
            rows += '\n';
        rows += "\"13\",\"LM-107\",\"4-point digital output\",\"4001\",\"1\",\"0\",\"4\",\"DO4\",\"0.1W\",\"0.1W\",\"0\"\n";
        QFile file(folder.filePath(QStringLiteral("modules.csv")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(rows);
        // Closing flushes the buffered rows to disk before the catalog opens the file by name.
        file.close();
        catalog = std::make_shared<ModuleList>(file.fileName());
        // Confirms that the added row was understood. The edit tests rely on a module with four
        // outputs, where two hex digits can hold more than the module has bits.
        QVERIFY(catalog->createModule(DO4)->outputCount() == 4);

        log = new LogTableWidget;
        log->setColumnCount(3);
        view = new IOTreeWidget;
        // Name, type, online value and project value, numbered 0 to 3.
        view->setColumnCount(4);
        view->setContext(&modified, log);
    }

    void cleanupTestCase()
    {
        // The view was given the log in setContext(), so it goes first. Deleting a null pointer
        // does nothing, which covers a setup that stopped early.
        delete view;
        delete log;
    }

    // Runs before each test function and before each row of a data-driven one, so a row cannot see
    // requests, log lines or a modified flag from the row before it.
    void init()
    {
        station.clearFaults();
        station.clearRequests();
        // This version is high enough for reading analog modules; readFailures() lowers it to
        // provoke the refusal.
        station.setRegister(FirmwareRegister, 0x1010); // 1.0.1.0
        log->setRowCount(0);
        modified = false;
    }

    // ---- rows ----

    void couplerRows()
    {
        // The two built-in modules take indexes 0 and 1, so the list starts at index 2: DI8DO8 is
        // module 3 and DO4 is module 4.
        const auto adapter = make(NetworkAdapter::BuiltInIOModelCode, {DI16, DI8DO8, DO4, AI4, AI4AO2, AO4, TI4, PLS});
        boost::dynamic_pointer_cast<DigitalModule>(adapter->modules[3])->setProjectOutputs(0xA5);
        boost::dynamic_pointer_cast<DigitalModule>(adapter->modules[4])->setProjectOutputs(0x9);
        showCoupler(adapter);

        QCOMPARE(view->title(), QStringLiteral("Station (127.0.0.2)"));
        QVERIFY(view->topLevelItem(0)->isExpanded());
        // Only digital modules with outputs show a project value here. It has at least two hex
        // digits, so 0x9 on four outputs reads "0x09", and analog and pulse rows stay empty.
        const QList<RowText> expected = {
            {"KR-IO 'I'", "DI / DO", "", "0x00"}, {"KR-IO 'II'", "DI / DO", "", "0x00"},
            {"M2", "DI", "", ""},                 {"M3", "DI / DO", "", "0xA5"},
            {"M4", "DO", "", "0x09"},             {"M5", "AI", "", ""},
            {"M6", "AI / AO", "", ""},            {"M7", "AO", "", ""},
            {"M8", "AI", "", ""},                 {"M9", "Pulse I / O", "", ""},
        };
        // Row type codes as this view uses them: 0 inputs, 1 outputs, 2 both, 3 analog inputs, 4
        // analog outputs, 5 both analog kinds, 8 pulse. Codes 6 and 7 appear in the motion module
        // view for its single inputs and outputs.
        const QList<int> types = {2, 2, 0, 2, 1, 3, 5, 4, 3, 8};
        QCOMPARE(rowCount(), expected.size());
        for (int i = 0; i < rowCount(); ++i) {
            QCOMPARE(row(i)->text(0), expected[i].name);
            QCOMPARE(row(i)->text(1), expected[i].type);
            QCOMPARE(row(i)->text(3), expected[i].project);
            QCOMPARE(row(i)->itemData().index, i);
            QCOMPARE(row(i)->itemData().type, types[i]);
        }
        // The payload travels under its registered name.
        QCOMPARE(QMetaType::fromName("IOTreeWidgetItem::Data"), QMetaType::fromType<IOTreeWidgetItem::Data>());
    }

    // The number of visible inputs depends on the coupler model as well as the module: the
    // built-in module shows 12 of its 16 inputs on two models and all 16 on a base coupler. A
    // plugged-in module on the same model is not cut, so the limit must not be tied to the model
    // alone.
    void digitalModuleRows_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("shownInputs");
        const int base = NetworkAdapter::BaseModelCode, kestoR = NetworkAdapter::BuiltInIOModelCode;
        QTest::newRow("built-in on Kesto-R: 12 of 16 inputs") << kestoR << Codes{} << 0 << 12;
        QTest::newRow("built-in on Kesto-P: 12 of 16 inputs")
            << int(NetworkAdapter::HighSpeedModelCode) << Codes{} << 1 << 12;
        QTest::newRow("built-in on a base coupler: all inputs") << base << Codes{BuiltIn} << 0 << 16;
        QTest::newRow("plugged-in 16 DI on Kesto-R: all inputs") << kestoR << Codes{DI16} << 2 << 16;
    }

    void digitalModuleRows()
    {
        QFETCH(int, model);
        QFETCH(Codes, codes);
        QFETCH(int, index);
        QFETCH(int, shownInputs);
        const auto adapter = make(model, codes);
        auto module = adapter->modules.at(size_t(index));
        // The 16 DI module has no outputs to preset, and its output loop below then runs zero
        // times. The value 0x81 sets bits 0 and 7.
        if (module->hasDigitalOutputs())
            boost::dynamic_pointer_cast<DigitalModule>(module)->setProjectOutputs(0x81);
        showModule(adapter, index);

        // Hidden inputs still have rows. Output n therefore sits at row inputCount() + n, no
        // matter how many inputs are visible.
        QCOMPARE(rowCount(), module->inputCount() + module->outputCount());
        int visible = 0;
        for (int n = 0; n < module->inputCount(); ++n) {
            QCOMPARE(row(n)->text(0), QStringLiteral("Digital Input #%1").arg(n));
            QCOMPARE(row(n)->text(1), QStringLiteral("DI"));
            // Gray marks the project cell of an input, which does not react to edits.
            QCOMPARE(row(n)->background(3).color(), QColor(Qt::lightGray));
            QCOMPARE(row(n)->itemData().type, 0);
            visible += row(n)->isHidden() ? 0 : 1;
            QCOMPARE(row(n)->isHidden(), n >= shownInputs);
        }
        QCOMPARE(visible, shownInputs);
        for (int n = 0; n < module->outputCount(); ++n) {
            IOTreeWidgetItem *output = row(module->inputCount() + n);
            QCOMPARE(output->text(0), QStringLiteral("Digital Output #%1").arg(n));
            QCOMPARE(output->text(1), QStringLiteral("DO"));
            QCOMPARE(output->text(3), QString((n == 0 || n == 7) ? "1" : "0"));
            // The stored index counts within the outputs and starts again at 0, unlike the row
            // number.
            QCOMPARE(output->itemData().index, n);
            QCOMPARE(output->itemData().type, 1);
        }
    }

    void analogModuleRows()
    {
        const auto adapter = make(NetworkAdapter::BaseModelCode, {AI4AO2});
        auto module = boost::dynamic_pointer_cast<AnalogModule>(adapter->modules[0]);
        // Outputs are kept as raw 16-bit words and displayed signed: -5 is stored as 0xFFFB and
        // comes back as "-5".
        module->setProjectOutput(0, quint16(-5));
        module->setProjectOutput(1, 1200);
        showModule(adapter, 0);
        QCOMPARE(view->title(), QStringLiteral("M0"));
        QCOMPARE(rowCount(), 6);
        for (int n = 0; n < 4; ++n) {
            QCOMPARE(row(n)->text(0), QStringLiteral("Analog Input #%1").arg(n));
            QCOMPARE(row(n)->text(1), QStringLiteral("AI"));
            QCOMPARE(row(n)->background(3).color(), QColor(Qt::lightGray));
            QCOMPARE(row(n)->itemData().type, 3);
        }
        QCOMPARE(row(4)->text(0), QStringLiteral("Analog Output #0"));
        QCOMPARE(row(4)->text(1), QStringLiteral("AO"));
        QCOMPARE(row(4)->text(3), QStringLiteral("-5"));
        QCOMPARE(row(5)->text(3), QStringLiteral("1200"));
        QCOMPARE(row(5)->itemData().index, 1);
        QCOMPARE(row(5)->itemData().type, 4);
    }

    void motionModuleRows()
    {
        // The second motion module is axis 1.
        const auto adapter = make(NetworkAdapter::BaseModelCode, {PLS, DI16, PLS});
        auto module = boost::dynamic_pointer_cast<MotionModule>(adapter->modules[2]);
        // Word 0 carries two rows: the high byte 0x12 is DO byte 0 and shows 18, the low byte is
        // the mode of operation and shows 3.
        module->setProjectOutput(0, 0x1203);
        module->setProjectOutput(1, quint16(-2));
        // The target position spans two words, low word first: 70000 becomes 4464 in word 4 and 1
        // in word 5.
        module->setProjectOutput(4, quint16(70000 & 0xFFFF));
        module->setProjectOutput(5, quint16(70000 >> 16));
        module->setProjectOutput(15, 9);
        showModule(adapter, 2);
        // There are 14 input rows followed by 12 output rows. The output rows are fewer than the
        // 16 words because 32-bit values take two words in one row.
        QCOMPARE(rowCount(), 14 + 12);
        QCOMPARE(row(0)->text(0), QStringLiteral("Axis 1 DI byte 0"));
        QCOMPARE(row(9)->text(0), QStringLiteral("Axis 1 2nd additional position actual value"));
        QCOMPARE(row(13)->text(0), QStringLiteral("Reserved"));
        QCOMPARE(row(13)->text(1), QStringLiteral("Pulse Input"));
        QCOMPARE(row(13)->itemData().index, 13);
        QCOMPARE(row(13)->itemData().type, 6);
        QCOMPARE(row(13)->background(3).color(), QColor(Qt::lightGray));

        const QStringList names = {"Axis 1 DO byte 0", "Axis 1 Mode of operation", "Axis 1 Controlword",
                                   "Axis 1 Target velocity", "Axis 1 Target position", "Axis 1 Profile velocity",
                                   "Axis 1 Profile acceleration", "Axis 1 Profile deceleration",
                                   "Reserved", "Reserved", "Reserved", "Reserved"};
        // Follows the words set above: 18 and 3 from word 0, -2 from word 1, 70000 from words 4
        // and 5, and 9 from word 15 in the last reserved row.
        const QStringList values = {"18", "3", "-2", "0", "70000", "0", "0", "0", "0", "0", "0", "9"};
        for (int n = 0; n < 12; ++n) {
            QCOMPARE(row(14 + n)->text(0), names[n]);
            QCOMPARE(row(14 + n)->text(1), QStringLiteral("Pulse Output"));
            QCOMPARE(row(14 + n)->text(3), values[n]);
            QCOMPARE(row(14 + n)->itemData().index, n);
            QCOMPARE(row(14 + n)->itemData().type, 7);
        }
    }

    // ---- in-place edits ----

    void couplerEdits_data()
    {
        QTest::addColumn<qint32>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<quint32>("outputs");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal");
        // The placeholder takes the number of hex digits: 2 for modules with four or eight
        // outputs, 4 for sixteen.
        const QString hex = QStringLiteral("Update project value failed. Invalid item: M0. Must be HEX format and length %1");
        QTest::newRow("FF on 8 outputs") << qint32(RO8) << "FF" << true << 0xFFu << "0xFF" << "";
        QTest::newRow("0x5a on 8 outputs") << qint32(RO8) << "0x5a" << true << 0x5Au << "0x5A" << "";
        QTest::newRow("1FF on 8 outputs") << qint32(RO8) << "1FF" << false << 0x11u << "0x11" << hex.arg(2);
        QTest::newRow("not hexadecimal") << qint32(DO16) << "G1" << false << 0x11u << "0x0011" << hex.arg(4);
        QTest::newRow("FFFF on 16 outputs") << qint32(DO16) << "FFFF" << true << 0xFFFFu << "0xFFFF" << "";
        QTest::newRow("10000 on 16 outputs") << qint32(DO16) << "10000" << false << 0x11u << "0x0011" << hex.arg(4);
        QTest::newRow("F on 4 outputs") << qint32(DO4) << "F" << true << 0xFu << "0x0F" << "";
        // The text has the allowed two digits but 0x1F needs five bits, so the number of outputs
        // is checked as well as the length.
        QTest::newRow("1F on 4 outputs") << qint32(DO4) << "1F" << false << 0x1u << "0x01" << hex.arg(2);
    }

    void couplerEdits()
    {
        QFETCH(qint32, code);
        QFETCH(QString, text);
        QFETCH(bool, stored);
        QFETCH(quint32, outputs);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        const auto adapter = make(NetworkAdapter::BaseModelCode, {code});
        auto module = boost::dynamic_pointer_cast<DigitalModule>(adapter->modules[0]);
        // Starts from a value that differs from the accepted inputs, so a refusal can be told from
        // a store. Four outputs cannot hold 0x11, hence 0x1 there.
        module->setProjectOutputs(code == DO4 ? 0x1 : 0x11);
        showCoupler(adapter);
        type(0, text, true);
        QCOMPARE(module->projectOutputs(), outputs);
        QCOMPARE(row(0)->text(3), shown);
        QCOMPARE(modified, stored);
        QCOMPARE(logTexts(*log), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        QVERIFY(!view->itemWidget(row(0), 3));
    }

    // In the coupler view an editor opens just for the project column of a module with digital
    // outputs. An input module, an analog output module and the online column are tried first and
    // must open nothing.
    void couplerEditOnlyOnOutputRows()
    {
        const auto adapter = make(NetworkAdapter::BaseModelCode, {DI16, AO4, DO16});
        showCoupler(adapter);
        view->editCouplerRow(view->indexFromItem(row(0), 3));
        view->editCouplerRow(view->indexFromItem(row(1), 3));
        view->editCouplerRow(view->indexFromItem(row(2), 2));
        QVERIFY(!view->editingItem());
        view->editCouplerRow(view->indexFromItem(row(2), 3));
        QCOMPARE(view->editingItem(), row(2));
        // Clearing the tree while an editor is open must also forget the item being edited,
        // because that item is destroyed with the tree.
        view->clear();
        QVERIFY(!view->editingItem());
    }

    // Rows of the table give the tree row, the typed text and the full set of project words
    // expected afterwards. An empty refusal means the value was stored.
    void moduleEdits_data()
    {
        QTest::addColumn<qint32>("code");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Words>("words"); // project outputs after the edit
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("refusal");
        const QString dec = QStringLiteral("Update project value failed. Invalid item: M0. Must be DEC format and value "
                                           "is between -32768~32767");
        const QString motionRefusal = QStringLiteral("Update project value failed. Invalid item: M0.");
        const Words none(16, 0);
        // Starts from sixteen zero words and replaces the listed ones, so a write that spills into
        // a neighbouring word fails the comparison.
        auto with = [&none](std::initializer_list<std::pair<int, uint16_t>> changes) {
            Words words = none;
            for (const auto &change : changes)
                words[size_t(change.first)] = change.second;
            return words;
        };
        QTest::newRow("analog -5") << qint32(AO4) << 1 << "-5" << with({{1, 0xFFFB}}) << "-5" << "";
        QTest::newRow("analog 32767") << qint32(AO4) << 0 << "32767" << with({{0, 0x7FFF}}) << "32767" << "";
        QTest::newRow("analog 40000 refused") << qint32(AO4) << 0 << "40000" << none << "0" << dec;
        QTest::newRow("analog text refused") << qint32(AO4) << 0 << "abc" << none << "0" << dec;
        // Motion output rows follow the 14 input rows.
        QTest::newRow("target position 70000") << qint32(PLS) << 14 + 4 << "70000" << with({{4, 4464}, {5, 1}})
                                               << "70000" << "";
        // The target position is unsigned over 32 bits: this largest value is accepted, while -1
        // in the next row is refused.
        QTest::newRow("target position 4294967295")
            << qint32(PLS) << 14 + 4 << "4294967295" << with({{4, 0xFFFF}, {5, 0xFFFF}}) << "4294967295" << "";
        QTest::newRow("target position -1 refused") << qint32(PLS) << 14 + 4 << "-1" << none << "0" << motionRefusal;
        // DO byte 0 is the high byte of word 0, so 255 is stored as 0xFF00. The mode of operation
        // goes into the low byte, so 6 is stored as 0x0006.
        QTest::newRow("DO byte 255") << qint32(PLS) << 14 + 0 << "255" << with({{0, 0xFF00}}) << "255" << "";
        QTest::newRow("DO byte 256 refused") << qint32(PLS) << 14 + 0 << "256" << none << "0" << motionRefusal;
        QTest::newRow("mode of operation 6") << qint32(PLS) << 14 + 1 << "6" << with({{0, 6}}) << "6" << "";
        QTest::newRow("mode of operation -1 refused") << qint32(PLS) << 14 + 1 << "-1" << none << "0" << motionRefusal;
        QTest::newRow("controlword -2") << qint32(PLS) << 14 + 2 << "-2" << with({{1, 0xFFFE}}) << "-2" << "";
        QTest::newRow("controlword 40000 refused") << qint32(PLS) << 14 + 2 << "40000" << none << "0" << motionRefusal;
        // The twelfth output row maps to word 15. It accepts the lowest signed 16-bit value,
        // stored as 0x8000.
        QTest::newRow("reserved word 15") << qint32(PLS) << 14 + 11 << "-32768" << with({{15, 0x8000}}) << "-32768"
                                          << "";
    }

    void moduleEdits()
    {
        QFETCH(qint32, code);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(Words, words);
        QFETCH(QString, shown);
        QFETCH(QString, refusal);
        const auto adapter = make(NetworkAdapter::BaseModelCode, {code});
        showModule(adapter, 0);
        type(row, text, false);
        Words project;
        // Begin and end come from separate calls, so they form one range only while
        // projectOutputs() returns a reference to the stored words.
        if (auto analog = boost::dynamic_pointer_cast<AnalogModule>(adapter->modules[0]))
            project.assign(analog->projectOutputs().begin(), analog->projectOutputs().end());
        else
            project.assign(boost::dynamic_pointer_cast<MotionModule>(adapter->modules[0])->projectOutputs().begin(),
                           boost::dynamic_pointer_cast<MotionModule>(adapter->modules[0])->projectOutputs().end());
        // The table lists sixteen words for both module kinds; the expectation is cut to the four
        // words an analog output module has.
        words.resize(project.size());
        QCOMPARE(project, words);
        // The fetched variable row hides the method of the same name, hence the explicit this.
        QCOMPARE(this->row(row)->text(3), shown);
        QCOMPARE(modified, refusal.isEmpty());
        QCOMPARE(logTexts(*log), refusal.isEmpty() ? QStringList() : QStringList{refusal});
        // A rebuilt view shows the stored value.
        showModule(adapter, 0);
        QCOMPARE(this->row(row)->text(3), shown);
    }

    // Digital outputs in the module view flip on the double-click itself, without an editor.
    // Output 3 lies at row 8 + 3 after eight inputs, and its bit is 0x8.
    void digitalToggle()
    {
        const auto adapter = make(NetworkAdapter::BaseModelCode, {DI8DO8});
        auto module = boost::dynamic_pointer_cast<DigitalModule>(adapter->modules[0]);
        showModule(adapter, 0);
        view->editModuleRow(view->indexFromItem(row(2), 3));   // an input
        view->editModuleRow(view->indexFromItem(row(8 + 3), 2)); // an output's online cell
        QCOMPARE(module->projectOutputs(), 0u);
        QVERIFY(!modified);
        view->editModuleRow(view->indexFromItem(row(8 + 3), 3));
        QCOMPARE(module->projectOutputs(), 0x8u);
        QCOMPARE(row(8 + 3)->text(3), QStringLiteral("1"));
        QVERIFY(modified);
        view->editModuleRow(view->indexFromItem(row(8 + 3), 3));
        QCOMPARE(module->projectOutputs(), 0u);
        QCOMPARE(row(8 + 3)->text(3), QStringLiteral("0"));
        QVERIFY(!view->editingItem());
    }

    // ---- transfers ----

    void transferRequests_data()
    {
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<int>("index"); // -1: the coupler
        QTest::addColumn<bool>("download");
        QTest::addColumn<Texts>("requests");
        QTest::addColumn<QString>("logLine");
        // Every transfer begins with these two reads. The count of the second is the number of
        // modules, so the single motion module at the end of the table expects 1 in place of 3.
        const Texts check = {"fc3 10033 2", "fc3 10001 3"};
        auto after = [&check](Texts requests) {
            Texts all = check;
            all.insert(all.end(), requests.begin(), requests.end());
            return all;
        };
        // Inside this function the name station means this module list and hides the simulator
        // member.
        const Codes station = {DI16, DO16, AO4};
        QTest::newRow("download coupler") << station << -1 << true << after({"fc15 0 16"})
                                          << "Download output bit is completed. Target: Station (127.0.0.2)";
        QTest::newRow("download digital module") << station << 1 << true << after({"fc15 0 16"})
                                                 << "Download output bit is completed. Target: M1";
        QTest::newRow("download analog module") << station << 2 << true << after({"fc16 256 4"})
                                                << "Download analog output is completed. Target: M2";
        // Nothing to write counts as success: the checks are sent, no write follows and no line is
        // logged. The whole-coupler download differs and fails when there is no output bit.
        QTest::newRow("download module without outputs") << station << 0 << true << check << "";
        // Reading the coupler covers the digital points alone; the analog module in the list
        // causes no register read beyond the checks.
        QTest::newRow("read coupler") << station << -1 << false << after({"fc2 0 16", "fc1 0 16"}) << "";
        QTest::newRow("read inputs-only module") << station << 0 << false << after({"fc2 0 16"}) << "";
        // The firmware version is fetched before the analog values, which then come from the
        // output area at register 256.
        QTest::newRow("read analog module on base model")
            << station << 2 << false << after({"fc3 2001 1", "fc3 256 4"}) << "";
        QTest::newRow("download motion module") << Codes{PLS} << 0 << true
                                                << Texts{"fc3 10033 2", "fc3 10001 1", "fc16 40500 16"} << "";
    }

    void transferRequests()
    {
        QFETCH(Codes, codes);
        QFETCH(int, index);
        QFETCH(bool, download);
        QFETCH(Texts, requests);
        QFETCH(QString, logLine);
        const auto adapter = make(NetworkAdapter::BaseModelCode, codes);
        if (index < 0)
            showCoupler(adapter);
        else
            showModule(adapter, index);
        // Starts the record afresh, so the list compared below holds just what the command itself
        // sends.
        station.clearRequests();
        // No answer is queued, as a successful transfer must not open a message box.
        ModalAnswerer answer;
        bool done = false;
        if (download)
            done = index < 0 ? IOTransferCommands(view, log).downloadCouplerOutputs() : IOTransferCommands(view, log).downloadModuleOutputs();
        else
            done = IOTransferCommands(view, log).readOnline(index < 0 ? couplerItem(adapter) : moduleItem(adapter->modules[size_t(index)]),
                                    adapter, false);
        QVERIFY(done);
        Texts sent;
        for (const auto &request : station.requests())
            sent.push_back("fc" + std::to_string(request.function) + " " + std::to_string(request.address) + " "
                           + std::to_string(request.count));
        QCOMPARE(sent, requests);
        QCOMPARE(logTexts(*log), logLine.isEmpty() ? QStringList() : QStringList{logLine});
        QVERIFY(answer.boxes().isEmpty());
    }

    // Download writes the module's project outputs, whatever a cell shows.
    void downloadUsesProjectOutputs()
    {
        const auto adapter = make(NetworkAdapter::BaseModelCode, {AO4});
        auto module = boost::dynamic_pointer_cast<AnalogModule>(adapter->modules[0]);
        module->projectOutputs() = {1, quint16(-5), 3, 4};
        showModule(adapter, 0);
        // The cells are changed directly, without going through an editor, so the project still
        // holds the four values set above.
        row(0)->setText(3, QStringLiteral("not a number"));
        row(1)->setText(3, QStringLiteral("99"));
        QVERIFY(IOTransferCommands(view, log).downloadModuleOutputs());
        QCOMPARE(station.registers(256, 4), (Words{1, 0xFFFB, 3, 4}));
    }

    // A typed value still in its editor goes into the project before it is written.
    void downloadCommitsOpenEditor()
    {
        const auto adapter = make(NetworkAdapter::BaseModelCode, {RO8});
        showCoupler(adapter);
        view->editCouplerRow(view->indexFromItem(row(0), 3));
        // The text is set but Return is not pressed, which leaves the editor open when the
        // download starts. The command has to close it and store the value first.
        qobject_cast<EnterReturnedQLineEdit *>(view->itemWidget(row(0), 3))->setText(QStringLiteral("C3"));
        QVERIFY(IOTransferCommands(view, log).downloadCouplerOutputs());
        QVERIFY(!view->editingItem());
        // Coil n carries bit n of the project value: 0xC3 has bits 0, 1, 6 and 7 set.
        Bits expected = {1, 1, 0, 0, 0, 0, 1, 1};
        QCOMPARE(station.coils(0, 8), expected);
    }

    // Both failures are reported in a critical message box and leave the log empty.
    void writeFailures_data()
    {
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<QString>("box");
        QTest::newRow("unreachable station")
            << Codes{DO16} << true << "Connection failed. Please check field of IP and port is correct";
        QTest::newRow("no output bit") << Codes{DI16, AI4} << false
                                       << "Network coupler has no output bit. Target: Station (127.0.0.2)";
    }

    void writeFailures()
    {
        QFETCH(Codes, codes);
        QFETCH(bool, refuse);
        QFETCH(QString, box);
        const auto adapter = make(NetworkAdapter::BaseModelCode, codes);
        showCoupler(adapter);
        station.refuseConnections(refuse);
        ModalAnswerer answer;
        // The answer must be queued before the command runs, because the modal box blocks the call
        // until something closes it.
        answer.box(QMessageBox::Ok);
        QVERIFY(!IOTransferCommands(view, log).downloadCouplerOutputs());
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes()[0].text, box);
        QCOMPARE(answer.boxes()[0].icon, QMessageBox::Critical);
        QVERIFY(logTexts(*log).isEmpty());
        station.refuseConnections(false);
    }

    // A quiet read suppresses the message box but not the log line. The empty coupler is not
    // logged at all, so in quiet mode the false result is its sole sign.
    void readFailures_data()
    {
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("refuse");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon"); // of the box when not quiet
        QTest::addColumn<bool>("logged");
        const QString unreachable = QStringLiteral(
            "Failed to connect to network coupler. Please check field of IP is correct. Target: Station (127.0.0.2).");
        const QString empty = QStringLiteral("This network coupler has no module. Target: Station (127.0.0.2)");
        const QString firmware = QStringLiteral(
            "Operation failed. Current firmware version of this coupler is '1.0.0.9'. Please update the firmware of "
            "coupler to version above '1.0.1.0' for supporting analog and temperature module.");
        const int critical = QMessageBox::Critical, warning = QMessageBox::Warning;
        QTest::newRow("unreachable") << Codes{DI16} << -1 << true << false << unreachable << critical << true;
        QTest::newRow("unreachable, quiet") << Codes{DI16} << -1 << true << true << unreachable << critical << true;
        QTest::newRow("no module") << Codes{} << -1 << false << false << empty << critical << false;
        QTest::newRow("no module, quiet") << Codes{} << -1 << false << true << empty << critical << false;
        QTest::newRow("old firmware") << Codes{AI4} << 0 << false << false << firmware << warning << true;
        QTest::newRow("old firmware, quiet") << Codes{AI4} << 0 << false << true << firmware << warning << true;
    }

    void readFailures()
    {
        QFETCH(Codes, codes);
        QFETCH(int, index);
        QFETCH(bool, refuse);
        QFETCH(bool, quiet);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(bool, logged);
        station.setRegister(FirmwareRegister, 0x1009);
        const auto adapter = make(NetworkAdapter::BaseModelCode, codes);
        if (index < 0)
            showCoupler(adapter);
        else
            showModule(adapter, index);
        station.refuseConnections(refuse);
        ModalAnswerer answer;
        if (!quiet)
            answer.box(QMessageBox::Ok);
        // The selected row decides the scope of the read: a coupler row for index -1, otherwise
        // the row of that module.
        DeviceTreeWidgetItem *item = index < 0 ? couplerItem(adapter) : moduleItem(adapter->modules[size_t(index)]);
        QVERIFY(!IOTransferCommands(view, log).readOnline(item, adapter, quiet));
        QCOMPARE(answer.boxes().size(), quiet ? 0 : 1);
        if (!quiet) {
            QCOMPARE(answer.boxes()[0].text, text);
            QCOMPARE(int(answer.boxes()[0].icon), icon);
        }
        QCOMPARE(logTexts(*log), logged ? QStringList{text} : QStringList());
        station.refuseConnections(false);
    }

    // The coupler view shows each digital module's points as hexadecimal in column 2;
    // Upload makes the outputs read the project outputs.
    void couplerReadAndUpload()
    {
        const auto adapter = make(NetworkAdapter::BaseModelCode, {DI8DO8, AI4, DO4, DI16});
        // Eight inputs of module 0 and sixteen of module 3; the analog module between them takes
        // up no discrete inputs. Input 8 + 15 is thus bit 15 of the last module and shows as
        // 0x8000.
        Bits inputs(24, 0);
        inputs[2] = inputs[8 + 15] = 1;
        station.setDiscreteInputs(0, inputs);
        // Eight coils of module 0 and four of module 2. Coils 0 and 7 give 0x81, and coil 8 + 3 is
        // bit 3 of the four-output module, giving 0x08.
        Bits coils(12, 0);
        coils[0] = coils[7] = coils[8 + 3] = 1;
        station.setCoils(0, coils);
        showCoupler(adapter);
        QVERIFY(IOTransferCommands(view, log).readOnline(couplerItem(adapter), adapter, false));
        QCOMPARE(row(0)->text(2), QStringLiteral("0x04 / 0x81"));
        QCOMPARE(row(1)->text(2), QString());
        QCOMPARE(row(2)->text(2), QStringLiteral("0x08"));
        QCOMPARE(row(3)->text(2), QStringLiteral("0x8000"));
        // Reading fills the online column and leaves the project alone; the flag changes with the
        // upload.
        QVERIFY(!modified);

        view->uploadCouplerOutputs();
        QCOMPARE(boost::dynamic_pointer_cast<DigitalModule>(adapter->modules[0])->projectOutputs(), 0x81u);
        QCOMPARE(boost::dynamic_pointer_cast<DigitalModule>(adapter->modules[2])->projectOutputs(), 0x8u);
        QCOMPARE(row(0)->text(3), QStringLiteral("0x81"));
        QCOMPARE(row(2)->text(3), QStringLiteral("0x08"));
        // A module without digital outputs keeps an empty project cell after the upload.
        QCOMPARE(row(3)->text(3), QString());
        QVERIFY(modified);
    }

    void moduleReadAndUpload()
    {
        const auto adapter = make(NetworkAdapter::BuiltInIOModelCode, {AI4AO2, PLS});
        // Analog inputs are read from register 0 and analog outputs from register 256, both shown
        // as signed values.
        station.setRegisters(0, {1, quint16(-2), 3, 4});
        station.setRegisters(256, {quint16(-300), 7});
        showModule(adapter, 2);
        QVERIFY(IOTransferCommands(view, log).readOnline(moduleItem(adapter->modules[2]), adapter, true));
        QCOMPARE(row(1)->text(2), QStringLiteral("-2"));
        QCOMPARE(row(4)->text(2), QStringLiteral("-300"));
        // The project value is still the initial one, which shows that the read did not touch it.
        QCOMPARE(row(4)->text(3), QStringLiteral("0"));
        view->uploadModuleOutputs();
        QCOMPARE(row(4)->text(3), QStringLiteral("-300"));
        QCOMPARE(row(5)->text(3), QStringLiteral("7"));
        QVERIFY(modified);

        Words in(16, 0), out(16, 0);
        // Word 0 is split into two input rows, high byte first: 0x0102 shows 1 and then 2.
        in[0] = 0x0102;
        // 0x1170 is 4464, the low word; with 1 in the next word it makes 4464 + 65536 = 70000 in
        // row 3.
        in[2] = 0x1170;
        in[3] = 0x0001;
        // Shows as -1 in row 8, a signed 16-bit value. Row and word numbers drift apart because
        // word 0 fills two rows and a 32-bit value fills one.
        in[9] = 0xFFFF;
        out[4] = 4464;
        out[5] = 1;
        station.setRegisters(40000, in);
        station.setRegisters(40500, out);
        showModule(adapter, 3);
        QVERIFY(IOTransferCommands(view, log).readOnline(moduleItem(adapter->modules[3]), adapter, false));
        QCOMPARE(row(0)->text(2), QStringLiteral("1"));
        QCOMPARE(row(1)->text(2), QStringLiteral("2"));
        QCOMPARE(row(3)->text(2), QStringLiteral("70000"));
        QCOMPARE(row(8)->text(2), QStringLiteral("-1"));
        QCOMPARE(row(14 + 4)->text(2), QStringLiteral("70000"));
        // The analog upload above has already set the flag, so it is cleared to prove that the
        // motion upload sets it too.
        modified = false;
        view->uploadModuleOutputs();
        QCOMPARE(row(14 + 4)->text(3), QStringLiteral("70000"));
        // The high word of 70000 must reach the project as well as the cell text.
        QCOMPARE(boost::dynamic_pointer_cast<MotionModule>(adapter->modules[3])->projectOutput(5), quint16(1));
        QVERIFY(modified);
    }

    // An upload after a successful read must not mark the project as modified when the module has
    // no outputs to copy.
    void uploadWithoutOutputs()
    {
        const auto adapter = make(NetworkAdapter::BaseModelCode, {DI16});
        showModule(adapter, 0);
        QVERIFY(IOTransferCommands(view, log).readOnline(moduleItem(adapter->modules[0]), adapter, false));
        view->uploadModuleOutputs();
        QVERIFY(!modified);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include has to follow
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestIOView)
#include "tst_io_view.moc"
