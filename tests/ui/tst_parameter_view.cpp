// The parameter view over the shipped coupler profile: rows per coupler model, in-place
// edits per display type and row kind (stored words, shown text, log line, modified flag),
// Bin toggles, the end of an edit reported twice, editors left open at a refresh, menu
// choices, and values read from a simulated station.

#include "model/BaseModule.h"
#include "comm/dialogs/Communicator.h"
#include "base/EnterReturnedQLineEdit.h"
#include "model/KSTXmlParser.h"
#include "base/LogTableWidget.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "tests/ui/device_fixture.h"
#include "tests/support/shipped_codes.h"
#include "model/NetworkAdapter.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/ParameterTreeWidgetItem.h"
#include "tests/station/PrivateNetwork.h"
#include "tests/station/SimulatedCoupler.h"
#include "ui/menu_t.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

namespace {

using namespace shipped;
// The alias marks the tests that need a module whose own values include two-word objects and
// parameter groups.
constexpr qint32 Motion = PLS;

// The view under test without a main window, wired to a log and a modified flag that the tests
// read directly. Members are destroyed in reverse order, so the view, declared last, goes before
// the log and flag it was given pointers to.
struct Fixture
{
    Fixture()
    {
        log.setColumnCount(3);
        // The main window's form gives the view its four columns.
        view.setColumnCount(4);
        // The view reports only through these two pointers, so a test judges an edit by the flag,
        // the log and the stored words.
        view.setContext(&modified, &log);
        view.resize(800, 600);
    }

    // The address matches the simulated station in stationValues(), which is how the communicator
    // reaches it there. The name "Station" does not turn up in the expected log lines: their
    // target is the title that show() passes.
    NetworkAdapter::network_adapter_t coupler(qint32 model, std::initializer_list<qint32> codes)
    {
        return device_fixture::coupler("Station", "127.0.0.2", model, codes);
    }

    // Without a module the coupler's own rows are shown. The title given here is also the target
    // in log lines, as in "Target: Module, Digital Input Filter Time #3". Calling this with an
    // editor open commits the typed text, which editorLeftOpen() relies on.
    void show(const NetworkAdapter::network_adapter_t &adapter, const BaseModule::base_module_t &module = {})
    {
        view.clear();
        view.setCurrent(adapter, module);
        view.showParameters(module ? QStringLiteral("Module") : QStringLiteral("Coupler"));
    }

    // Finds a row at any depth by the exact text of column 0, or returns null. When several rows
    // share a text the first one wins. Look rows up again after show(), which clears the view and
    // builds its rows anew.
    ParameterTreeWidgetItem *row(const QString &text) const
    {
        const QList<QTreeWidgetItem *> found = view.findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? nullptr : dynamic_cast<ParameterTreeWidgetItem *>(found.first());
    }

    // Null when the cell holds no widget and also when it holds another kind, such as a menu box,
    // so a null result does not mean that the cell is empty.
    EnterReturnedQLineEdit *editor(ParameterTreeWidgetItem *item) const
    {
        return qobject_cast<EnterReturnedQLineEdit *>(view.itemWidget(item, 3));
    }

    // Calls the view's edit entry point directly, so no mouse event or visible window is needed.
    // Column 3 holds the project value and column 2 the value read from the station.
    void doubleClick(ParameterTreeWidgetItem *item, int column = 3)
    {
        view.startEdit(view.indexFromItem(item, column));
    }

    // Double-click, type, Return.
    void edit(ParameterTreeWidgetItem *item, const QString &text)
    {
        // A failing check in this helper returns from the helper only. The calling test is marked
        // as failed but runs on, so its later checks may fail as a consequence.
        doubleClick(item);
        EnterReturnedQLineEdit *line = editor(item);
        QVERIFY(line);
        // The editor opens empty rather than with the shown value, so a text such as "0 ms" with
        // its unit is never parsed back.
        QCOMPARE(line->text(), QString());
        line->setText(text);
        // Emitting the signal stands in for the Return key and needs no focus.
        // returnThenFocusOut() covers the real keys.
        emit line->editingFinished();
    }

