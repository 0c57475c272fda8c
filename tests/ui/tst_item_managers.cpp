// The rows, texts, menus and colours that each item manager gives the parameter view,
// against a small profile built here so every display type and row kind has a case.

#include "model/BaseModule.h"
#include "ui/ChannelParameterItemManager.h"
#include "ui/ErrorCodeParameterItemManager.h"
#include "base/LogTableWidget.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "model/ParameterMap.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/ParameterTreeWidgetItem.h"
#include "ui/menu_t.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaType>
#include <QWheelEvent>
#include <QtTest>

#include <boost/make_shared.hpp>

namespace {

using Record = ModbusParameterAddress;

// Sets the fields that every record of the test profile needs. Unit, Attributes, DefaultValue,
// TrueText, FalseText and TotalLength keep their defaults unless the caller fills them in
// afterwards. Without an IO type the record belongs to neither inputs nor outputs.
Record record(const QString &id, const QString &name, int address, int length, Record::AccessType access,
              Record::DisplayType display, Record::IOType io = Record::NoIO)
{
    Record r;
    r.TextId = id;
    r.DisplayName = name;
    r.Address = address;
    r.Length = length;
    r.Access = access;
    r.Display = display;
    r.IO = io;
    return r;
}

// Takes the parent by value, so the caller's record stays as it was, and gives the copy a child
// list of its own. The children are copied in the order given, which is also the order of their
// rows.
Record withChildren(Record parent, const QList<Record> &children)
{
    parent.Children = boost::make_shared<ModbusParameterAddressVector>();
    for (const Record &child : children)
        parent.Children->append(child);
    return parent;
}

// A profile with one parameter of each kind the managers tell apart.
void fillProfile()
{
    // The collection is one shared instance that the views and managers read as well. The
    // parameter groups are replaced by empty ones before anything is appended, so nothing loaded
    // earlier can add rows.
    const auto profile = ModbusAddressCollection::instance();

    Record lifeGuard = record("LifeGuard", "Life Guard", 0x0834, 1, Record::RW, Record::Dec);
    lifeGuard.Unit = "ms";
    lifeGuard.Attributes.insert("ValidLowerBound", "0");
    // The upper bound is 100, yet plainRows sends 150 as an online value and expects "150 ms": the
    // bounds do not limit what is displayed.
    lifeGuard.Attributes.insert("ValidUpperBound", "100");
    Record mode = record("Mode", "Mode", 0x0835, 1, Record::RW, Record::Menu);
    mode.Attributes.insert("MenuID", "TwoChoices");
    mode.DefaultValue = "2";  // no choice has this value
    Record status = record("Status", "Status", 0x0836, 1, Record::R, Record::Value);
    status.Attributes.insert("ValueID", "StatusList");
    Record enable = record("Enable", "Enable", 0x0837, 1, Record::RW, Record::Bin);
    enable.TrueText = "Yes";
    enable.FalseText = "No";
    Record terminal = withChildren(record("Terminal", "Terminal Bits", 0x0840, 1, Record::RW, Record::Group),
                                   {record("TerminalBit", "Terminal Bit", 0, 1, Record::RW, Record::Bin)});
    terminal.DefaultValue = "0";
    profile->couplerParameters = ModbusParameterAddressVector();
    for (const Record &r : {record("Code", "Product Code", 0x07d0, 1, Record::R, Record::Hex),
                            record("Firmware", "Firmware", 0x07d1, 1, Record::R, Record::Version),
                            record("Host", "Host Name", 0x0848, 2, Record::RW, Record::Text),
                            record("Banner", "Banner", 0x0900, 80, Record::RW, Record::Text), lifeGuard, mode,
                            status, enable, record("Counter", "Counter", 0x0850, 2, Record::RW, Record::U32),
                            terminal})
        profile->couplerParameters.append(r);

    profile->moduleParameters = ModbusParameterGroup();
    profile->moduleParameters.Offset = 11000;
    profile->moduleParameters.Interval = 16;
    profile->moduleParameters.parameters.append(record("ModuleCode", "Module Code", 0, 1, Record::R, Record::Hex));

    Record filter = record("Filter", "Filter", 0x0100, 1, Record::RW, Record::Dec, Record::DI);
    // A Dec channel takes one word per point, so 64 words serve 64 points. The Bin channels below
    // pack 16 points into a word and need only 4 words for the same number.
    filter.TotalLength = 64;
    Record errorMode = record("ErrorMode", "Error Mode", 0x0200, 1, Record::RW, Record::Bin, Record::DO);
    errorMode.TotalLength = 4;
    errorMode.TrueText = "Hold";
    errorMode.FalseText = "Clear";
    Record channelEnable = record("ChannelEnable", "Channel Enable", 0x0300, 1, Record::RW, Record::Bin, Record::DI);
    channelEnable.TotalLength = 4;
    channelEnable.TrueText = "On";
    channelEnable.FalseText = "Off";
    profile->couplerChannelParameters = ModbusParameterGroup();
    for (const Record &r : {filter, errorMode, channelEnable})
        profile->couplerChannelParameters.parameters.append(r);

    profile->analogParameters = ModbusParameterGroup();
    // Decimal 12000 is 0x2ee0, the address errorCodeColours expects for the first parameter of a
    // module in slot 0.
    profile->analogParameters.Offset = 12000;
    profile->analogParameters.Interval = 64;
    // Both members have address 0, so the bit of a row cannot come from the record. It follows
    // from the module's point counts: with 4 inputs, Output Bit #0 is bit 4.
    Record bits = withChildren(record("Detect", "Detect", 17, 1, Record::RW, Record::Group),
                               {record("InBit", "Input Bit", 0, 1, Record::RW, Record::Bin, Record::AI),
                                record("OutBit", "Output Bit", 0, 1, Record::RW, Record::Bin, Record::AO)});
    for (const Record &r : {record("ANErrorCode", "Error Code", 0, 1, Record::R, Record::ErrorCode), bits})
        profile->analogParameters.parameters.append(r);
    // This copies the group as it stands, so it has to come after the loop that fills it. Both
    // module kinds then share the same records but look up their error texts separately.
    profile->temperatureParameters = profile->analogParameters;

    profile->motionParameters = ModbusParameterGroup();
    Record speed = record("Speed", "Speed", 0x4010, 4, Record::RW, Record::U32);
    // The members differ on purpose: A is unsigned, B is signed and C is read-only.
    // motionGroupRows uses them to check the sign and the empty project column.
    Record group = withChildren(record("Pair", "Pair", 0x4020, 5, Record::RW, Record::MotionGroup),
                                {record("PairA", "Pair A", 0, 1, Record::RW, Record::U8),
                                 record("PairB", "Pair B", 0, 4, Record::RW, Record::S32),
                                 record("PairC", "Pair C", 0, 1, Record::R, Record::U8)});
    group.SubIndex = 3;
    for (const Record &r : {speed, group})
        profile->motionParameters.parameters.append(r);

    // The map key is the value stored in the register. Only 0 and 1 exist, so the default 2 and
    // the online value 0xffff both count as having no choice.
    ModbusAddressCollection::Menu menu;
    menu[0].Description = "Choice zero";
    menu[1].Description = "Choice one";
    profile->menus.insert("TwoChoices", menu);
    // The list has gaps, which gives both outcomes for a Value row: 3 reads "Broken" and 4 falls
    // back to "Unknown".
    profile->monitorRegistry->codeLists.insert("StatusList", {{0, "Normal"}, {3, "Broken"}});
    // Only bit 3 of the analog error code has a text.
    profile->monitorRegistry->codeLists.insert("ANErrorCodeTable", {{3, "Wire break"}});
}

// kind 1 DIGITAL, 2 ANALOG, 3 TEMPERATURE, 4 MOTION.
BaseModule::base_module_t makeModule(int kind, int inputs, int outputs, bool builtIn = false)
{
    auto module = boost::make_shared<BaseModule>();
    // load() takes its fields by position, so their order must be kept. A built-in module differs
    // from a plug-in one in two of them, the code and the last flag.
    module->load({QString(), "M", "test module", builtIn ? "0xFFFF" : "0x1001", QString::number(kind),
                  QString::number(inputs), QString::number(outputs), QString(), "0.1W", "0.1W",
                  builtIn ? "1" : "0"});
    module->setUserName("Module");
    // Has to follow load(), which supplies the kind and point counts. Tests index projectValues()
    // right after this function returns and do not check for a missing entry.
    ModuleList::createProjectValues(module);
    return module;
}

// Tests write to couplerParameterValues and channelParameterValues of the result without creating
// the entries. Their keys and defaults, such as 2 for "Mode", come from the profile, so
// fillProfile() must have run first.
NetworkAdapter::network_adapter_t makeCoupler(int model)
{
    auto coupler = std::make_shared<NetworkAdapter>();
    coupler->name = "Station";
    coupler->ip = "127.0.0.2";
    coupler->modelCode = model;
    return coupler;
}

// Stands in for the main window around a parameter view: it supplies the columns, the log and the
// modified flag the view expects. Each test makes its own, so no rows or flags carry over.
struct View
{
    View()
    {
        log.setColumnCount(3);
        // The main window's form gives the view its four columns.
        view.setColumnCount(4);
        // The view is given the addresses of two members, so they have to outlive it and a View
        // must stay where it was built.
        view.setContext(&modified, &log);
    }

