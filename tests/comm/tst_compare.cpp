/*
 * Tests the dialog that compares a project's modules with those a station reports. Most tests put
 * module codes into the simulated station's registers, build a project coupler, queue an answer
 * for the result box and then let the dialog compare. The outcome is read from the table, the box
 * and the log, which must agree. The tests share one station, catalog and log, and the log is
 * emptied before each test.
 */
#include "comm/dialogs/CompareOfflineDlg.h"
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/station/SimulatedCoupler.h"
#include "tests/comm/station_fixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using Codes = std::vector<uint16_t>;
using namespace fixture;

// Lets lists of module codes be used as test data columns.
Q_DECLARE_METATYPE(Codes)

class TestCompare : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{"127.0.0.2"};
    ModuleList::module_list_t modules;
    LogTableWidget *log = nullptr;

    // reported: the module count the station gives; -1 for the number of codes.
    void putOnStation(const Codes &codes, int reported = -1)
    {
        // The codes and the count are separate registers, so a test can make them disagree.
        station.setRegisters(SimulatedCoupler::RegModuleIds, codes);
        station.setRegisters(SimulatedCoupler::RegModuleCount,
                             {uint16_t(reported < 0 ? int(codes.size()) : reported)});
    }

    // Joins the three cells of a row as "item|offline|online", so that a whole table can be
    // compared with one list of texts.
    static QStringList tableRows(const QTableWidget *table)
    {
        QStringList rows;
        for (int r = 0; r < table->rowCount(); ++r)
            rows << table->item(r, 0)->text() + "|" + table->item(r, 1)->text() + "|"
                        + table->item(r, 2)->text();
        return rows;
    }

