/*
 * Checks how the project tree presents couplers and their modules, and how the main window's
 * actions follow the row that is current. Test couplers are built in memory, put into the tree
 * through the widget's own calls, then read back as rows, labels, icons and colours. Where actions
 * matter, a whole window is built and its tree and actions are looked up by object name; otherwise
 * a bare widget is enough. Each test makes its own window or widget, so only the application
 * names, the program folder override and the stored settings outlive a test. The move rules are
 * tables of cases, each run against a fresh window.
 */
#include "model/BaseModule.h"
#include "ui/DeviceTreeWidget.h"
#include "model/NetworkAdapter.h"
#include "base/ProgramFolder.h"
#include "ui/TavrelOndrix.h"

#include <QAction>
#include <QApplication>
#include <QSettings>
#include <QtTest>

#include <boost/make_shared.hpp>

namespace {

// A module from a catalog row: model, kind, inputs, outputs, built-in flag.
BaseModule::base_module_t make_module(const QString &model, int kind, bool built_in = false)
{
    // The list given to load() is positional, so a field added or dropped in the middle shifts the
    // ones after it. Kind and channel counts are passed as text, like the rest of the row.
    auto module = boost::make_shared<BaseModule>();
    module->load({QString(), model, QStringLiteral("test module"),
                  built_in ? QStringLiteral("0xFFFF") : QStringLiteral("0x1001"),
                  QString::number(kind), QStringLiteral("8"), QStringLiteral("8"), QString(),
                  QStringLiteral("0.1W"), QStringLiteral("0.2W"),
                  built_in ? QStringLiteral("1") : QStringLiteral("0")});
    // Only plug-in modules get a user name. The label tests rely on this: a plug-in row reads "DI0
    // user", while a built-in one shows its model and a numeral.
    if (!built_in)
        module->setUserName(model + QStringLiteral(" user"));
    return module;
}

// A coupler of the given model with its built-in terminals (Kesto-R, Kesto-P) and
// `plug_ins` digital modules after them.
NetworkAdapter::network_adapter_t make_coupler(const std::string &name, int model_code,
                                               int plug_ins)
{
    auto coupler = std::make_shared<NetworkAdapter>();
    coupler->name = name;
    coupler->ip = "10.0.0." + std::to_string(name.size());
    coupler->modelCode = model_code;
    // Built-in modules go in first, so on such couplers they take rows 0 and 1 and the first
    // plug-in is row 2. The row numbers in the tests depend on this order.
    if (NetworkAdapter::isBuiltInModuleModel(model_code)) {
        coupler->modules.push_back(make_module(QStringLiteral("Built-in IO"), BaseModule::DIGITAL, true));
        coupler->modules.push_back(make_module(QStringLiteral("Built-in IO"), BaseModule::DIGITAL, true));
    }
    for (int i = 0; i < plug_ins; ++i)
        coupler->modules.push_back(make_module(QStringLiteral("DI%1").arg(i), BaseModule::DIGITAL));
    return coupler;
}

} // namespace

// The private slots are the tests. QtTest runs initTestCase first and cleanupTestCase last, and
// pairs a slot with the table in the slot of the same name ending in _data.
class TestProjectTree : public QObject
{
    Q_OBJECT

    static bool enabled(TavrelOndrix &window, const char *name)
    {
        auto *action = window.findChild<QAction *>(QLatin1String(name));
        // A missing action ends the run with its name. Returning false instead would let a renamed
        // action pass the checks that expect a disabled one.
        if (!action)
            qFatal("no action %s", name);
        return action->isEnabled();
    }