    // Without a module the view shows the coupler's own parameters, otherwise those of the module.
    // The current pair has to be set before showParameters(), which takes no device of its own.
    void show(const NetworkAdapter::network_adapter_t &coupler, const BaseModule::base_module_t &module = {})
    {
        view.clear();
        view.setCurrent(coupler, module);
        view.showParameters("Title");
    }

    // The rows under the title row with this column-0 text.
    ParameterTreeWidgetItem *row(const QString &text) const
    {
        // Only the first match is used, so a test should ask for a text that occurs once. No match
        // gives null, which builtInModuleHasNoFilterRow takes as proof that a row is absent.
        const QList<QTreeWidgetItem *> found = view.findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
        return found.isEmpty() ? nullptr : dynamic_cast<ParameterTreeWidgetItem *>(found.first());
    }

    // Lists only the direct children of the title row, in display order. Nested rows such as group
    // members are left out, and an empty view gives an empty list.
    QStringList topTexts() const
    {
        QStringList texts;
        QTreeWidgetItem *title = view.topLevelItem(0);
        for (int i = 0; title && i < title->childCount(); ++i)
            texts << title->child(i)->text(0);
        return texts;
    }

    // Gives null when the project cell holds no widget or one of another type. Fetch the box again
    // after showProjectValues() instead of keeping the old pointer, as the tests do.
    menu_t *menu(ParameterTreeWidgetItem *item) const
    {
        return qobject_cast<menu_t *>(view.itemWidget(item, 3));
    }