    QStringList logTexts() const { return device_fixture::logTexts(&log); }

    ModuleList::module_list_t modules = device_fixture::catalog();
    bool modified = false;
    LogTableWidget log;
    ParameterTreeWidget view;
};

// The parameters are children of a single title row. The loop condition also tests the title, so a
// cleared view gives an empty list instead of a null access.
QStringList topTexts(const ParameterTreeWidget &view)
{
    QStringList texts;
    QTreeWidgetItem *title = view.topLevelItem(0);
    for (int i = 0; title && i < title->childCount(); ++i)
        texts << title->child(i)->text(0);
    return texts;
}

} // namespace

// Each test slot builds its own Fixture, so the slots share no view, log or project, only the
// address collection filled once in initTestCase().
class TestParameterView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void couplerRowsFollowTheModel();
    // Qt Test pairs this with edits() by name and runs edits() once per row added here.
    void edits_data();
    void edits();
    void binToggles();
    void noEditorWhereNothingIsEdited();
    void endOfEditReportedTwice();
    void returnThenFocusOut();
    void editorLeftOpen();
    void menuChoiceSetsModified();
    void analogModuleChannelsAndLinkedReset();
    void stationValues();
};

void TestParameterView::initTestCase()
{
    // Before anything starts a thread.
    station::requirePrivateNetwork();
    QCoreApplication::setApplicationName("Ondrix");
    // The path is joined to the macro at compile time, so the build must define ONDRIX_SOURCE_DATA
    // as a plain string literal.
    KSTXmlParser(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/Kesto.xml")).parse(ModbusAddressCollection::instance());
}

void TestParameterView::couplerRowsFollowTheModel()
{
    Fixture f;
    f.show(f.coupler(NetworkAdapter::BaseModelCode, {}));
    // The lists are compared as a whole, so the order of the rows counts as well as their texts.
    const QStringList base = {"Product Code", "Firmware Revision", "Life Guard Time",
                              "Keep Module Bus Running on Module Error", "Host Name"};
    QCOMPARE(f.view.title(), QString("Coupler"));
    QCOMPARE(topTexts(f.view), base);
    QVERIFY(f.view.topLevelItem(0)->isExpanded());

    // The same view is reused for the second model: rows left over from the first would show up as
    // extra entries.
    f.show(f.coupler(NetworkAdapter::BuiltInIOModelCode, {}));
    const QStringList terminals = {"Terminal I Input Points 10/11 Mode", "Terminal II Input Points 10/11 Mode"};
    QCOMPARE(topTexts(f.view), base + terminals);
    f.view.clear();
    QCOMPARE(f.view.title(), QString());
}

// Device: -1 the coupler, else the index of the module shown. Source of the checked value:
// "coupler", "channel" (the coupler's channel values) or "module".
void TestParameterView::edits_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start");
    // The words expected from index start onwards. They are compared as unsigned 16-bit values, so
    // a negative input is written in two's complement: -5 is 0x10000 - 5 = 0xfffb.
    QTest::addColumn<QList<int>>("words");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("logLine");

    // An empty log line means that the edit must log nothing at all.
    const QString noLog;
    QTest::newRow("Dec in range") << -1 << "Life Guard Time" << "150" << "coupler" << "LifeGuardTime" << 0
                                  << QList<int>{150} << "150 ms" << noLog;
    // 40000 fits in a word but exceeds the parameter's limit of 30000. Such a value is stored with
    // a warning; only input that cannot be a word is refused, as in the next row.
    QTest::newRow("Dec out of range is stored and warned")
        << -1 << "Life Guard Time" << "40000" << "coupler" << "LifeGuardTime" << 0 << QList<int>{40000}
        << "40000 ms" << "Warning: The valid value should be between 0~30000. Target: Coupler, Life Guard Time";
    // A refused edit leaves the stored word and the shown text as they were, here 0 and "0 ms".
    QTest::newRow("Dec refused") << -1 << "Life Guard Time" << "fast" << "coupler" << "LifeGuardTime" << 0
                                 << QList<int>{0} << "0 ms"
                                 << "Update project value failed. Reason: Value is not valid decimal format or "
                                    "range is out of 0~65535. Target: Coupler, Life Guard Time";
    // Text is packed two characters to a word, the first in the low byte: "Li" is 0x4c, 0x69 and
    // gives 0x694c. The six characters fill three words, and the fourth must be zero so that the
    // text ends there.
    QTest::newRow("Text") << -1 << "Host Name" << "Line-7" << "coupler" << "HostName" << 0
                          << QList<int>{0x694c, 0x656e, 0x372d, 0} << "Line-7" << noLog;
    // The three words spell the name held before the edit: 0x654b is "Ke", 0x7473 is "st" and
    // 0x006f is "o" with a zero byte after it.
    QTest::newRow("Text empty refused") << -1 << "Host Name" << "" << "coupler" << "HostName" << 0
                                        << QList<int>{0x654b, 0x7473, 0x006f} << "Kesto"
                                        << "Update project value failed. Reason: Text should not be empty.. "
                                           "Target: Coupler, Host Name";
    QTest::newRow("Text too long refused")
        << -1 << "Host Name" << QString(33, QLatin1Char('x')) << "coupler" << "HostName" << 0
        << QList<int>{0x654b, 0x7473, 0x006f} << "Kesto"
        << "Update project value failed. Reason: Length should be less than 32. Target: Coupler, Host Name";
    // Channel rows edit one word of the coupler's channel block at the module's point.
    QTest::newRow("channel Dec out of range")
        << 1 << "Digital Input Filter Time #3" << "2000" << "channel" << "DIFilterTime" << 19 << QList<int>{2000}
        << "2000 ms"
        << "Warning: The valid value should be between 0~1000. Target: Module, Digital Input Filter Time #3";
    // Device 2 is the only module here with analog outputs, so its channel #1 is word 1 of the
    // coupler's block.
    QTest::newRow("channel Short") << 2 << "Analog Output Error Value #1" << "-5" << "channel" << "AOErrorValue" << 1
                                   << QList<int>{0xfffb} << "-5" << noLog;
    // Motion: a plain object of two words, and a group member at word 2 x its position.
    QTest::newRow("motion S32") << 3 << "Target Position" << "-70000" << "module" << "TargetPosition" << 0
                                << QList<int>{0xee90, 0xfffe} << "-70000" << noLog;
    // DI 2 is at position 1 of its group, hence word 2 x 1 = 2. Two-word values keep the low word
    // first: 5 is {5, 0}, and -70000, which is 0xfffeee90, is {0xee90, 0xfffe} in the row above.
    QTest::newRow("motion group member") << 3 << "DI 2 Function" << "5" << "module" << "DIFunction" << 2
                                         << QList<int>{5, 0} << "5" << noLog;
    // An 8-bit value is sign-extended over its whole word: 0xfffb, not 0x00fb.
    QTest::newRow("motion S8") << 3 << "Homing method" << "-5" << "module" << "HomingMethod" << 0
                               << QList<int>{0xfffb} << "-5" << noLog;
}

