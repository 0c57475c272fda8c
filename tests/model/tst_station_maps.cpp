// The shipped profile and catalogs together: every writable parameter of every module
// family has a project value that holds what its map entry moves.
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "model/ParameterMap.h"

#include <QtTest>

static const QString ShippedData = QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type");

// Returns text for the first entry that fails, or a null string when none does, which the tests
// compare with QString(). Entries that are not writable and those of ErrorCodeKind are passed
// over.
static QString holeIn(const ParameterMap &map)
{
    for (const ParameterEntry &entry : map.entries()) {
        if (!entry.record.isWritable() || entry.kind == ErrorCodeKind)
            continue;
        // Must come before the size check, which dereferences the value.
        if (!entry.value)
            return entry.record.TextId + " has no value";
        // Binary channels count offset and count in bits, rounded up to 16-bit words: offset 8
        // with count 16 gives 39 / 16 = 2 words. A motion group needs 0, so for it only the
        // presence of a value is tested.
        const int needed = entry.kind == BinaryChannelKind ? (entry.offset + entry.count + 15) / 16
                           : entry.kind == MotionGroupKind ? 0
                                                          : entry.offset + entry.count;
        if (entry.value->size() < needed)
            return QStringLiteral("%1 holds %2 words, needs %3").arg(entry.record.TextId).arg(entry.value->size()).arg(needed);
    }
    return QString();
}

class tst_station_maps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Fills the shared collection once for all rows; if the check below fails, Qt Test runs
        // none of them.
        KSTXmlParser(ShippedData + "/Kesto.xml").parse(ModbusAddressCollection::instance());
        QVERIFY(!ModbusAddressCollection::instance()->couplerParameters.isEmpty());
    }

    void everyFamily_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("codes");
        // 340, 1061 and 2073 occur twice, so repeated modules in one station are covered too.
        const QList<int> mixed = {340, 579, 593, 594, 849, 850, 1061, 1062, 1317, 1589, 2073, 2073, 340, 1061};
        QTest::newRow("Kesto") << 1794 << mixed;
        // Two leading codes plus the 14 mixed ones make 16 modules.
        QTest::newRow("Kesto-R") << 2675 << (QList<int>{0xFFFF, 0xFFFF} + mixed);
        QTest::newRow("Kesto-P") << 2673 << (QList<int>{0xFFFF, 0xFFFF} + mixed);
        // The largest digital image a station can have.
        QTest::newRow("16 x 16 inputs") << 1794 << QList<int>(16, 340);
        QTest::newRow("16 x 16 outputs") << 1794 << QList<int>(16, 593);
        QTest::newRow("16 analog") << 1794 << QList<int>(16, 1589);
    }

    void everyFamily()
    {
        QFETCH(int, model);
        QFETCH(QList<int>, codes);
        const ModuleList catalog(ShippedData + "/RemoteIOModules.csv");
        auto coupler = std::make_shared<NetworkAdapter>();
        coupler->modelCode = model;
        // All modules are added before any map is built, because each map is made from the
        // coupler.
        for (int code : codes)
            coupler->modules.push_back(catalog.createModule(code));

        QCOMPARE(holeIn(makeAdapterParameterMap(coupler)), QString());
        for (const auto &module : coupler->modules) {
            const ParameterMap map = makeModuleParameterMap(coupler, module);
            // An empty map would pass holeIn() without checking anything.
            QVERIFY2(!map.isEmpty(), qPrintable(module->modelName()));
            QCOMPARE(holeIn(map), QString());
        }
    }
};

QTEST_GUILESS_MAIN(tst_station_maps)
#include "tst_station_maps.moc"