    // Members are destroyed in reverse order, so the view goes first, while the flag and the log
    // it points to still exist.
    bool modified = false;
    LogTableWidget log;
    ParameterTreeWidget view;
};

} // namespace

// All tests share the one profile that initTestCase fills, while views, couplers and modules are
// built anew in each. A test that alters the profile has to put it back for those that follow.
class TestItemManagers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void payloadTypeIsRegistered();
    void plainRows_data();
    void plainRows();
    void menuBox();
    void menuChoiceStoresAndSetsModified();
    void motionGroupRows();
    void channelRows();
    void channelColumnOneOfLaterPoints();
    void channelBitsBeyondSixteen();
    void groupRows();
    void errorCodeColours();
    void builtInModuleHasNoFilterRow();
    void onlineValuesWithEmptyMapChangeNothing();
    void editLongerThanTheTransferBuffer();
};

// Qt Test calls this slot once before the others. The couplers and modules the tests build take
// their values from this profile.
void TestItemManagers::initTestCase()
{
    fillProfile();
}

void TestItemManagers::payloadTypeIsRegistered()
{
    ParameterTreeWidgetItem row;
    // The lookup by name succeeds only once the type is registered with Qt's meta-object system. A
    // fresh row must then carry harmless defaults: no name, Hex display and not writable.
    QVERIFY(QMetaType::fromName("ParameterTreeWidgetItem::Data").isValid());
    QCOMPARE(row.itemData().name, QString());
    QCOMPARE(row.itemData().parameter.Display, Record::Hex);
    QVERIFY(!row.itemData().parameter.isWritable());
}

