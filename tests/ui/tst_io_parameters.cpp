// The I/O parameter editor over the shipped profile: channel rows, Reset buttons and the
// reset command they send to a simulated station, menus matched on their low 16 bits,
// and linked resets between the parameters of one channel.

#include "ui/IOParameterItemManager.h"
#include "model/KSTXmlParser.h"
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/ParameterTreeWidgetItem.h"
#include "tests/station/PrivateNetwork.h"
#include "tests/station/SimulatedCoupler.h"
#include "tests/support/log_texts.h"
#include "ui/menu_t.h"
#include "tests/support/shipped_codes.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using Texts = std::vector<std::string>;

namespace {

// An address in the loopback range, so the simulated station is reached without leaving the
// machine.
const char *const StationIp = "127.0.0.2";

using namespace shipped;

// Returns a reference into the profile shared by the whole program. Whatever a test changes
// through it stays changed for the following tests until it is put back.
ModbusParameterAddress &analogRecord(const char *textId)
{
    return ModbusAddressCollection::instance()->analogParameters.parameters.find(QLatin1String(textId));
}

// A row with a Reset button has a cell widget in column 2 that contains it. A row without one has
// no such widget, or one without a button, and gives null.
QPushButton *resetButton(ParameterTreeWidget &view, QTreeWidgetItem *row)
{
    QWidget *cell = view.itemWidget(row, 2);
    return cell ? cell->findChild<QPushButton *>() : nullptr;
}

} // namespace

// All tests share one station, one log and one view, which are created once in initTestCase().
// init() clears what a test leaves in the station and the log, and show() builds a new coupler and
// fills the view again, so each test calls show() before it looks for rows.
class TestIOParameters : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{StationIp};
    ModuleList::module_list_t modules;
    LogTableWidget *log = nullptr;
    ParameterTreeWidget *view = nullptr;
    // The view gets a pointer to this flag through setContext() and sets it when an edit changes
    // the project.
    bool modified = false;
    // Kept as a member so that a test can hand the same coupler to the view again, as the re-read
    // in resetCommand() does.
    NetworkAdapter::network_adapter_t adapter;

    // A Kesto-R coupler: built-in terminals, an analog module in slot 0, the module under
    // test in slot 1.
    BaseModule::base_module_t show(qint32 code)
    {
        adapter = std::make_shared<NetworkAdapter>();
        adapter->name = "Station";
        adapter->ip = StationIp;
        adapter->modelCode = NetworkAdapter::BuiltInIOModelCode;
        for (qint32 each : {qint32(BuiltIn), qint32(BuiltIn), qint32(AI4AO2), code}) {
            auto module = modules->createModule(each);
            // The name uses the list's size before the module is added, which gives M0 to M3. The
            // module under test is therefore M3, the name passed to showParameters() below.
            module->setUserName(QStringLiteral("M%1").arg(adapter->modules.size()));
            adapter->modules.push_back(module);
        }
        view->clear();
        view->setCurrent(adapter, adapter->modules[3]);
        view->showParameters(QStringLiteral("M3"));
        return adapter->modules[3];
    }

    // Finds a row by its exact text in column 0 at any depth. Channel rows end in their number,
    // such as "#1", so a text leads to one channel. The result is null if there is no match, which
    // some tests rely on to show that a row is absent.
    ParameterTreeWidgetItem *row(const QString &text) const
    {
        const QList<QTreeWidgetItem *> found = view->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? nullptr : dynamic_cast<ParameterTreeWidgetItem *>(found.first());
    }

    // The stored word of one channel of the module under test. Negative limits come back as
    // unsigned 16-bit values, so expected values are cast: -32000 is compared as 33536.
    quint16 projectWord(const QString &name, int channel) const
    {
        return adapter->modules[3]->projectValues().value(name)->word(channel);
    }

    QStringList logTexts() const { return log_texts::all(*log); }

