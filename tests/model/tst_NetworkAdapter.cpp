/*
 * Tests the coupler: which modules it accepts, where a module's points and words lie in the
 * process image, how modules are moved and removed, and which parameter values it starts with. The
 * order of the modules vector matters throughout, since offsets, axis numbers and slots are
 * counted from the modules ahead of a given one. initTestCase loads the profile and then the
 * catalog, and both are shared by the tests. Couplers are filled either through addModule, which
 * enforces the limits, or by station, which does not.
 */
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "model/add_module_exception.h"

#include <QtTest>

using Words = std::vector<quint16>;
using Codes = QList<int>;

static const QString FixtureData = QStringLiteral(ONDRIX_TEST_DATA);

class tst_NetworkAdapter : public QObject
{
    Q_OBJECT

private:
    std::shared_ptr<ModuleList> m_catalog;

    // A coupler holding the modules of `codes`, appended without the limits (as a file
    // reader or the scan does).
    NetworkAdapter::network_adapter_t station(const Codes &codes, qint32 model = NetworkAdapter::BaseModelCode)
    {
        auto coupler = std::make_shared<NetworkAdapter>();
        coupler->modelCode = model;
        for (int code : codes)
            coupler->modules.push_back(m_catalog->createModule(code));
        return coupler;
    }

private slots:
    void initTestCase()
    {
        KSTXmlParser(FixtureData + "/catalog_profile.xml").parse(ModbusAddressCollection::instance());
        m_catalog = std::make_shared<ModuleList>(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/RemoteIOModules.csv"));
        QVERIFY(m_catalog->warnings().isEmpty());
    }

    void limits_data()
    {
        QTest::addColumn<Codes>("present");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("refusal");

        const QString countRefusal = QStringLiteral("Exceed the maximum number 16 of modules.");
        const QString powerRefusal = QStringLiteral("Exceed the maximum power supply 10 W, current power consumption %1 W");
        const int unknown = 4242;  // the placeholder draws no power

        QTest::newRow("empty coupler") << Codes{} << 340 << QString();
        QTest::newRow("16th module") << Codes(15, 340) << 340 << QString();
        QTest::newRow("17th module") << Codes(16, 340) << 340 << countRefusal;
        QTest::newRow("17th module without power") << Codes(16, 340) << unknown << countRefusal;
        // 1.1 + 0.35 + 0.45 + 8 x 0.9 = 9.1 W; a ninth relay module makes exactly 10 W,
        // which a floating-point sum in this order puts just above 10.
        const Codes tenWatts = Codes{340, 593} + Codes(8, 579);
        // The power limit is inclusive: 9.1 + 0.9 = 10 W passes. Once 10 W is in use, a module
        // with no draw still fits, but 0.35 W more is refused.
        QTest::newRow("exactly 10 W") << tenWatts << 579 << QString();
        QTest::newRow("10 W in use, module without power") << (tenWatts + Codes{579}) << unknown << QString();
        QTest::newRow("10 W in use") << (tenWatts + Codes{579}) << 340 << powerRefusal.arg("10");
        // 1.1 + 14 x 0.6 = 9.5 W.
        QTest::newRow("9.5 W in use, 0.6 W more") << Codes(14, 1061) << 1061 << powerRefusal.arg("9.5");
        QTest::newRow("9.5 W in use, 0.5 W more") << Codes(14, 1061) << 593 << QString();
        // 9.1 + 1.2 = 10.3 W. The message quotes the 9.1 W in use before the refused module, not
        // the total.
        QTest::newRow("9.1 W in use, 1.2 W more") << tenWatts << 2073 << powerRefusal.arg("9.1");
    }

    void limits()
    {
        QFETCH(Codes, present);
        QFETCH(int, added);
        QFETCH(QString, refusal);

        // Setup also goes through addModule, outside the try block, so the modules in present must
        // themselves fit the limits or the exception would leave the test.
        NetworkAdapter coupler;
        for (int code : present)
            coupler.addModule(m_catalog->createModule(code));
        const auto module = m_catalog->createModule(added);
        try {
            // Both outcomes are checked: a missing refusal fails just below, and an unexpected one
            // fails in the handler, where its message is compared with an empty string.
            coupler.addModule(module);
            QVERIFY2(refusal.isEmpty(), "the module was accepted");
            QCOMPARE(coupler.modules.back(), module);
        } catch (const add_module_exception &e) {
            QCOMPARE(e.message(), refusal);
            // A refused module must not have been appended, so the count stays at that of the
            // setup.
            QCOMPARE(int(coupler.modules.size()), present.size());
        }
    }

    void consumption()
    {
        const auto coupler = station({340, 1589, 2073});
        // The first term is the coupler's own draw, which an empty coupler reports too. The
        // milliwatt sum is a whole number and is compared exactly.
        QCOMPARE(coupler->powerConsumption5V(), 1.1 + 0.35 + 0.75 + 1.2);
        QCOMPARE(coupler->powerConsumption5VMilliwatts(), qint64(3400));
        QCOMPARE(coupler->powerConsumption24V(), 2.4 + 0.1 + 1.2 + 0.5);
        NetworkAdapter empty;
        QCOMPARE(empty.powerConsumption5V(), 1.1);
        QCOMPARE(empty.powerConsumption24V(), 2.4);
    }

    // Offsets count only the earlier modules of the module's own family.
    void offsets_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<Codes>("codes");
        QTest::addColumn<QList<QPoint>>("places");  // x input offset, y output offset
        // Counts the motion modules ahead of each one. It is compared for motion modules alone;
        // the other values just fill the list.
        QTest::addColumn<QList<int>>("axes");
        QTest::addColumn<QList<int>>("slotIndexes");

        QTest::newRow("digital after two analog")
            << 1794 << Codes{1061, 1589, 849} << QList<QPoint>{{0, 0}, {4, 0}, {0, 0}} << QList<int>{0, 0, 0}
            << QList<int>{0, 1, 2};
        QTest::newRow("analog after 16 digital inputs")
            << 1794 << Codes{340, 1061} << QList<QPoint>{{0, 0}, {0, 0}} << QList<int>{0, 0} << QList<int>{0, 1};
        // A motion module has 16 inputs and 16 outputs, so the second starts at 16, 16; the
        // digital and analog modules in between do not shift it.
        QTest::newRow("second motion module with others between")
            << 1794 << Codes{2073, 340, 1317, 2073} << QList<QPoint>{{0, 0}, {0, 0}, {0, 0}, {16, 16}}
            << QList<int>{0, 1, 1, 1} << QList<int>{0, 1, 2, 3};
        // Built-in terminals take the first digital points and are not counted in slots.
        QTest::newRow("Kesto-R with built-in terminals")
            << 2675 << Codes{0xFFFF, 0xFFFF, 340, 1061, 593, 1589, 2073, 849, 2073}
            << QList<QPoint>{{0, 0}, {16, 8}, {32, 16}, {0, 0}, {48, 16}, {4, 0}, {0, 0}, {48, 32}, {16, 16}}
            << QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 1} << QList<int>{0, 1, 0, 1, 2, 3, 4, 5, 6};
    }

    void offsets()
    {
        QFETCH(int, model);
        QFETCH(Codes, codes);
        QFETCH(QList<QPoint>, places);
        QFETCH(QList<int>, axes);
        QFETCH(QList<int>, slotIndexes);

        const auto coupler = station(codes, model);
        for (int i = 0; i < codes.size(); ++i) {
            const auto &module = coupler->modules[i];
            // Preset to -1, which is no valid offset, so an output argument left unwritten shows
            // up as a mismatch.
            int in = -1;
            int out = -1;
            QCOMPARE(coupler->moduleRegisterOffsets(module, in, out), i);
            // In the Kesto-R row, module 849 gets input offset 16 + 16 + 16 = 48 and output offset
            // 8 + 8 + 16 = 32 from the digital modules ahead of it; the analog and motion modules
            // add nothing.
            QCOMPARE(QPoint(in, out), places[i]);
            QCOMPARE(coupler->moduleIndex(module), i);
            QCOMPARE(coupler->moduleSlot(module), slotIndexes[i]);
            if (module->isMotion())
                QCOMPARE(coupler->axisIndex(module), axes[i]);
        }
    }

    void imageSizes()
    {
        const auto coupler = station({0xFFFF, 0xFFFF, 340, 1061, 593, 1589, 2073, 849}, 2675);
        QCOMPARE(coupler->digitalInputCount(), 16 + 16 + 16 + 8);
        QCOMPARE(coupler->digitalOutputCount(), 8 + 8 + 16 + 8);
        QCOMPARE(coupler->wordInputCount(), 4 + 4);
        QCOMPARE(coupler->wordOutputCount(), 2);
    }

    // Modules are matched by identity, not by product code: the stranger has the same code 340 as
    // the fitted module. A failed lookup gives -1 and resets both offsets to 0, and removing the
    // stranger changes nothing.
    void moduleNotOnCoupler()
    {
        const auto coupler = station({340});
        const auto stranger = m_catalog->createModule(340);
        int in = 7;
        int out = 7;
        QCOMPARE(coupler->moduleRegisterOffsets(stranger, in, out), -1);
        QCOMPARE(QPoint(in, out), QPoint(0, 0));
        QCOMPARE(coupler->moduleIndex(stranger), -1);
        QCOMPARE(coupler->axisIndex(stranger), -1);
        coupler->removeModule(stranger);
        QCOMPARE(coupler->modules.size(), std::size_t(1));
    }

    void removeAndMove()
    {
        const auto coupler = station({340, 1061, 2073});
        // A copy of the vector, so the starting order stays available to build the expected ones:
        // 0 1 2, then 1 0 2, then 1 2 0, and 1 0 after the removal.
        const auto modules = coupler->modules;
        coupler->moveModuleUp(0);
        coupler->moveModuleDown(2);
        QCOMPARE(coupler->modules, modules);
        coupler->moveModuleDown(0);
        QCOMPARE(coupler->modules, (std::vector<BaseModule::base_module_t>{modules[1], modules[0], modules[2]}));
        coupler->moveModuleUp(2);
        QCOMPARE(coupler->modules, (std::vector<BaseModule::base_module_t>{modules[1], modules[2], modules[0]}));
        coupler->removeModule(modules[2]);
        QCOMPARE(coupler->modules, (std::vector<BaseModule::base_module_t>{modules[1], modules[0]}));
    }

    void builtInModules()
    {
        const auto coupler = station({0xFFFF, 0xFFFF, 340}, 2675);
        QVERIFY(coupler->isBuiltInModule(0));
        QVERIFY(coupler->isBuiltInModule(1));
        QVERIFY(!coupler->isBuiltInModule(2));
        // Indexes past the end or below 0 answer false, so a caller need not check the range
        // first.
        QVERIFY(!coupler->isBuiltInModule(3));
        QVERIFY(!coupler->isBuiltInModule(-1));
    }

    void models_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("base");
        QTest::addColumn<bool>("builtIn");
        QTest::addColumn<bool>("highSpeed");
        // Built-in terminals and high-speed output are separate traits: 2675 has the first alone,
        // 2673 has both. Code 0 has none of the three.
        QTest::newRow("Kesto") << 1794 << true << false << false;
        QTest::newRow("Kesto-R") << 2675 << false << true << false;
        QTest::newRow("Kesto-P") << 2673 << false << true << true;
        QTest::newRow("unset") << 0 << false << false << false;
    }

    void models()
    {
        QFETCH(int, model);
        QFETCH(bool, base);
        QFETCH(bool, builtIn);
        QFETCH(bool, highSpeed);
        NetworkAdapter coupler;
        coupler.modelCode = model;
        QCOMPARE(coupler.isBaseModel(), base);
        QCOMPARE(coupler.hasBuiltInModules(), builtIn);
        QCOMPARE(NetworkAdapter::isBuiltInModuleModel(model), builtIn);
        QCOMPARE(coupler.hasHighSpeedOutput(), highSpeed);
    }

    void displayName()
    {
        NetworkAdapter coupler;
        coupler.name = "Line1";
        coupler.ip = "192.168.1.10";
        QCOMPARE(coupler.displayName(), QStringLiteral("Line1 (192.168.1.10)"));
        // The name holds UTF-8, where the sharp s takes two bytes; decoding them as Latin-1 would
        // show two characters instead of one.
        coupler.name = u8"Stra\u00dfe";
        QCOMPARE(coupler.displayName(), QString::fromUtf8(u8"Stra\u00dfe (192.168.1.10)"));
    }

    // Every writable coupler and channel parameter of the profile, at its default; the first
    // of two records with one name stands.
    void projectValues()
    {
        NetworkAdapter coupler;
        // The map sorts keys by character code, so kBusContinueRun with its lowercase k comes
        // last.
        QCOMPARE(coupler.couplerParameterValues.keys(),
                 (QStringList{"BaseOnly", "CounterMode", "HostName", "LifeGuardTime", "PulseLimit", "PulseMode",
                              "StatusBits", "WatchMask", "kBusContinueRun"}));
        // The key lists are compared before this reads from a map. A failed QCOMPARE leaves the
        // function, so a missing key is not dereferenced as a null pointer.
        auto words = [](const ProjectValueMap &values, const char *name) { return values[name]->words(); };
        QCOMPARE(words(coupler.couplerParameterValues, "LifeGuardTime"), Words{100});
        QCOMPARE(words(coupler.couplerParameterValues, "kBusContinueRun"), Words{0});
        QCOMPARE(words(coupler.couplerParameterValues, "PulseLimit"), (Words{1, 1}));
        QCOMPARE(words(coupler.couplerParameterValues, "WatchMask"), (Words{0x1234, 0}));
        QCOMPARE(words(coupler.couplerParameterValues, "HostName"),
                 (Words{0x654B, 0x7473, 0x2D6F, 0x7453, 0x7461, 0x6F69, 0x006E, 0}));

        QCOMPARE(coupler.channelParameterValues.keys(),
                 (QStringList{"AIFilter", "AOErrorValue", "DIFilterTime", "DOErrorMode", "DOErrorValue"}));
        // Round brackets mean a count and a value, here 256 words of 3; braces would make a list
        // of two words.
        QCOMPARE(words(coupler.channelParameterValues, "DIFilterTime"), Words(256, 3));
        QCOMPARE(words(coupler.channelParameterValues, "DOErrorMode"), Words(16, 0xFFFF));
        QCOMPARE(words(coupler.channelParameterValues, "DOErrorValue"), Words(16, 0));
        QCOMPARE(words(coupler.channelParameterValues, "AOErrorValue"), Words(64, 0xFFFF));

        // Each coupler owns its values.
        NetworkAdapter other;
        QVERIFY(other.couplerParameterValues["LifeGuardTime"] != coupler.couplerParameterValues["LifeGuardTime"]);
    }

    void metaType()
    {
        const auto coupler = station({340});
        const QVariant variant = QVariant::fromValue(coupler);
        QCOMPARE(variant.value<NetworkAdapter::network_adapter_t>(), coupler);
        // fromName finds a type only if it is registered under this exact spelling. An unknown
        // name gives an invalid QMetaType, which does not equal the one from fromType.
        QCOMPARE(QMetaType::fromName("NetworkAdapter::network_adapter_t"),
                 QMetaType::fromType<NetworkAdapter::network_adapter_t>());
        QCOMPARE(QMetaType::fromName("BaseModule::base_module_t"), QMetaType::fromType<BaseModule::base_module_t>());
    }
};

QTEST_GUILESS_MAIN(tst_NetworkAdapter)
#include "tst_NetworkAdapter.moc"