// Qt Test pairs this with plainRows by its _data suffix and runs the test once per row. The last
// two columns are the texts expected in the online and the project cell.
void TestItemManagers::plainRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("online");
    QTest::addColumn<QString>("mapping");
    QTest::addColumn<QString>("onlineText");
    QTest::addColumn<QString>("projectText");

    // A read-only record has no project value to edit, hence the empty last column.
    QTest::newRow("Hex read-only") << "Product Code" << QList<int>{0x1a2b} << "0x07d0" << "0x1A2B" << "";
    // Each hex digit of the word becomes one part of the version: 0x1234 gives 1.2.3.4.
    QTest::newRow("Version") << "Firmware" << QList<int>{0x1234} << "0x07d1" << "1.2.3.4" << "";
    // The low byte of a word is the first character: 0x654b holds "K" (0x4b) and "e" (0x65),
    // 0x0073 holds "s", and the zero byte after it ends the text.
    QTest::newRow("Text, default") << "Host Name" << QList<int>{0x654b, 0x0073} << "0x0848" << "Kes" << "0";
    QTest::newRow("Dec with unit") << "Life Guard" << QList<int>{150} << "0x0834" << "150 ms" << "0 ms";
    // The project cell of a menu row has no text of its own, because the choice is shown by the
    // box placed in it.
    QTest::newRow("Menu") << "Mode" << QList<int>{1} << "0x0835" << "Choice one" << "";
    QTest::newRow("Menu without choice") << "Mode" << QList<int>{0xffff} << "0x0835" << "Unknown" << "";
    QTest::newRow("Value") << "Status" << QList<int>{3} << "0x0836" << "Broken" << "";
    QTest::newRow("Value without text") << "Status" << QList<int>{4} << "0x0836" << "Unknown" << "";
    QTest::newRow("Bin") << "Enable" << QList<int>{1} << "0x0837" << "Yes" << "No";
    // Two words make one number, the low word first: 1 + 1 * 65536 = 65537.
    QTest::newRow("U32") << "Counter" << QList<int>{0x0001, 0x0001} << "0x0850" << "65537" << "0";
    // A read shorter than the record: the missing word reads as zero.
    QTest::newRow("U32 short read") << "Counter" << QList<int>{0x0005} << "0x0850" << "5" << "0";
}

void TestItemManagers::plainRows()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, online);
    QFETCH(QString, mapping);
    QFETCH(QString, onlineText);
    QFETCH(QString, projectText);

    View v;
    v.show(makeCoupler(NetworkAdapter::BaseModelCode));
    ParameterTreeWidgetItem *item = v.row(name);
    QVERIFY(item);
    QCOMPARE(item->text(1), mapping);
    QCOMPARE(item->text(3), projectText);

    const ParameterTreeWidgetItem::Data data = item->itemData();
    QCOMPARE(data.kind, int(CouplerParameterKind));
    QCOMPARE(data.count, data.parameter.Length);
    QCOMPARE(data.parameter.DisplayName, name);

    ParameterTreeWidget::values_map_t values;
    // Online values are keyed by the record's TextId, which the row carries as its name, and not
    // by the text shown: "LifeGuard" here against "Life Guard" in column 0.
    values[data.name] = std::vector<quint16>(online.begin(), online.end());
    v.view.showOnlineValues(values);
    QCOMPARE(item->text(2), onlineText);
}

void TestItemManagers::menuBox()
{
    View v;
    auto coupler = makeCoupler(NetworkAdapter::BaseModelCode);
    v.show(coupler);
    menu_t *box = v.menu(v.row("Mode"));
    QVERIFY(box);
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QString("Choice zero"));
    QCOMPARE(box->itemData(1).toInt(), 1);
    // The project word 2 has no choice: the box stays on the first one, the word stays 2.
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(coupler->couplerParameterValues["Mode"]->word(0), quint16(2));
    QVERIFY(!v.modified);
    QCOMPARE(box->property("data").value<ParameterTreeWidgetItem::Data>().name, QString("Mode"));

    // The word is changed without the view knowing, so the box can only follow after
    // showProjectValues() has drawn the project column again.
    coupler->couplerParameterValues["Mode"]->setWord(0, 1);
    v.view.showProjectValues();
    box = v.menu(v.row("Mode"));
    QCOMPARE(box->currentIndex(), 1);

    // The wheel never changes a choice.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &wheel);
    QCOMPARE(box->currentIndex(), 1);
    QCOMPARE(coupler->couplerParameterValues["Mode"]->word(0), quint16(1));
}

void TestItemManagers::menuChoiceStoresAndSetsModified()
{
    View v;
    auto coupler = makeCoupler(NetworkAdapter::BaseModelCode);
    v.show(coupler);
    menu_t *box = v.menu(v.row("Mode"));
    QVERIFY(box);
    // Setting the index from code has the same effect as a choice made by the user: the value
    // behind the entry is stored and the project is marked as modified.
    box->setCurrentIndex(1);
    QCOMPARE(coupler->couplerParameterValues["Mode"]->word(0), quint16(1));
    QVERIFY(v.modified);

    // Cleared so that the check at the end proves the second choice sets the flag too, even though
    // it picks value 0.
    v.modified = false;
    v.view.showProjectValues();
    box = v.menu(v.row("Mode"));
    QCOMPARE(box->currentIndex(), 1);
    box->setCurrentIndex(0);
    QCOMPARE(coupler->couplerParameterValues["Mode"]->word(0), quint16(0));
    QVERIFY(v.modified);
}