void TestParameterView::edits()
{
    QFETCH(int, device);
    QFETCH(QString, rowText);
    QFETCH(QString, input);
    QFETCH(QString, source);
    QFETCH(QString, name);
    QFETCH(int, start);
    QFETCH(QList<int>, words);
    QFETCH(QString, shown);
    QFETCH(QString, logLine);

    Fixture f;
    // The device and start columns of edits_data() depend on this order. DI16 takes input points 0
    // to 15, so input #3 of the next module is point 16 + 3 = 19. Adding or moving a module here
    // shifts those numbers.
    auto adapter = f.coupler(NetworkAdapter::BaseModelCode, {DI16, DI8DO8, AO4, Motion});
    const BaseModule::base_module_t module = device < 0 ? BaseModule::base_module_t() : adapter->modules[size_t(device)];
    f.show(adapter, module);
    ParameterTreeWidgetItem *item = f.row(rowText);
    QVERIFY2(item, qPrintable(rowText));

    f.edit(item, input);
    // The editor must close after a refused input too, not only after an accepted one.
    QVERIFY(!f.editor(item));
    QVERIFY(!f.view.editingItem());
    QCOMPARE(item->text(3), shown);

    // Channel values belong to the coupler even while a module is shown. The last branch
    // dereferences the module, so a data row with the source "module" needs a device of 0 or more.
    const ProjectValueMap values = source == "coupler"   ? adapter->couplerParameterValues
                                   : source == "channel" ? adapter->channelParameterValues
                                                         : module->projectValues();
    // A misspelt name gives a null entry, which the next lines would dereference.
    QVERIFY(values.value(name));
    std::vector<quint16> stored(size_t(words.size()));
    values.value(name)->copyWords(stored.data(), start, words.size());
    QCOMPARE(stored, std::vector<quint16>(words.begin(), words.end()));

    // A warning is not a refusal: the value was stored, so the project must count as modified.
    const bool refused = logLine.startsWith("Update project value failed");
    QCOMPARE(f.modified, !refused);
    QCOMPARE(f.logTexts(), logLine.isEmpty() ? QStringList() : QStringList{logLine});
}