private Q_SLOTS:
    void initTestCase()
    {
        std::string error;
        QVERIFY2(startStation(station, error), error.c_str());
        modules = catalog();
        log = makeLog();
    }

    // The null default of `log` keeps this harmless when initTestCase() ended before the log was
    // made.
    void cleanupTestCase() { delete log; }

    // Empties the shared log before each test and data row, so the row counts below cover the
    // current one alone.
    void init() { log->setRowCount(0); }

    void rows_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Codes>("project");
        QTest::addColumn<Codes>("onStation");
        QTest::addColumn<int>("reported");
        QTest::addColumn<QStringList>("rows");
        // Equal modules give no rows at all, as the table lists differences only.
        QTest::newRow("equal") << 1794 << Codes{DI16, AI4} << Codes{DI16, AI4} << -1 << QStringList{};
        // Model 2675 has two built-in terminals that take positions 1 and 2, so the project's
        // first added module is #3. The station's code list leaves these terminals out, and they
        // still compare as equal.
        QTest::newRow("Kesto-R, station without modules")
            << 2675 << Codes{DI16} << Codes{} << -1 << QStringList{"#3: Non-exist online|KM-16DI|X"};
        QTest::newRow("Kesto-P, equal") << 2673 << Codes{RTD4} << Codes{RTD4} << -1 << QStringList{};
        QTest::newRow("one more on station")
            << 1794 << Codes{DI16} << Codes{DI16, AI4} << -1 << QStringList{"#2: Non-exist offline|X|KM-4AI"};
        QTest::newRow("unknown code on station")
            << 1794 << Codes{} << Codes{777} << -1 << QStringList{"#1: Non-exist offline|X|?"};
        // Positions compare one to one: a gap shows as a run of differences.
        QTest::newRow("module missing in the middle")
            << 1794 << Codes{DI16, DO16, AI4} << Codes{DI16, AI4}
            << -1 << QStringList{"M1|KM-16DO|KM-4AI", "#3: Non-exist online|KM-4AI|X"};
        // Names count from 0 and include the two built-in terminals, so the first added module is
        // M2. The PM1 behind it is equal on both sides and gives no row.
        QTest::newRow("Kesto-R, other module")
            << 2675 << Codes{DI16, PM1} << Codes{DO16, PM1} << -1 << QStringList{"M2|KM-16DI|KM-16DO"};
        // A station that reports more modules than the 32 codes it lists: the online check
        // refuses it, so the comparison shows the positions beyond the list.
        const Codes full(32, DI16);
        // The first 31 codes equal those of `full` and the last one differs, at index 31, so the
        // difference is shown under the name M31.
        Codes last_other(31, DI16);
        last_other.push_back(DO16);
        // Positions 1 to 32 are equal. Position 33 exists by the reported count alone, and without
        // a code its online value is "?".
        QTest::newRow("33 reported, 32 listed")
            << 1794 << full << full << 33 << QStringList{"#33: Non-exist offline|X|?"};
        // The two built-in terminals shift everything: the project ends at 2 + 32 = 34 and the
        // station at 2 + 34 = 36, which leaves positions 35 and 36.
        QTest::newRow("Kesto-R, 34 reported")
            << 2675 << full << full << 34
            << QStringList{"#35: Non-exist offline|X|?", "#36: Non-exist offline|X|?"};
        QTest::newRow("33 reported, other code listed")
            << 1794 << full << last_other << 33
            << QStringList{"M31|KM-16DI|KM-16DO", "#33: Non-exist offline|X|?"};
    }

    void rows()
    {
        QFETCH(int, model);
        QFETCH(Codes, project);
        QFETCH(Codes, onStation);
        QFETCH(int, reported);
        QFETCH(QStringList, rows);
        // Made without modules, so that a model with built-in terminals has them in the list
        // before the project's codes are added.
        auto adapter = coupler(*modules, "127.0.0.2", model, {});
        for (uint16_t code : project) {
            auto module = modules->createModule(code);
            // The name is taken before the module is added, so the size at this moment is the
            // module's own index.
            module->setUserName(QStringLiteral("M%1").arg(adapter->modules.size()));
            adapter->modules.push_back(module);
        }
        putOnStation(onStation, reported);

        ModalAnswerer answer;
        // Queued before the dialog is made, because with `true` as its third argument the
        // constructor compares at once and shows the result box.
        answer.box(QMessageBox::Ok);
        CompareOfflineDlg dialog(adapter, modules, true, log);
        // Nothing left pending means that the box did appear and took its answer.
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(tableRows(dialog.findChild<QTableWidget *>("tableWidget")), rows);

        const QString text = rows.isEmpty()
            ? "Comparision completed. Configuration is equal. Target: Station (127.0.0.2)"
            : "Comparision completed. Configuration is different. Target: Station (127.0.0.2)";
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).text, text);
        // The icon follows the outcome: information when no row differs, a warning otherwise.
        QCOMPARE(answer.boxes().at(0).icon,
                 rows.isEmpty() ? QMessageBox::Information : QMessageBox::Warning);
        QCOMPARE(log->rowCount(), 1);
        QCOMPARE(log->item(0, 2)->text(), text);
    }

    void builtInLabelsNameTheTerminals()
    {
        // A station whose first reported module is not the built-in terminal's code.
        auto adapter = coupler(*modules, "127.0.0.2", 2675, {});
        // Calls the comparison directly, without a dialog or a connection. This list has to cover
        // the built-in positions too, unlike the codes put on the station in rows().
        const std::vector<CompareOfflineDlg::Row> rows =
            CompareOfflineDlg::compareRows(*adapter, Codes{DI16, BuiltIn}, *modules);
        // The second position holds the built-in code on both sides, so the first is the only
        // difference.
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].item, QStringLiteral("KR-IO 'I'"));
        QCOMPARE(rows[0].offline, QStringLiteral("KR-IO"));
        QCOMPARE(rows[0].online, QStringLiteral("KM-16DI"));
    }

    void startsEmptyAndRepeats()
    {
        auto adapter = coupler(*modules, "127.0.0.2", 1794, {DI16, DO16});
        putOnStation({DI16});
        CompareOfflineDlg dialog(adapter, modules, false, log);
        auto *table = dialog.findChild<QTableWidget *>("tableWidget");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Compare with Offline"));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Item"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Offline Value"));
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Online Value"));
        QCOMPARE(table->columnWidth(0), 150);
        QVERIFY(!table->verticalHeader()->isVisible() || table->verticalHeader()->isHidden());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // With `false` as the third argument nothing is compared until the button is clicked, so
        // both the table and the log are still empty.
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(log->rowCount(), 0);

        auto *button = dialog.findChild<QPushButton *>("CompareButton");
        QCOMPARE(button->text(), QStringLiteral("Start Compare"));
        ModalAnswerer answer;
        // One answer for each of the two clicks, since each comparison ends with its own box.
        answer.box(QMessageBox::Ok);
        answer.box(QMessageBox::Ok);
        button->click();
        button->click();
        QCOMPARE(answer.pending(), 0);
        // One row after two runs shows that a run replaces the earlier rows. The log, in contrast,
        // gains an entry with each run.
        QCOMPARE(tableRows(table), QStringList{"#2: Non-exist online|KM-16DO|X"});
        QCOMPARE(log->rowCount(), 2);
    }

    void unreachableStation()
    {
        auto adapter = coupler(*modules, "127.0.0.9", 1794, {DI16});
        CompareOfflineDlg dialog(adapter, modules, false, log);
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        dialog.findChild<QPushButton *>("CompareButton")->click();
        QCOMPARE(answer.pending(), 0);
        const QString text = "Connection failed. Cannot connect to Target: Station (127.0.0.9)";
        QCOMPARE(answer.boxes().at(0).text, text);
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Critical);
        // A failed connection is logged with the same text as its box, and the table stays empty
        // instead of showing the project's module as missing online.
        QCOMPARE(log->item(0, 2)->text(), text);
        QCOMPARE(dialog.findChild<QTableWidget *>("tableWidget")->rowCount(), 0);
    }
};

QTEST_MAIN(TestCompare)
#include "tst_compare.moc"