void TestItemManagers::motionGroupRows()
{
    View v;
    auto coupler = makeCoupler(NetworkAdapter::BaseModelCode);
    auto module = makeModule(BaseModule::MOTION, 2, 2);
    coupler->modules.push_back(module);
    // Each member takes two words, low word first, whatever its type. Words 2 and 3 give
    // 0xFFFFFFFE for Pair B, which is -2 as a signed 32-bit number. The 9 belongs to the read-only
    // Pair C and must not appear.
    module->projectValues()["Pair"]->words() = {7, 0, 0xfffe, 0xffff, 9, 0};
    v.show(coupler, module);

    ParameterTreeWidgetItem *speed = v.row("Speed");
    QVERIFY(speed);
    QCOMPARE(speed->itemData().kind, int(MotionKind));
    QCOMPARE(speed->text(1), QString("N/A"));

    ParameterTreeWidgetItem *pair = v.row("Pair");
    QVERIFY(pair);
    QCOMPARE(pair->itemData().kind, int(MotionGroupKind));
    QCOMPARE(pair->text(1), QString("N/A"));
    QVERIFY(!pair->isExpanded());
    QCOMPARE(pair->childCount(), 3);
    auto *b = dynamic_cast<ParameterTreeWidgetItem *>(pair->child(1));
    QCOMPARE(b->text(0), QString("Pair B"));
    QCOMPARE(b->itemData().name, QString("Pair"));
    QCOMPARE(b->itemData().index, 1);
    QCOMPARE(b->itemData().kind, int(MotionGroupKind));
    QCOMPARE(b->itemData().count, 0);
    // Project: child g from word 2g; the read-only child shows none.
    QCOMPARE(pair->child(0)->text(3), QString("7"));
    QCOMPARE(b->text(3), QString("-2"));
    QCOMPARE(pair->child(2)->text(3), QString());

    ParameterTreeWidget::values_map_t values;
    // Pair B now reads 0 + 1 * 65536 = 65536. Pair C shows its 3 here, since read-only members
    // lack only the project text.
    values["Pair"] = {1, 0, 0x0000, 0x0001, 3, 0};
    v.view.showOnlineValues(values);
    QCOMPARE(pair->child(0)->text(2), QString("1"));
    QCOMPARE(b->text(2), QString("65536"));
    QCOMPARE(pair->child(2)->text(2), QString("3"));
}

void TestItemManagers::channelRows()
{
    View v;
    auto coupler = makeCoupler(NetworkAdapter::BaseModelCode);
    // This module is there to shift the second one. Channel values are stored per coupler, so the
    // second module's inputs begin at point 8 and its outputs at point 4.
    auto first = makeModule(BaseModule::DIGITAL, 8, 4);
    auto second = makeModule(BaseModule::DIGITAL, 4, 2);
    coupler->modules = {first, second};
    // Point 9 is the second module's Filter #1: 8 inputs before it plus 1. The same sum gives the
    // address 0x0100 + 9 = 0x0109.
    coupler->channelParameterValues["Filter"]->setWord(9, 33);
    coupler->channelParameterValues["ErrorMode"]->setBits(4, 2, 0x2);  // second module: #0 clear, #1 set
    v.show(coupler, second);

    // One sibling row per point directly under the title row.
    QCOMPARE(v.topTexts(), QStringList({"Module Code", "Filter #0", "Filter #1", "Filter #2", "Filter #3",
                                        "Error Mode #0", "Error Mode #1", "Channel Enable #0",
                                        "Channel Enable #1", "Channel Enable #2", "Channel Enable #3"}));
    ParameterTreeWidgetItem *filter1 = v.row("Filter #1");
    QCOMPARE(filter1->itemData().kind, int(ChannelKind));
    QCOMPARE(filter1->itemData().count, 1);
    QCOMPARE(filter1->itemData().index, 9);  // after the first module's 8 inputs
    QCOMPARE(filter1->text(1), QString("0x0109"));
    QCOMPARE(filter1->text(3), QString("33"));

    ParameterTreeWidgetItem *mode1 = v.row("Error Mode #1");
    QCOMPARE(mode1->itemData().kind, int(BinaryChannelKind));
    QCOMPARE(mode1->itemData().count, 0);
    QCOMPARE(mode1->itemData().index, 5);
    // For a Bin channel the bracket is the bit within the register: 4 outputs of the first module
    // plus 1 gives bit 5.
    QCOMPARE(mode1->text(1), QString("0x0200[5]"));
    QCOMPARE(v.row("Error Mode #0")->text(3), QString("Clear"));
    QCOMPARE(mode1->text(3), QString("Hold"));

    // Online: Bin channels arrive packed from bit 0, other channels one word each.
    ParameterTreeWidget::values_map_t values;
    // Unlike the project values, these start at the shown module's own first point. Filter #3
    // therefore takes the fourth word, and Error Mode #0 takes bit 0 although its project bit is
    // 4.
    values["Filter"] = {1, 2, 3, 4};
    values["ErrorMode"] = {0x0001};
    v.view.showOnlineValues(values);
    QCOMPARE(v.row("Filter #3")->text(2), QString("4"));
    QCOMPARE(v.row("Error Mode #0")->text(2), QString("Hold"));
    QCOMPARE(mode1->text(2), QString("Clear"));
    // The walk went past every channel block: the parameter after them is untouched.
    QCOMPARE(v.row("Channel Enable #0")->text(2), QString());
}

