// The "Address Map" and "Power Information" tabs of the main window: filled for the selected
// coupler or module, refreshed when the selection or the shown tab changes.

#include "ui/AddressTreeWidget.h"
#include "ui/PowerConsumptionWidget.h"
#include "tests/ui/window_fixture.h"

#include <QtTest>

namespace {

constexpr int IoTab = 0;
constexpr int AddressTab = 1;
constexpr int PowerTab = 3;

QString rowText(const QTreeWidgetItem *row)
{
    QStringList cells;
    for (int column = 0; column < 6; ++column)
        cells << row->text(column);
    return cells.join(QLatin1Char('|'));
}

// The visible top-level rows, each with its number of children.
QStringList visibleRows(const QTreeWidget *view)
{
    QStringList rows;
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = view->topLevelItem(i);
        if (!row->isHidden())
            rows << QStringLiteral("%1 +%2").arg(rowText(row)).arg(row->childCount());
    }
    return rows;
}

QStringList powerRows(const QTreeWidget *view)
{
    QStringList rows;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        rows << view->topLevelItem(i)->text(0) + QLatin1Char('|') + view->topLevelItem(i)->text(1);
    return rows;
}

} // namespace

class tst_address_power : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { device_fixture::setUpProgram(); }

    void addressMapOfCouplerAndModule()
    {
        using namespace device_fixture;
        // Built-in terminals (16 DI, 8 DO each) at positions 0 and 1, then M2 ... M6.
        window_fixture::StationWindow w(NetworkAdapter::BuiltInIOModelCode, {DI16, DI8DO8, AI4AO2, PLS, TI4});
        auto *view = part<AddressTreeWidget>(w.window, "address_map_treeWidget");
        w.showTab(IoTab);
        w.select();
        QCOMPARE(view->topLevelItemCount(), 0);  // filled only while shown

        w.showTab(AddressTab);
        const QStringList couplerView = {
            "Station (127.0.0.2)||||| +0",
            // 12 of 16 inputs shown, then 8 outputs
            "KR-IO 'I'|0|0x0320/00|0x0000|| +19",
            "KR-IO 'II'|0|0x0321/00|0x0010|| +19",
            // the next digital module starts after all 32 built-in points
            "M2|0|0x0322/00|0x0020|| +15",
            "M3|0|0x0323/00|0x0030|| +15",
            "M4|0|0x0000/00||| +5",
            "M5|0|0x9c40/00||| +31",
            // analog words continue after M4's, past the motion module
            "M6|0|0x0004/00||| +3",
        };
        QCOMPARE(visibleRows(view), couplerView);
        const QTreeWidgetItem *terminal = view->topLevelItem(2);
        QCOMPARE(rowText(terminal->child(10)), QStringLiteral("|11|0x0321/0b|0x001b||"));
        QCOMPARE(rowText(terminal->child(11)), QStringLiteral("|0|||0x0360/08|0x0008"));
        const QTreeWidgetItem *mixed = view->topLevelItem(4);
        QCOMPARE(rowText(mixed->child(7)), QStringLiteral("|0|||0x0361/00|0x0010"));
        const QTreeWidgetItem *analog = view->topLevelItem(5);
        QCOMPARE(rowText(analog->child(3)), QStringLiteral("|0|||0x0100/00|"));
        QCOMPARE(rowText(analog->child(4)), QStringLiteral("|1|||0x0101/00|"));
        QCOMPARE(rowText(view->topLevelItem(6)->child(15)), QStringLiteral("|0|||0x9e34/00|"));

        // A module: only its rows, expanded, with the addresses of the coupler view.
        w.select(6);
        QCOMPARE(visibleRows(view), QStringList{"M6|0|0x0004/00||| +3"});
        for (int i = 0; i < view->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = view->topLevelItem(i);
            QCOMPARE(row->isExpanded(), !row->isHidden());
        }
        w.select(1);
        QCOMPARE(visibleRows(view), QStringList{"KR-IO 'II'|0|0x0321/00|0x0010|| +19"});

        // Changing the tab and back refills: a module added meanwhile shows, after the 56
        // digital inputs before it.
        w.showTab(IoTab);
        w.adapter->modules.push_back(catalog()->createModule(DI16));
        w.adapter->modules.back()->setUserName(QStringLiteral("M7"));
        w.showTab(AddressTab);
        w.select();
        QCOMPARE(visibleRows(view).size(), couplerView.size() + 1);
        QCOMPARE(visibleRows(view).last(), QStringLiteral("M7|0|0x0323/08|0x0038|| +15"));
    }

    void powerOfCouplerAndModule()
    {
        using namespace device_fixture;
        window_fixture::StationWindow w(NetworkAdapter::BuiltInIOModelCode, {DI16, TI4});
        auto *view = part<PowerConsumptionWidget>(w.window, "power_consumption_treeWidget");
        w.showTab(PowerTab);
        w.select();
        // 1.1 + 2 x 0.30 + 0.35 + 0.55 W and 2.4 + 2 x 0.20 + 0.10 + 0 W
        QCOMPARE(powerRows(view), QStringList{"2.6w|2.9w"});
        w.select(3);
        QCOMPARE(powerRows(view), QStringList{"0.55w|NA"});  // no 24 V draw
        w.select(2);
        QCOMPARE(powerRows(view), QStringList{"0.35w|0.1w"});
        w.ui->device_treeWidget->clearSelection();
        w.ui->device_treeWidget->setCurrentItem(nullptr);
        QCOMPARE(view->topLevelItemCount(), 0);

        QCOMPARE(PowerConsumptionWidget::powerText(0.0), QStringLiteral("NA"));
        QCOMPARE(PowerConsumptionWidget::powerText(1.1), QStringLiteral("1.1w"));
        QCOMPARE(PowerConsumptionWidget::powerText(1234567.0), QStringLiteral("1.23457e+06w"));
    }
};

QTEST_MAIN(tst_address_power)
#include "tst_address_power.moc"