void TestParameterView::binToggles()
{
    Fixture f;
    auto adapter = f.coupler(NetworkAdapter::BaseModelCode, {DI8DO8});
    f.show(adapter);
    ParameterTreeWidgetItem *keep = f.row("Keep Module Bus Running on Module Error");
    QCOMPARE(keep->text(3), QString("OFF"));
    // A Bin row has just two states, so the double-click itself changes the value and no editor
    // opens.
    f.doubleClick(keep);
    QVERIFY(!f.editor(keep));
    QCOMPARE(keep->text(3), QString("ON"));
    QCOMPARE(adapter->couplerParameterValues["kBusContinueRun"]->word(0), quint16(1));
    QVERIFY(f.modified);
    // Cleared by hand, so that the second toggle has to set the flag again by itself.
    f.modified = false;
    f.doubleClick(keep);
    QCOMPARE(keep->text(3), QString("OFF"));
    QCOMPARE(adapter->couplerParameterValues["kBusContinueRun"]->word(0), quint16(0));
    QVERIFY(f.modified);

    // A channel Bin row toggles its point's bit in the coupler's channel block.
    f.show(adapter, adapter->modules[0]);
    // The only module starts at point 0, so output #2 is bit 2. A set bit reads "Hold Last State"
    // and a clear one "Use Error Value"; bit 1 is checked below to show that the neighbouring
    // point keeps its state.
    ParameterTreeWidgetItem *mode = f.row("Digital Output Error Mode #2");
    QCOMPARE(mode->text(3), QString("Hold Last State"));
    f.doubleClick(mode);
    QCOMPARE(mode->text(3), QString("Use Error Value"));
    QVERIFY(!adapter->channelParameterValues["DOErrorMode"]->bit(2));
    QVERIFY(adapter->channelParameterValues["DOErrorMode"]->bit(1));
}