void TestItemManagers::channelColumnOneOfLaterPoints()
{
    View v;
    auto coupler = makeCoupler(NetworkAdapter::BaseModelCode);
    auto module = makeModule(BaseModule::DIGITAL, 8, 0);
    coupler->modules = {module};
    v.show(coupler, module);
    ChannelParameterItemManager manager(&v.view);
    auto *parent = new ParameterTreeWidgetItem;
    v.view.addTopLevelItem(parent);
    Record bin = ModbusAddressCollection::instance()->couplerChannelParameters.parameters.find("ChannelEnable");
    // The point in the coupler and the number in the row text are passed separately. Point 20 lies
    // in the second register, 20 / 16 = 1, at bit 20 - 16 = 4, while the text still says #0.
    manager.addChannelRow(parent, bin, 20, 0);
    QCOMPARE(parent->child(0)->text(1), QString("0x0301[4]"));
    QCOMPARE(parent->child(0)->text(0), QString("Channel Enable #0"));
}

void TestItemManagers::channelBitsBeyondSixteen()
{
    View v;
    auto coupler = makeCoupler(NetworkAdapter::BaseModelCode);
    auto module = makeModule(BaseModule::DIGITAL, 32, 0);
    coupler->modules = {module};
    // Point 17 is bit 1 of the second word. Its neighbour 16 is checked as Off below, so a value
    // shifted by one would be noticed.
    coupler->channelParameterValues["ChannelEnable"]->setBits(17, 1, 1);
    v.show(coupler, module);
    // The bit is written as a hex digit: point 31 is bit 15 of register 0x0301, hence [f].
    QCOMPARE(v.row("Channel Enable #31")->text(1), QString("0x0301[f]"));
    QCOMPARE(v.row("Channel Enable #17")->text(3), QString("On"));
    QCOMPARE(v.row("Channel Enable #16")->text(3), QString("Off"));

    ParameterTreeWidget::values_map_t values;
    // The second word covers points 16 to 31. In 0x8002 bits 1 and 15 are set, which are points 17
    // and 31.
    values["ChannelEnable"] = {0x0000, 0x8002};
    v.view.showOnlineValues(values);
    QCOMPARE(v.row("Channel Enable #0")->text(2), QString("Off"));
    QCOMPARE(v.row("Channel Enable #17")->text(2), QString("On"));
    QCOMPARE(v.row("Channel Enable #31")->text(2), QString("On"));
    QCOMPARE(v.row("Channel Enable #30")->text(2), QString("Off"));
}

