/*
 * Tests how CouplerList turns a coupler CSV and a module catalog into coupler models with their
 * built-in modules. Each test builds its own catalog, from the shipped data or from small fixture
 * files, then checks the couplers, the lookup by product code and the warnings. Bad input never
 * stops the loading: problems end up in warnings(), so the tests check that list together with the
 * content.
 */
#include "model/CouplerList.h"

#include <QtTest>

// Both macros must be quoted string literals. Tests on ShippedData fail when the product's own CSV
// files change, while FixtureData holds inputs made for special cases.
static const QString ShippedData = QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type");
static const QString FixtureData = QStringLiteral(ONDRIX_TEST_DATA);

static ModuleList::module_list_t shippedModules()
{
    return std::make_shared<ModuleList>(ShippedData + "/RemoteIOModules.csv");
}

class tst_CouplerList : public QObject
{
    Q_OBJECT

private slots:
    void shippedCatalog_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("builtIns");
        QTest::newRow("Kesto") << 1794 << "Kesto" << 0;
        QTest::newRow("Kesto-R") << 2675 << "Kesto-R" << 2;
        QTest::newRow("Kesto-P") << 2673 << "Kesto-P" << 2;
    }

    void shippedCatalog()
    {
        QFETCH(int, code);
        QFETCH(QString, model);
        QFETCH(int, builtIns);

        const CouplerList catalog(shippedModules(), ShippedData + "/remote-io-coupler.csv");
        QCOMPARE(catalog.warnings(), QStringList());
        QCOMPARE(catalog.couplers().size(), std::size_t(3));
        const Coupler::coupler_t coupler = catalog.find(quint16(code));
        QVERIFY(coupler);
        QCOMPARE(coupler->modelName(), model);
        QCOMPARE(int(coupler->productCode()), code);
        // The expected kind follows from the number of built-in modules: the two models with
        // terminals are DIGITAL, and the plain Kesto with 0 is NA.
        QCOMPARE(coupler->kindName(), builtIns ? QStringLiteral("DIGITAL") : QStringLiteral("NA"));
        const auto modules = coupler->builtInModules();
        QCOMPARE(int(modules.size()), builtIns);
        for (const auto &module : modules) {
            QVERIFY(module->isBuiltIn() && module->isDigital());
            QCOMPARE(module->productCode(), BaseModule::BuiltInTerminalCode);
            QCOMPARE(module->userName(), QStringLiteral("Built-in I/O"));
            QCOMPARE(int(module->inputCount()), 16);
            QCOMPARE(int(module->outputCount()), 8);
        }
        if (builtIns) {
            // Two objects, the same two on every call.
            QVERIFY(modules[0] != modules[1]);
            // Callers get shared objects, so one that wants to change a module has to clone it
            // first.
            QCOMPARE(coupler->builtInModules(), modules);
        }
    }

    // Hexadecimal and decimal codes, duplicates, odd kinds; bad rows reported, not fatal.
    void mixedCatalog()
    {
        const CouplerList catalog(shippedModules(), FixtureData + "/couplers_mixed.csv");
        QStringList names;
        for (const auto &coupler : catalog.couplers())
            names << coupler->modelName();
        QCOMPARE(names, (QStringList{"Kesto", "Kesto-R", "Kesto-R again", "Base with kind", "Odd kind"}));

        const auto couplers = catalog.couplers();
        QCOMPARE(int(couplers[0]->productCode()), 1794);
        QVERIFY(couplers[0]->builtInModules().empty());
        QCOMPARE(int(couplers[1]->productCode()), 2675);
        QCOMPARE(int(couplers[2]->productCode()), 2675);
        QCOMPARE(couplers[1]->builtInModules().size(), std::size_t(2));
        QCOMPARE(couplers[2]->builtInModules().size(), std::size_t(2));
        // Rows with the same product code remain separate couplers, each with its own module
        // objects.
        QVERIFY(couplers[1]->builtInModules()[0] != couplers[2]->builtInModules()[0]);
        QCOMPARE(couplers[1]->kindName(), QStringLiteral("DIGITAL"));
        // Sums over the two terminals: 2 x 16 inputs give 32 and 2 x 8 outputs give 16.
        QCOMPARE(int(couplers[1]->inputSize()), 32);
        QCOMPARE(int(couplers[1]->outputSize()), 16);
        // The base model never has built-in modules, whatever its kind column says.
        QCOMPARE(couplers[3]->kindName(), QStringLiteral("MOTION"));
        QVERIFY(couplers[3]->builtInModules().empty());
        // A kind number without a name is shown as the number itself, and the row is kept without
        // a warning.
        QCOMPARE(couplers[4]->kindName(), QStringLiteral("9"));

        // With a duplicate code the first row wins. Code 2673 is not found, because its row was
        // rejected for the text 'k2673'.
        QCOMPARE(catalog.find(2675), couplers[1]);
        QVERIFY(!catalog.find(2673));

        const QStringList warnings = catalog.warnings();
        QCOMPARE(warnings.size(), 2);
        QVERIFY2(warnings[0].startsWith("couplers_mixed.csv, row 8: 2 fields"), qPrintable(warnings[0]));
        QVERIFY2(warnings[1].startsWith("couplers_mixed.csv, row 9: product code 'k2673'"), qPrintable(warnings[1]));
    }

    void headersOnly()
    {
        const CouplerList catalog(shippedModules(), FixtureData + "/couplers_headers_only.csv");
        QVERIFY(catalog.couplers().empty());
        QVERIFY(catalog.warnings().isEmpty());
    }

    // An absent file gives an empty but usable catalog: find returns null and the single warning
    // names the file.
    void missingFile()
    {
        const CouplerList catalog(shippedModules(), FixtureData + "/absent.csv");
        QVERIFY(catalog.couplers().empty());
        QVERIFY(!catalog.find(1794));
        QCOMPARE(catalog.warnings().size(), 1);
        QVERIFY(catalog.warnings()[0].contains("absent.csv"));
    }

    void moduleCatalogWithoutTerminal()
    {
        auto modules = std::make_shared<ModuleList>(FixtureData + "/modules_without_terminal.csv");
        const CouplerList catalog(modules, ShippedData + "/remote-io-coupler.csv");
        const auto builtIns = catalog.find(2675)->builtInModules();
        QCOMPARE(builtIns.size(), std::size_t(2));
        // The module catalog has no entry for the terminal, so a placeholder with model name "?"
        // stands in. It keeps the terminal code and the count of two, so the coupler's module
        // positions do not shift.
        QCOMPARE(builtIns[0]->modelName(), QStringLiteral("?"));
        QCOMPARE(builtIns[0]->productCode(), BaseModule::BuiltInTerminalCode);
        QCOMPARE(catalog.warnings().size(), 2);  // one per model with built-in I/O
        QVERIFY(catalog.warnings()[0].contains("0xFFFF"));
    }
};

// No widgets are used here, so a core application without a GUI is enough and the test runs
// without a display.
QTEST_GUILESS_MAIN(tst_CouplerList)
#include "tst_CouplerList.moc"