void TestParameterView::noEditorWhereNothingIsEdited()
{
    Fixture f;
    auto adapter = f.coupler(NetworkAdapter::BaseModelCode, {Motion});
    f.show(adapter);
    // Column 2 shows what the station reported, so a double-click there must not start an edit
    // even on an editable row.
    f.doubleClick(f.row("Life Guard Time"), 2);
    QVERIFY(!f.editor(f.row("Life Guard Time")));
    f.doubleClick(f.row("Product Code"));
    QVERIFY(!f.editor(f.row("Product Code")));
    QVERIFY(!f.view.editingItem());

    // The header row of a motion group has no text of its own: an editor there could only
    // write zeros over its first member.
    f.show(adapter, adapter->modules[0]);
    auto value = adapter->modules[0]->projectValues()["DIFunction"];
    // Any value but zero will do: a stray write of zeros would then be seen.
    value->setWord(0, 9);
    f.doubleClick(f.row("DI Function"));
    QVERIFY(!f.editor(f.row("DI Function")));
    QCOMPARE(value->word(0), quint16(9));
    QVERIFY(!f.modified);
}

void TestParameterView::endOfEditReportedTwice()
{
    Fixture f;
    auto adapter = f.coupler(NetworkAdapter::BaseModelCode, {});
    f.show(adapter);
    ParameterTreeWidgetItem *guard = f.row("Life Guard Time");
    f.doubleClick(guard);
    // The view deletes its editors some time after the edit ends. The guarded pointer turns null
    // at that moment, which makes the later emits safe to attempt and lets the end of this test
    // check the deletion.
    QPointer<EnterReturnedQLineEdit> line = f.editor(guard);
    QVERIFY(line);
    line->setText("40000");
    emit line->editingFinished();
    // The same editor reports again (as it does when it loses the focus on its way out).
    if (line)
        emit line->editingFinished();
    // 40000 draws a warning each time it is committed, so a second commit would show as a second
    // log line.
    QCOMPARE(f.logTexts().size(), 1);
    QCOMPARE(adapter->couplerParameterValues["LifeGuardTime"]->word(0), quint16(40000));

    // A late report of an old editor does not end the editor now open on another row.
    f.doubleClick(guard);
    // The row gets a new editor for its second edit. Its late signal below arrives while the Host
    // Name editor is open and must be told apart from that one's.
    QPointer<EnterReturnedQLineEdit> first = f.editor(guard);
    first->setText("7");
    emit first->editingFinished();
    ParameterTreeWidgetItem *host = f.row("Host Name");
    f.doubleClick(host);
    QVERIFY(f.editor(host));
    if (first)
        emit first->editingFinished();
    QVERIFY(f.editor(host));
    QCOMPARE(f.view.editingItem(), host);
    QCOMPARE(guard->text(3), QString("7 ms"));

    // The deleted editors are gone once their deletion ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!line);
    QVERIFY(!first);
}

void TestParameterView::returnThenFocusOut()
{
    Fixture f;
    QLineEdit elsewhere;
    auto adapter = f.coupler(NetworkAdapter::BaseModelCode, {});
    f.show(adapter);
    // Unlike the other edit tests, this one sends real keys and moves the focus, so the view must
    // be shown and active.
    f.view.show();
    QApplication::setActiveWindow(&f.view);
    QVERIFY(QTest::qWaitForWindowActive(&f.view));

    ParameterTreeWidgetItem *guard = f.row("Life Guard Time");
    f.doubleClick(guard);
    EnterReturnedQLineEdit *line = f.editor(guard);
    QVERIFY(line);
    QTRY_VERIFY(line->hasFocus());
    // 31000 lies above the limit of 30000 but still fits in a word, so each commit leaves a
    // warning that can be counted.
    QTest::keyClicks(line, "31000");
    QTest::keyClick(line, Qt::Key_Return);
    // Return has already ended the edit. Taking the focus away gives the same editor a second
    // reason to report its end.
    f.view.setFocus();
    QCoreApplication::processEvents();
    // Processing events does not run deferred deletions here, so they are sent explicitly before
    // the row is checked for an editor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QStringList warning = {"Warning: The valid value should be between 0~30000. Target: Coupler, Life Guard Time"};
    QCOMPARE(f.logTexts(), warning);
    QCOMPARE(guard->text(3), QString("31000 ms"));
    QVERIFY(!f.editor(guard));
}