void TestItemManagers::groupRows()
{
    View v;
    // A coupler without built-in modules: the group row alone.
    v.show(makeCoupler(NetworkAdapter::BaseModelCode));
    QVERIFY(v.row("Terminal Bits"));
    QCOMPARE(v.row("Terminal Bits")->childCount(), 0);
    QCOMPARE(v.row("Terminal Bits")->text(1), QString("0x0840"));

    // Kesto-R: twelve rows per member, bound to the coupler's own value.
    auto kestoR = makeCoupler(NetworkAdapter::BuiltInIOModelCode);
    // 0x0800 is bit 11 alone, so the last of the twelve rows reads ON and the one before it OFF.
    kestoR->couplerParameterValues["Terminal"]->setWord(0, 0x0800);
    v.show(kestoR);
    ParameterTreeWidgetItem *terminal = v.row("Terminal Bits");
    QCOMPARE(terminal->childCount(), 12);
    QCOMPARE(terminal->child(11)->text(0), QString("Terminal Bit #11"));
    QCOMPARE(terminal->child(11)->text(3), QString("ON"));
    QCOMPARE(terminal->child(10)->text(3), QString("OFF"));

    // A module with 4 inputs and 2 outputs: input bits 0-3, output bits from 4.
    auto coupler = makeCoupler(NetworkAdapter::BaseModelCode);
    auto analog = makeModule(BaseModule::ANALOG, 4, 2);
    coupler->modules = {analog};
    // 0x0020 is bit 5. With 4 inputs first, that is the second output, Output Bit #1, in the sixth
    // row.
    analog->projectValues()["Detect"]->setWord(0, 0x0020);
    v.show(coupler, analog);
    ParameterTreeWidgetItem *detect = v.row("Detect");
    QVERIFY(detect->isExpanded());
    QCOMPARE(detect->childCount(), 6);
    auto *out1 = dynamic_cast<ParameterTreeWidgetItem *>(detect->child(5));
    QCOMPARE(out1->text(0), QString("Output Bit #1"));
    QCOMPARE(out1->itemData().index, 5);
    QCOMPARE(out1->itemData().kind, int(ModuleParameterKind));
    // A member row carries the group's name together with its own bit number, because all six bits
    // live in the one project word of "Detect".
    QCOMPARE(out1->itemData().name, QString("Detect"));
    QCOMPARE(out1->text(3), QString("ON"));
    QCOMPARE(detect->child(4)->text(3), QString("OFF"));

    ParameterTreeWidget::values_map_t values;
    // 0x0012 sets bits 1 and 4, which are Input Bit #1 and Output Bit #0. Output Bit #1 reads OFF
    // online although its project bit is set.
    values["Detect"] = {0x0012};
    v.view.showOnlineValues(values);
    QCOMPARE(detect->child(1)->text(2), QString("ON"));
    QCOMPARE(detect->child(0)->text(2), QString("OFF"));
    QCOMPARE(detect->child(4)->text(2), QString("ON"));
    QCOMPARE(out1->text(2), QString("OFF"));
}

void TestItemManagers::errorCodeColours()
{
    View v;
    auto coupler = makeCoupler(NetworkAdapter::BaseModelCode);
    auto analog = makeModule(BaseModule::ANALOG, 4, 0);
    coupler->modules = {analog};
    v.show(coupler, analog);
    ParameterTreeWidgetItem *code = v.row("Error Code");
    QVERIFY(code);
    QCOMPARE(code->text(1), QString("0x2ee0"));
    QCOMPARE(code->childCount(), 16);
    QCOMPARE(code->child(0)->text(0), QString("0: Reserved"));
    QCOMPARE(code->child(3)->text(0), QString("3: Wire break"));
    // Kept before any online value arrives, to prove that a reserved bit is never recoloured.
    const QBrush untouched = code->child(0)->foreground(0);

    ParameterTreeWidget::values_map_t values;
    // 0x0009 sets bits 0 and 3. Bit 0 has no text in the table and its row stays as it was; bit 3
    // is reported, and it turns the parent row to ERROR and opens it.
    values["ANErrorCode"] = {0x0009};
    v.view.showOnlineValues(values);
    QCOMPARE(code->child(0)->text(2), QString());
    QCOMPARE(code->child(0)->foreground(0), untouched);
    QCOMPARE(code->child(3)->text(2), QString("ERROR"));
    QCOMPARE(code->child(3)->foreground(0).color(), QColor(Qt::red));
    QCOMPARE(code->child(3)->foreground(2).color(), QColor(Qt::red));
    QCOMPARE(code->text(2), QString("ERROR"));
    QCOMPARE(code->foreground(0).color(), QColor(Qt::red));
    QVERIFY(code->isExpanded());

    // A cleared code has to undo the earlier colours as well. The parent's online text turns green
    // with NONE, while the names in column 0 go back to black.
    values["ANErrorCode"] = {0x0000};
    v.view.showOnlineValues(values);
    QCOMPARE(code->child(3)->text(2), QString());
    QCOMPARE(code->child(3)->foreground(0).color(), QColor(Qt::black));
    QCOMPARE(code->text(2), QString("NONE"));
    QCOMPARE(code->foreground(2).color(), QColor(Qt::green));
    QCOMPARE(code->foreground(0).color(), QColor(Qt::black));

    // A temperature module takes its own table; the table it lacks leaves every bit reserved.
    auto temperature = makeModule(BaseModule::TEMPERATURE, 4, 0);
    coupler->modules = {temperature};
    v.show(coupler, temperature);
    QCOMPARE(v.row("Error Code")->child(3)->text(0), QString("3: Reserved"));
}