    // The window owns the tree, so the pointer is good only while that window lives. A changed
    // object name makes this return null.
    static DeviceTreeWidget *tree(TavrelOndrix &window)
    {
        return window.findChild<DeviceTreeWidget *>(QStringLiteral("device_treeWidget"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A default-constructed QSettings finds its store by these two names, so they must be set
        // before a window is built and before the final clear().
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
        program_folder::setOverride(QStringLiteral(ONDRIX_TEST_DATA));
    }

    // Empties the store selected by the names set in initTestCase, so nothing saved during the run
    // is left for the next one.
    void cleanupTestCase() { QSettings().clear(); }

    void emptyTree()
    {
        DeviceTreeWidget devices;
        QVERIFY(devices.couplers().isEmpty());
        QCOMPARE(devices.selectedItem(), nullptr);
        // Asking for a row that does not exist gives null, so callers can probe an index without
        // checking the count first.
        QCOMPARE(devices.couplerItem(0), nullptr);
        QCOMPARE(devices.iconSize(), QSize(16, 16));
    }

    void payloadTypes_registeredByName()
    {
        DeviceTreeWidget devices;
        // fromName() finds a type only if it was registered under exactly this spelling, and
        // otherwise gives an invalid type that differs from the one fromType() returns. The widget
        // is built first so that its setup has run.
        QCOMPARE(QMetaType::fromName("NetworkAdapter::network_adapter_t"),
                 QMetaType::fromType<NetworkAdapter::network_adapter_t>());
        QCOMPARE(QMetaType::fromName("BaseModule::base_module_t"),
                 QMetaType::fromType<BaseModule::base_module_t>());
    }

    void addCouplers_rowsLabelsAndSelection()
    {
        TavrelOndrix window(QStringLiteral("en"));
        DeviceTreeWidget *devices = tree(window);
        const auto first = make_coupler("Line1", NetworkAdapter::BuiltInIOModelCode, 1);
        const auto second = make_coupler("Line22", NetworkAdapter::BaseModelCode, 0);
        const auto third = make_coupler("Line333", NetworkAdapter::HighSpeedModelCode, 0);
        devices->addCouplers({first, second, third});

        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(devices->couplers(), (QVector<NetworkAdapter::network_adapter_t>{first, second, third}));
        QCOMPARE(devices->selectedItem(), devices->couplerItem(2));
        QCOMPARE(devices->couplerItem(0)->text(0), QStringLiteral("Line1 (10.0.0.5)"));
        QVERIFY(devices->couplerItem(0)->isExpanded());
        // The second coupler has no modules and stays collapsed. The third has no plug-ins either,
        // but its two built-in modules give it rows to show.
        QVERIFY(!devices->couplerItem(1)->isExpanded());
        QVERIFY(devices->couplerItem(2)->isExpanded());

        DeviceTreeWidgetItem *coupler_item = devices->couplerItem(0);
        // Two built-in modules plus one plug-in make three rows.
        QCOMPARE(coupler_item->childCount(), 3);
        QCOMPARE(coupler_item->childItem(0)->text(0), QStringLiteral("Built-in IO 'I'"));
        QCOMPARE(coupler_item->childItem(1)->text(0), QStringLiteral("Built-in IO 'II'"));
        QCOMPARE(coupler_item->childItem(2)->text(0), QStringLiteral("DI0 user"));
        QVERIFY(!coupler_item->icon(0).isNull());
        QVERIFY(!coupler_item->childItem(2)->icon(0).isNull());

        // A module row carries the very object of its coupler's module list.
        DeviceTreeWidgetItem *module_item = coupler_item->childItem(2);
        QVERIFY(module_item->isModule());
        QCOMPARE(module_item->module(), first->modules.at(2));
        QVERIFY(!module_item->coupler());
        QVERIFY(coupler_item->isCoupler());
        QCOMPARE(coupler_item->coupler(), first);
        QVERIFY(!coupler_item->module());
        QCOMPARE(module_item->parentItem(), coupler_item);
        QCOMPARE(module_item->topItem(), coupler_item);
        QCOMPARE(coupler_item->topItem(), coupler_item);
        QCOMPARE(coupler_item->parentItem(), nullptr);
        // Rows 0 to 2 exist, so index 3 is one past the end and must give null.
        QCOMPARE(coupler_item->childItem(3), nullptr);
    }

    // A whole project comes in with one selection change (one action update and refill),
    // also over a selection the tree had, and every row of a kind shares one icon.
    void addCouplers_oneSelectionChangeAndSharedIcons()
    {
        TavrelOndrix window(QStringLiteral("en"));
        DeviceTreeWidget *devices = tree(window);
        devices->addCouplers({make_coupler("Old", NetworkAdapter::BaseModelCode, 1)});
        QCOMPARE(devices->selectedItem(), devices->couplerItem(0));

        // The spies are attached after the first coupler is in, so they count only the signals
        // caused by the second call.
        QSignalSpy selection(devices, &QTreeWidget::itemSelectionChanged);
        QSignalSpy current(devices, &QTreeWidget::currentItemChanged);
        devices->addCouplers({make_coupler("Line1", NetworkAdapter::BuiltInIOModelCode, 2),
                              make_coupler("Line22", NetworkAdapter::BaseModelCode, 3),
                              make_coupler("Line333", NetworkAdapter::BaseModelCode, 1)});
        QCOMPARE(selection.count(), 1);
        QCOMPARE(current.count(), 1);
        QCOMPARE(devices->selectedItems().size(), 1);
        // "Old" keeps row 0 and the three new couplers take rows 1 to 3, so the last one added is
        // at index 3.
        QCOMPARE(devices->selectedItem(), devices->couplerItem(3));
        QCOMPARE(devices->currentItem(), devices->couplerItem(3));
        // The actions follow the last coupler: it can move up, not down.
        QVERIFY(enabled(window, "actionMove_Up"));
        QVERIFY(!enabled(window, "actionMove_Down"));

        // Copies of one QIcon keep the same cacheKey(), while icons created separately get
        // different ones. Equal keys thus prove sharing, not just the same look.
        const qint64 coupler_icon = devices->couplerItem(0)->icon(0).cacheKey();
        const qint64 module_icon = devices->couplerItem(0)->child(0)->icon(0).cacheKey();
        QVERIFY(coupler_icon != module_icon);
        // Covers rows from both addCouplers() calls, and built-in as well as plug-in modules.
        for (int i = 0; i < devices->topLevelItemCount(); ++i) {
            QTreeWidgetItem *coupler_item = devices->topLevelItem(i);
            QCOMPARE(coupler_item->icon(0).cacheKey(), coupler_icon);
            for (int k = 0; k < coupler_item->childCount(); ++k)
                QCOMPARE(coupler_item->child(k)->icon(0).cacheKey(), module_icon);
        }

        // An empty list leaves the selection alone.
        devices->addCouplers({});
        QCOMPARE(selection.count(), 1);
        QCOMPARE(devices->selectedItem(), devices->couplerItem(3));
    }

    void newCoupler_appendsAndSelects()
    {
        TavrelOndrix window(QStringLiteral("en"));
        DeviceTreeWidget *devices = tree(window);
        const auto coupler = devices->newCoupler("Line1", "192.168.1.10", NetworkAdapter::BaseModelCode);
        QCOMPARE(coupler->displayName(), QStringLiteral("Line1 (192.168.1.10)"));
        QCOMPARE(coupler->modelCode, NetworkAdapter::BaseModelCode);
        QCOMPARE(devices->selectedItem()->coupler(), coupler);
        // Selecting made it the current coupler: the row's actions are on.
        QVERIFY(enabled(window, "actionModule"));
        QVERIFY(enabled(window, "actionNew"));
    }

    void errorColours()
    {
        DeviceTreeWidget devices;
        devices.addCouplers({make_coupler("A", NetworkAdapter::BaseModelCode, 2),
                             make_coupler("B", NetworkAdapter::BaseModelCode, 0)});
        // A row whose background was never set yields an invalid QColor, which is not equal to
        // Qt::transparent. The transparent checks therefore need a colour that was really written.
        auto background = [](QTreeWidgetItem *item) {
            return item->data(0, Qt::BackgroundRole).value<QColor>();
        };
        // With no error flagged, couplers turn green while module rows stay transparent.
        devices.paintErrors();
        QCOMPARE(background(devices.couplerItem(0)), QColor(QStringLiteral("lightgreen")));
        QCOMPARE(background(devices.couplerItem(1)), QColor(QStringLiteral("lightgreen")));
        QCOMPARE(background(devices.couplerItem(0)->child(0)), QColor(Qt::transparent));

        // One flag goes on a coupler and one on a module of the other coupler, so the checks show
        // that a module's error does not colour its sibling.
        devices.couplerItem(1)->setError(true);
        devices.couplerItem(0)->childItem(1)->setError(true);
        devices.paintErrors();
        QCOMPARE(background(devices.couplerItem(1)), QColor(QStringLiteral("red")));
        QCOMPARE(background(devices.couplerItem(0)->child(1)), QColor(QStringLiteral("red")));
        QCOMPARE(background(devices.couplerItem(0)->child(0)), QColor(Qt::transparent));

        devices.resetErrors();
        // The casts give the braced list a single element type, since child() returns the base
        // class pointer and couplerItem() the derived one.
        for (QTreeWidgetItem *item : {static_cast<QTreeWidgetItem *>(devices.couplerItem(0)),
                                      devices.couplerItem(0)->child(1),
                                      static_cast<QTreeWidgetItem *>(devices.couplerItem(1))})
            QCOMPARE(background(item), QColor(Qt::transparent));
        // The reset must clear the flags as well as the colours, or the next paintErrors() would
        // bring the red back.
        QVERIFY(!devices.couplerItem(1)->hasError());
        QVERIFY(!devices.couplerItem(0)->childItem(1)->hasError());
    }

    void moduleMoveRules_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("plugIns");
        // Row counts all children of the coupler, built-in ones included.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");
        QTest::addColumn<bool>("deletable");
        // Plain int matches the "model" column; QtTest rejects a value whose type differs from its
        // column's.
        const int r = NetworkAdapter::BuiltInIOModelCode, p = NetworkAdapter::HighSpeedModelCode,
                  base = NetworkAdapter::BaseModelCode;
        QTest::newRow("R built-in I") << r << 2 << 0 << false << false << false;
        QTest::newRow("R built-in II") << r << 2 << 1 << false << false << false;
        QTest::newRow("R only plug-in") << r << 1 << 2 << false << false << true;
        // Rows 0 and 1 are built-in and 2 and 3 are plug-ins. Row 2 cannot move up past a built-in
        // module but can swap with row 3.
        QTest::newRow("R first of two") << r << 2 << 2 << false << true << true;
        QTest::newRow("R second of two") << r << 2 << 3 << true << false << true;
        QTest::newRow("P only plug-in") << p << 1 << 2 << false << false << true;
        QTest::newRow("P built-in II") << p << 1 << 1 << false << false << false;
        // The plug-ins fill rows 2 to 4, so row 3 has a movable neighbour on both sides.
        QTest::newRow("P middle of three") << p << 3 << 3 << true << true << true;
        QTest::newRow("base only module") << base << 1 << 0 << false << false << true;
        // Without built-in modules, row 0 is an ordinary plug-in: it can be deleted, and only the
        // top of the list stops it moving up.
        QTest::newRow("base first of two") << base << 2 << 0 << false << true << true;
        QTest::newRow("base last of three") << base << 3 << 2 << true << false << true;
    }

    void moduleMoveRules()
    {
        QFETCH(int, model);
        QFETCH(int, plugIns);
        QFETCH(int, row);
        QFETCH(bool, up);
        QFETCH(bool, down);
        QFETCH(bool, deletable);
        TavrelOndrix window(QStringLiteral("en"));
        DeviceTreeWidget *devices = tree(window);
        devices->addCouplers({make_coupler("Line1", model, plugIns)});
        // addCouplers() leaves the coupler selected, so the selection has to be moved to the
        // module row before the actions are read.
        devices->setCurrentItem(devices->couplerItem(0)->childItem(row));
        QCOMPARE(devices->selectedItem(), devices->couplerItem(0)->childItem(row));
        QCOMPARE(enabled(window, "actionMove_Up"), up);
        QCOMPARE(enabled(window, "actionMove_Down"), down);
        QCOMPARE(enabled(window, "actionDelete"), deletable);
        QVERIFY(enabled(window, "actionModule"));
        QVERIFY(enabled(window, "actionRename"));
        // This action depends on the model of the coupler that owns the row, not on the kind of
        // module selected.
        QCOMPARE(enabled(window, "actionHigh_Speed_Setting"),
                 model == NetworkAdapter::HighSpeedModelCode);
    }

    void couplerMoveRules_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("up");
        QTest::addColumn<bool>("down");
        // A single coupler is both first and last, so neither move is possible.
        QTest::newRow("single") << 1 << 0 << false << false;
        QTest::newRow("first") << 3 << 0 << false << true;
        QTest::newRow("middle") << 3 << 1 << true << true;
        QTest::newRow("last") << 3 << 2 << true << false;
    }