void TestParameterView::editorLeftOpen()
{
    Fixture f;
    auto adapter = f.coupler(NetworkAdapter::BaseModelCode, {});
    // This is the stored value itself, not a copy: edits made through the view show up in it, and
    // words set through it are what the view shows next.
    auto lifeGuard = adapter->couplerParameterValues["LifeGuardTime"];

    // A refresh of the tab commits what was typed.
    f.show(adapter);
    f.doubleClick(f.row("Life Guard Time"));
    f.editor(f.row("Life Guard Time"))->setText("12");
    f.show(adapter);
    QCOMPARE(lifeGuard->word(0), quint16(12));
    QVERIFY(f.modified);
    QVERIFY(!f.view.editingItem());
    QCOMPARE(f.row("Life Guard Time")->text(3), QString("12 ms"));

    // A double-click on another row ends the open editor first.
    f.doubleClick(f.row("Life Guard Time"));
    f.editor(f.row("Life Guard Time"))->setText("13");
    f.doubleClick(f.row("Host Name"));
    QCOMPARE(lifeGuard->word(0), quint16(13));
    QVERIFY(!f.editor(f.row("Life Guard Time")));
    QVERIFY(f.editor(f.row("Host Name")));

    // Project values shown afresh (after an upload) drop the text being typed.
    f.editor(f.row("Host Name"))->setText("Dropped");
    // Changes the value behind the view's back, as an upload does. The view shows it only once it
    // is told to show the project values again.
    lifeGuard->setWord(0, 99);
    f.view.showProjectValues();
    QVERIFY(!f.view.editingItem());
    QVERIFY(!f.editor(f.row("Host Name")));
    // The old name is back, so the typed text was neither stored nor left in the cell.
    QCOMPARE(f.row("Host Name")->text(3), QString("Kesto"));
    QCOMPARE(f.row("Life Guard Time")->text(3), QString("99 ms"));
}

void TestParameterView::menuChoiceSetsModified()
{
    Fixture f;
    auto adapter = f.coupler(NetworkAdapter::BuiltInIOModelCode, {});
    f.show(adapter);
    // A row with a fixed set of choices keeps its box in column 3 from the start, without a
    // double-click.
    auto *box = qobject_cast<menu_t *>(f.view.itemWidget(f.row("Terminal I Input Points 10/11 Mode"), 3));
    QVERIFY(box);
    QCOMPARE(box->count(), 9);
    QCOMPARE(box->currentText(), QString("General Input"));
    // Filling the box and selecting the stored choice while the row is built must not count as an
    // edit.
    QVERIFY(!f.modified);
    // The entry is looked up by the word it stores, not by its position in the list, and that word
    // is what the next line expects.
    box->setCurrentIndex(box->findData(5));
    QCOMPARE(adapter->couplerParameterValues["TerminalICounterMode"]->word(0), quint16(5));
    QVERIFY(f.modified);
    // A double-click on the box's cell opens no line editor over it.
    f.doubleClick(f.row("Terminal I Input Points 10/11 Mode"));
    QCOMPARE(f.view.itemWidget(f.row("Terminal I Input Points 10/11 Mode"), 3), box);
}