void TestItemManagers::builtInModuleHasNoFilterRow()
{
    const auto profile = ModbusAddressCollection::instance();
    // A copy of the list, put back at the end because the other tests read the same profile.
    const ModbusParameterAddressVector saved = profile->couplerChannelParameters.parameters;
    Record filter = saved.find("Filter");
    // The copy differs from "Filter" only in its id and name. The built-in module still shows
    // Filter #0 but not DI Filter Time #0, so the row is dropped by its id and not for being an
    // input channel.
    filter.TextId = "DIFilterTime";
    filter.DisplayName = "DI Filter Time";
    profile->couplerChannelParameters.parameters.append(filter);

    View v;
    auto coupler = makeCoupler(NetworkAdapter::BuiltInIOModelCode);
    auto builtIn = makeModule(BaseModule::DIGITAL, 4, 0, true);
    auto plugIn = makeModule(BaseModule::DIGITAL, 4, 0);
    coupler->modules = {builtIn, makeModule(BaseModule::DIGITAL, 4, 0, true), plugIn};
    // Three modules with 4 inputs each need 12 words at one per point, so 16 are enough for the
    // plug-in module, whose points begin at 8.
    coupler->channelParameterValues.insert("DIFilterTime", boost::make_shared<ProjectValue>(std::vector<quint16>(16)));
    v.show(coupler, builtIn);
    QVERIFY(!v.row("DI Filter Time #0"));
    QVERIFY(v.row("Filter #0"));
    v.show(coupler, plugIn);
    QVERIFY(v.row("DI Filter Time #0"));

    profile->couplerChannelParameters.parameters = saved;
}

void TestItemManagers::onlineValuesWithEmptyMapChangeNothing()
{
    View v;
    v.show(makeCoupler(NetworkAdapter::BaseModelCode));
    ParameterTreeWidget::values_map_t values;
    values["LifeGuard"] = {42};
    v.view.showOnlineValues(values);
    // An empty map leaves the earlier online texts standing; it does not blank them.
    v.view.showOnlineValues({});
    QCOMPARE(v.row("Life Guard")->text(2), QString("42 ms"));
    QCOMPARE(v.view.title(), QString("Title"));
}

void TestItemManagers::editLongerThanTheTransferBuffer()
{
    // 80 registers hold 160 bytes: more than the 64 words a transfer buffer has.
    View v;
    auto coupler = makeCoupler(NetworkAdapter::BaseModelCode);
    v.show(coupler);
    ParameterTreeWidgetItem *banner = v.row("Banner");
    // The editor opens as a widget in the project cell, where the next line picks it up.
    v.view.startEdit(v.view.indexFromItem(banner, 3));
    auto *line = qobject_cast<QLineEdit *>(v.view.itemWidget(banner, 3));
    QVERIFY(line);
    // 150 letters plus 10 digits make 160 characters, which fills the 80 registers exactly. The
    // digits at the end show whether the tail of the text survives.
    const QString text = QString(150, QLatin1Char('a')) + QStringLiteral("0123456789");
    line->setText(text);
    // Emitting the signal directly ends the edit without needing keyboard focus or a visible
    // window.
    emit line->editingFinished();

    const ProjectValue::project_value_t value = coupler->couplerParameterValues["Banner"];
    QCOMPARE(value->size(), 80);
    // Two characters go into each word, so the digits start at word 150 / 2 = 75. The low byte
    // comes first: "0" (0x30) and "1" (0x31) give 0x3130, and "8" and "9" give 0x3938 in the last
    // word.
    QCOMPARE(value->word(75), quint16(0x3130));
    QCOMPARE(value->word(79), quint16(0x3938));
    QCOMPARE(banner->text(3), text);
    QVERIFY(v.modified);
}

QTEST_MAIN(TestItemManagers)
#include "tst_item_managers.moc"