    void couplerMoveRules()
    {
        QFETCH(int, count);
        QFETCH(int, row);
        QFETCH(bool, up);
        QFETCH(bool, down);
        TavrelOndrix window(QStringLiteral("en"));
        DeviceTreeWidget *devices = tree(window);
        QVector<NetworkAdapter::network_adapter_t> couplers;
        for (int i = 0; i < count; ++i)
            couplers.append(make_coupler("C" + std::to_string(i), NetworkAdapter::BaseModelCode, 1));
        devices->addCouplers(couplers);
        // The last coupler is current after addCouplers(), so the "first" and "middle" cases
        // really change the selection.
        devices->setCurrentItem(devices->couplerItem(row));
        QCOMPARE(enabled(window, "actionMove_Up"), up);
        QCOMPARE(enabled(window, "actionMove_Down"), down);
        QVERIFY(enabled(window, "actionDelete"));
        QVERIFY(!enabled(window, "actionTemperature_Mapping"));
        QVERIFY(!enabled(window, "actionHigh_Speed_Setting"));
    }

    void highSpeedAndTemperature_followTheSelection()
    {
        TavrelOndrix window(QStringLiteral("en"));
        DeviceTreeWidget *devices = tree(window);
        auto base = make_coupler("Base", NetworkAdapter::BaseModelCode, 0);
        // Added before the coupler enters the tree, these become its rows 0 and 1.
        base->modules.push_back(make_module(QStringLiteral("TR"), BaseModule::TEMPERATURE));
        base->modules.push_back(make_module(QStringLiteral("AN"), BaseModule::ANALOG));
        devices->addCouplers({base, make_coupler("Pulse", NetworkAdapter::HighSpeedModelCode, 1)});

        // Every row of a Kesto-P coupler enables the high-speed output test.
        for (int row = -1; row < 3; ++row) {
            DeviceTreeWidgetItem *item = row < 0 ? devices->couplerItem(1)
                                                 : devices->couplerItem(1)->childItem(row);
            devices->setCurrentItem(item);
            QVERIFY2(enabled(window, "actionHigh_Speed_Setting"),
                     qPrintable(item->text(0)));
        }

        devices->setCurrentItem(devices->couplerItem(0)->childItem(0));
        QVERIFY(!enabled(window, "actionHigh_Speed_Setting"));
        QVERIFY(enabled(window, "actionTemperature_Mapping"));
        // The analog module sits on the same coupler as the temperature one, so the action must
        // follow the kind of the selected module, not the coupler.
        devices->setCurrentItem(devices->couplerItem(0)->childItem(1));
        QVERIFY(!enabled(window, "actionTemperature_Mapping"));
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestProjectTree)
#include "tst_projecttree.moc"