void TestParameterView::analogModuleChannelsAndLinkedReset()
{
    Fixture f;
    auto adapter = f.coupler(NetworkAdapter::BaseModelCode, {AI4});
    const BaseModule::base_module_t analog = adapter->modules[0];
    f.show(adapter, analog);
    const QStringList rows = topTexts(f.view);
    QVERIFY(rows.contains("Error Code"));
    QVERIFY(rows.contains("Conversion Time"));
    for (int channel = 0; channel < 4; ++channel)
        QVERIFY(rows.contains(QStringLiteral("Input Mode #%1").arg(channel)));
    // The module has inputs only, so rows for output channels must be left out.
    QVERIFY(!rows.contains("Output Mode #0"));

    // "4 mA ~ 20 mA" on channel 2 resets that channel's scale limits, and only those.
    auto upper = analog->projectValues()["InputScaleUpper"];
    auto lower = analog->projectValues()["InputScaleLower"];
    upper->setWord(2, 100);
    lower->setWord(2, 100);
    // A marker on the neighbouring channel: it must still be 100 after channel 2 is reset.
    lower->setWord(1, 100);
    auto *box = qobject_cast<menu_t *>(f.view.itemWidget(f.row("Input Mode #2"), 3));
    QVERIFY(box);
    box->setCurrentIndex(box->findData(5));
    QCOMPARE(analog->projectValues()["InputMode"]->word(2), quint16(5));
    QCOMPARE(upper->word(2), quint16(32000));
    QCOMPARE(lower->word(2), quint16(0));
    QCOMPARE(lower->word(1), quint16(100));
    // The reset changes other rows than the one edited, and those must be redrawn as well.
    QCOMPARE(f.row("Input Scale Range Upper Limit #2")->text(3), QString("32000"));
    QVERIFY(f.modified);
}

void TestParameterView::stationValues()
{
    SimulatedCoupler station("127.0.0.2");
    station.setModules({DI8DO8});
    station.setRegister(2000, 0x0702);
    station.setRegister(2001, 0x1100);
    station.setRegister(2100, 250);
    station.setRegister(5600, 0x00f0);  // DO error mode of points 4-7
    station.setRegister(11000, 849);    // the module's product code
    QVERIFY2(station.start(), station.errorString().c_str());

    Fixture f;
    Communicator communicator(&f.log);
    auto adapter = f.coupler(NetworkAdapter::BaseModelCode, {DI8DO8});
    f.show(adapter);

    // As the main window re-reads the shown item: the words read go to column 2 only.
    UploadedWords read;
    QVERIFY(communicator.uploadCoupler(nullptr, adapter, read, f.modules, true));
    // Only the online column is filled. The project value is still "0 ms" below, and the project
    // stays unmodified, although the station reports 250.
    f.view.showOnlineValues(read);
    QCOMPARE(f.row("Product Code")->text(2), QString("0x0702"));
    QCOMPARE(f.row("Firmware Revision")->text(2), QString("1.1.0.0"));
    QCOMPARE(f.row("Life Guard Time")->text(2), QString("250 ms"));
    QCOMPARE(f.row("Keep Module Bus Running on Module Error")->text(2), QString("OFF"));
    QCOMPARE(f.row("Life Guard Time")->text(3), QString("0 ms"));
    QVERIFY(!f.modified);

    // After an upload the project values are shown afresh.
    applyUploadedAdapterValues(adapter, read);
    // Needed because the words were copied into the project without the view taking part.
    f.view.showProjectValues();
    QCOMPARE(f.row("Life Guard Time")->text(3), QString("250 ms"));

    // A module: its channel rows show their own points of the channel block.
    f.show(adapter, adapter->modules[0]);
    // The same container is used for both reads, so the coupler's words are dropped before the
    // module's are read.
    read.clear();
    QVERIFY(communicator.uploadModule(nullptr, adapter, adapter->modules[0], read, f.modules, true));
    f.view.showOnlineValues(read);
    // In 0x00f0 bits 4 to 7 are set, so point 3 uses the error value and point 4, the first set
    // one, holds its last state.
    QCOMPARE(f.row("Digital Output Error Mode #3")->text(2), QString("Use Error Value"));
    QCOMPARE(f.row("Digital Output Error Mode #4")->text(2), QString("Hold Last State"));
    QCOMPARE(f.row("Digital Input Filter Time #7")->text(2), QString("0 ms"));
    // Now the module's own code, not the coupler's 0x0702: 849 is 3 x 256 + 81, which is 0x0351.
    QCOMPARE(f.row("Product Code")->text(2), QString("0x0351"));
}

// The macro supplies main() with the application object that widgets need. The moc file is
// included below it because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_MAIN(TestParameterView)
#include "tst_parameter_view.moc"