private Q_SLOTS:
    // Prepares what all tests use. The choices added to the menus go into the shared profile and
    // remain for the whole run, so they must not clash with shipped ones that a test selects by
    // text.
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
        station::requirePrivateNetwork();
        QVERIFY2(station.start(), station.errorString().c_str());
        const auto profile = ModbusAddressCollection::instance();
        KSTXmlParser(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/Kesto.xml")).parse(profile);
        // A choice stored as -1 and one no register can hold.
        profile->menus[QStringLiteral("AnalogModeMenu")].insert(-1, MenuAssign{QStringLiteral("Minus one"), {}});
        profile->menus[QStringLiteral("AnalogModeMenu")].insert(
            70000, MenuAssign{QStringLiteral("Too large"), {{QStringLiteral("ScaleUpper"), QStringLiteral("1")}}});
        // One listener value is a number and the other is not, which lets linkedReset() try both
        // kinds with a single choice.
        profile->menus[QStringLiteral("AnalogModeMenu")].insert(
            9, MenuAssign{QStringLiteral("Custom"),
                          {{QStringLiteral("ScaleUpper"), QStringLiteral("1234")},
                           {QStringLiteral("ScaleLower"), QStringLiteral("low")}}});
        // These values test the match on 16 bits: -1 is stored as 0xFFFF, and 40000 fits a
        // register although it would be negative as a signed word (40000 - 65536 = -25536).
        for (const auto &choice : {std::make_pair(-2, "Minus two"), std::make_pair(-1, "Minus one"),
                                   std::make_pair(40000, "Forty thousand")})
            profile->menus[QStringLiteral("ConversionTimeMenu")].insert(
                choice.first, MenuAssign{QString::fromLatin1(choice.second), {}});
        modules = std::make_shared<ModuleList>(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/RemoteIOModules.csv"));
        log = new LogTableWidget;
        log->setColumnCount(3);
        view = new ParameterTreeWidget;
        // The columns are the name, the register address, the station's value and the project's
        // value. The tests below use 2 for the station and 3 for the project.
        view->setColumnCount(4);
        view->setContext(&modified, log);
    }

    // The view was given a pointer to the log, so it is deleted first.
    void cleanupTestCase()
    {
        delete view;
        delete log;
    }

    // Qt Test runs this before each test function and each data row. Clearing the requests matters
    // most for resetCommand(), which compares the complete list.
    void init()
    {
        station.clearFaults();
        station.clearRequests();
        log->setRowCount(0);
        modified = false;
    }

    // Checks the rows built for one analog input module: one row for each channel, with the right
    // address, the default texts and a Reset button that knows its channel.
    void channelRows()
    {
        const auto module = show(AI4);
        // Slot 1 of the analog area: 12000 + 64.
        for (int i = 0; i < 4; ++i) {
            ParameterTreeWidgetItem *mode = row(QStringLiteral("Input Mode #%1").arg(i));
            QVERIFY(mode);
            const ParameterTreeWidgetItem::Data data = mode->itemData();
            QCOMPARE(data.name, QStringLiteral("InputMode"));
            QCOMPARE(data.index, i);
            QCOMPARE(data.count, 1);
            QCOMPARE(data.kind, 5);
            // The slot starts at 12064, the input modes begin 2 words further on, and each channel
            // adds one. Channel 0 is 12066, shown as 0x2f22, and channel 3 is 12069, shown as
            // 0x2f25.
            QCOMPARE(mode->text(1), QStringLiteral("0x%1").arg(12064 + 2 + i, 4, 16, QLatin1Char('0')));
            auto *box = qobject_cast<menu_t *>(view->itemWidget(mode, 3));
            QVERIFY(box);
            QCOMPARE(box->currentText(), QStringLiteral("-10 V ~ 10 V"));

            ParameterTreeWidgetItem *upper = row(QStringLiteral("Input Scale Range Upper Limit #%1").arg(i));
            QCOMPARE(upper->text(3), QStringLiteral("32000"));

            ParameterTreeWidgetItem *maximum = row(QStringLiteral("Input Maximum Value #%1").arg(i));
            QPushButton *button = resetButton(*view, maximum);
            QVERIFY(button);
            QCOMPARE(button->text(), QStringLiteral("Reset"));
            QCOMPARE(button->styleSheet(), QStringLiteral("padding: 3px;"));
            // The button carries a copy of its row's data, so a click can tell which channel to
            // reset.
            QCOMPARE(button->property("data").value<ParameterTreeWidgetItem::Data>().index, i);
            // The label with the station's value is missing at this point, because nothing has
            // been read yet.
            QVERIFY(!view->itemWidget(maximum, 2)->findChild<QLabel *>());
            auto *layout = view->itemWidget(maximum, 2)->layout();
            QCOMPARE(layout->spacing(), 4);
            QCOMPARE(layout->contentsMargins(), QMargins(4, 0, 0, 0));
        }
        // The module has four input channels, numbered 0 to 3, so a fifth row must not exist.
        QVERIFY(!row(QStringLiteral("Input Mode #4")));
        // No output channels on an input module.
        QVERIFY(!row(QStringLiteral("Output Mode #0")));
        QVERIFY(module->projectValues().contains(QStringLiteral("InputMode")));
    }

    // A read labels each Reset button with its channel's value and keeps the button.
    void onlineValues()
    {
        show(AI4);
        ParameterTreeWidgetItem *maximum = row(QStringLiteral("Input Maximum Value #1"));
        // A QPointer becomes null when its object is deleted, so the check below would notice a
        // read that replaced the button.
        QPointer<QPushButton> before = resetButton(*view, maximum);
        ParameterTreeWidget::values_map_t values;
        // The second value is sent as the word 65533 and has to appear as -3, which shows that
        // this parameter is displayed as a signed number.
        values.insert(QStringLiteral("InputMaxValue"), {10, quint16(-3), 0, 7});
        // 0xFFFF matches the choice stored as -1, since both have the same low 16 bits. No choice
        // has the value 99, so that channel must read "Unknown".
        values.insert(QStringLiteral("InputMode"), {2, 0xFFFF, 99, 0});
        view->showOnlineValues(values);
        QCoreApplication::processEvents();
        QVERIFY(before);
        QCOMPARE(resetButton(*view, maximum), before.data());
        for (int i = 0; i < 4; ++i) {
            QLabel *label = view->itemWidget(row(QStringLiteral("Input Maximum Value #%1").arg(i)), 2)
                                ->findChild<QLabel *>();
            QVERIFY(label);
            QCOMPARE(label->text(), QStringList({"10", "-3", "0", "7"})[i]);
        }
        // Menu texts by the low 16 bits; a value without a choice is "Unknown".
        QCOMPARE(row(QStringLiteral("Input Mode #0"))->text(2), QStringLiteral("-5 V ~ 5 V"));
        QCOMPARE(row(QStringLiteral("Input Mode #1"))->text(2), QStringLiteral("Minus one"));
        QCOMPARE(row(QStringLiteral("Input Mode #2"))->text(2), QStringLiteral("Unknown"));
        QCOMPARE(row(QStringLiteral("Input Mode #3"))->text(2), QStringLiteral("Disable"));

        show(TI4);
        values.clear();
        values.insert(QStringLiteral("ChannelStatus"), {3, 99, 0, 0});
        view->showOnlineValues(values);
        QCOMPARE(row(QStringLiteral("Channel Status #0"))->text(2), QStringLiteral("Sensor open circuit"));
        QCOMPARE(row(QStringLiteral("Channel Status #1"))->text(2), QStringLiteral("Unknown"));
    }

    // The selection box offers only choices a register can hold and finds the project word
    // on its low 16 bits.
    void menuChoices()
    {
        const auto module = show(AI4);
        module->projectValues().value(QStringLiteral("InputMode"))->setWord(2, 0xFFFF);
        view->showProjectValues();
        auto *box = qobject_cast<menu_t *>(view->itemWidget(row(QStringLiteral("Input Mode #2")), 3));
        QVERIFY(box);
        QCOMPARE(box->currentText(), QStringLiteral("Minus one"));
        // 70000 needs more than 16 bits; cut to a word it would become 4464. The choice is left
        // out of the box so that it cannot be selected.
        QCOMPARE(box->findText(QStringLiteral("Too large")), -1);
        QCOMPARE(projectWord(QStringLiteral("InputMode"), 2), quint16(0xFFFF));
        // Filling the box from the project must not count as an edit: the word is unchanged and
        // the flag is still clear.
        QVERIFY(!modified);

        // Changing the index works like a choice by the user: the word for channel 2 is written
        // and the project is marked as modified.
        box->setCurrentIndex(box->findText(QStringLiteral("4 mA ~ 20 mA")));
        QCOMPARE(projectWord(QStringLiteral("InputMode"), 2), quint16(5));
        QVERIFY(modified);
    }

    // The module's plain menu parameters meet their words the same way.
    void plainMenuParameter()
    {
        const auto module = show(AI4);
        module->projectValues().value(QStringLiteral("ConversionTime"))->setWord(0, 0xFFFF);
        view->showProjectValues();
        ParameterTreeWidgetItem *conversion = row(QStringLiteral("Conversion Time"));
        QVERIFY(conversion);
        auto *box = qobject_cast<menu_t *>(view->itemWidget(conversion, 3));
        QVERIFY(box);
        QCOMPARE(box->currentText(), QStringLiteral("Minus one"));
        ParameterTreeWidget::values_map_t values;
        // 40000 has to be matched without its sign, while the 0xFFFF below has to find the choice
        // stored as -1. Comparing only the low 16 bits satisfies both.
        values.insert(QStringLiteral("ConversionTime"), {40000});
        view->showOnlineValues(values);
        QCOMPARE(conversion->text(2), QStringLiteral("Forty thousand"));
        values.insert(QStringLiteral("ConversionTime"), {0xFFFF});
        view->showOnlineValues(values);
        QCOMPARE(conversion->text(2), QStringLiteral("Minus one"));
    }

    // A choice of a "Broadcast" parameter resets the listeners of the same channel.
    void linkedReset()
    {
        show(AI4AO2); // inputs and outputs
        auto *box = qobject_cast<menu_t *>(view->itemWidget(row(QStringLiteral("Input Mode #1")), 3));
        QVERIFY(box);
        // Choosing this range on channel 1 also sets the channel's limits, here 32000 and 0. The
        // lower limit was -32000 before, so the 0 proves that the linked value was written.
        box->setCurrentIndex(box->findText(QStringLiteral("1 V ~ 5 V")));
        QCOMPARE(projectWord(QStringLiteral("InputScaleUpper"), 1), quint16(32000));
        QCOMPARE(projectWord(QStringLiteral("InputScaleLower"), 1), quint16(0));
        QCOMPARE(row(QStringLiteral("Input Scale Range Lower Limit #1"))->text(3), QStringLiteral("0"));
        // Another channel, and the output parameters, listen elsewhere.
        QCOMPARE(projectWord(QStringLiteral("InputScaleLower"), 0), quint16(-32000));
        QCOMPARE(projectWord(QStringLiteral("OutputScaleLower"), 1), quint16(-32000));

        // A listener value that is not a number is stored as 0.
        box->setCurrentIndex(box->findText(QStringLiteral("Custom")));
        QCOMPARE(projectWord(QStringLiteral("InputScaleUpper"), 1), quint16(1234));
        QCOMPARE(row(QStringLiteral("Input Scale Range Upper Limit #1"))->text(3), QStringLiteral("1234"));
        QCOMPARE(projectWord(QStringLiteral("InputScaleLower"), 1), quint16(0));

        // An output mode choice changes the output listeners of its channel only.
        auto *output = qobject_cast<menu_t *>(view->itemWidget(row(QStringLiteral("Output Mode #0")), 3));
        output->setCurrentIndex(output->findText(QStringLiteral("4 mA ~ 20 mA")));
        QCOMPARE(projectWord(QStringLiteral("OutputScaleLower"), 0), quint16(0));
        // The output channel that was not touched keeps its limit, and so does the input channel
        // with the same number as the changed output.
        QCOMPARE(projectWord(QStringLiteral("OutputScaleLower"), 1), quint16(-32000));
        QCOMPARE(projectWord(QStringLiteral("InputScaleLower"), 0), quint16(-32000));
    }

    // Reset of channel 2: the command + 2 into the command register of the module's slot,
    // counted without the built-in terminals; then the view is read again.
    void resetCommand()
    {
        show(AI4);
        // The spy counts the signal from the start, so it can show that nothing was emitted while
        // the click was still being handled.
        QSignalSpy upload(view, &ParameterTreeWidget::upload);
        QPushButton *button = resetButton(*view, row(QStringLiteral("Input Minimum Value #2")));
        QVERIFY(button);
        // The re-read rebuilds the view, as a refresh of the tab does.
        connect(view, &ParameterTreeWidget::upload, this, [this] {
            // Clearing the view removes the very button that was clicked. This is only possible
            // because the signal arrives after the click has been handled.
            view->clear();
            view->setCurrent(adapter, adapter->modules[3]);
            view->showParameters(QStringLiteral("M3"));
        });
        QPointer<QPushButton> clicked(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // The register is 12000 + 64 for slot 1 + 48 for the command word = 12112. The value
        // 0x0016 is 22, which is the command 20 plus channel 2.
        QCOMPARE(station.requestTexts(), (Texts{"fc16 12112 1 [0x0016]"}));
        // The re-read starts only once the click has returned, so nothing it rebuilds is
        // still in use by the click.
        QCOMPARE(upload.size(), 0);
        QVERIFY(clicked);
        // Runs the event loop until the postponed signal arrives, or fails after the time limit.
        QTRY_COMPARE(upload.size(), 1);
        QCOMPARE(upload.at(0).at(0).toBool(), false);
        QVERIFY(resetButton(*view, row(QStringLiteral("Input Minimum Value #2"))));
        // The view is shared, so a handler left connected would rebuild it during later tests too.
        disconnect(view, &ParameterTreeWidget::upload, this, nullptr);
    }

    // A reset that cannot reach the station is reported once in the log and once in a critical
    // box, and it must not be followed by a new read.
    void resetFailure()
    {
        show(AI4);
        QSignalSpy upload(view, &ParameterTreeWidget::upload);
        station.refuseConnections(true);
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        QTest::mouseClick(resetButton(*view, row(QStringLiteral("Input Maximum Value #0"))), Qt::LeftButton);
        // The station accepts connections again before the checks, so a failing check does not
        // leave the fault in place.
        station.refuseConnections(false);
        const QString text = QStringLiteral(
            "Failed to connect to network coupler. Please check field of IP is correct. Target: Station (127.0.0.2).");
        QCOMPARE(logTexts(), QStringList{text});
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes()[0].text, text);
        QCOMPARE(answer.boxes()[0].icon, QMessageBox::Critical);
        // A successful click has its read started from the event loop, so the loop is run once
        // here before checking that no such signal came.
        QCoreApplication::processEvents();
        QCOMPARE(upload.size(), 0);
    }

    // No button where the command cannot be sent as the profile gives it.
    void resetOffered_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<qint32>("commandRegister");
        QTest::addColumn<QList<bool>>("offered"); // channels 0 to 3
        QTest::newRow("16") << "16" << 48 << QList<bool>{true, true, true, true};
        QTest::newRow("hexadecimal 0x10") << "0x10" << 48 << QList<bool>{true, true, true, true};
        QTest::newRow("not a number") << "sixteen" << 48 << QList<bool>{false, false, false, false};
        QTest::newRow("above 16 bits") << "70000" << 48 << QList<bool>{false, false, false, false};
        // The channel number is added to the command: 65534 + 1 = 65535 still fits a word, but
        // 65534 + 2 = 65536 does not. Channels 0 and 1 therefore keep their buttons, and 2 and 3
        // lose them.
        QTest::newRow("channel overflows 16 bits") << "65534" << 48 << QList<bool>{true, true, false, false};
        QTest::newRow("no command register") << "16" << -1 << QList<bool>{false, false, false, false};
    }

    void resetOffered()
    {
        QFETCH(QString, command);
        QFETCH(qint32, commandRegister);
        QFETCH(QList<bool>, offered);
        const auto profile = ModbusAddressCollection::instance();
        // This is a reference to the shared record. The command and the command register are saved
        // here and written back at the end, since the other tests need the shipped values.
        ModbusParameterAddress &record = analogRecord("InputMaxValue");
        const QString saved = record.Attributes.value(QStringLiteral("ResetCommand"));
        const qint32 savedRegister = profile->analogCommands.Address;
        record.Attributes[QStringLiteral("ResetCommand")] = command;
        profile->analogCommands.Address = commandRegister;
        // The buttons are made while the view is being filled, so the profile has to be changed
        // before this call.
        show(AI4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(bool(resetButton(*view, row(QStringLiteral("Input Maximum Value #%1").arg(i)))), offered[i]);
        // The read still shows a value where no button is offered.
        ParameterTreeWidget::values_map_t values;
        values.insert(QStringLiteral("InputMaxValue"), {1, 2, 3, 4});
        view->showOnlineValues(values);
        // Without a button, the value is the plain text of column 2. With one, it is shown by the
        // label beside the button, which onlineValues() checks.
        if (!offered[3])
            QCOMPARE(row(QStringLiteral("Input Maximum Value #3"))->text(2), QStringLiteral("4"));
        record.Attributes[QStringLiteral("ResetCommand")] = saved;
        profile->analogCommands.Address = savedRegister;
    }
};

QTEST_MAIN(TestIOParameters)
#include "tst_io_parameters.moc"
