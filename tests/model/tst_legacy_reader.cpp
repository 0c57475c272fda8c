/*
 * Checks that project files in the older layouts open with the right couplers, modules and
 * parameter words. Expected words are written out by hand and, where a file says nothing, taken
 * from a default-built coupler. Fixture files go through LegacyProjectReader; other tests write
 * small files to a temporary folder, save a legacy project in the current format and reopen it, or
 * read the same content in both layouts. The module list, the coupler catalog and the global
 * parameter profile are filled once in initTestCase, and the later tests depend on that order.
 */
#include "model/CouplerList.h"
#include "model/DigitalModule.h"
#include "model/AnalogModule.h"
#include "model/KSTXmlParser.h"
#include "model/LegacyProjectReader.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "model/Serializer.h"
#include "model/parser_exception.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <boost/pointer_cast.hpp>

#include <algorithm>

#include <memory>
#include <vector>

namespace {

// ONDRIX_TEST_DATA must expand to a string literal, because it is joined to "/legacy/" at compile
// time.
QString legacyData(const QString &name)
{
    return QStringLiteral(ONDRIX_TEST_DATA "/legacy/") + name;
}

QString dataType(const QString &name)
{
    return legacyData(QStringLiteral("Data Type/") + name);
}

// An id the coupler does not have gives an empty vector instead of a null dereference. Two
// couplers that both lack the id therefore compare equal, which is why compareProjects compares
// the key lists first.
std::vector<quint16> words(const NetworkAdapter &coupler, const QString &textId, bool channel = false)
{
    const ProjectValueMap &values = channel ? coupler.channelParameterValues : coupler.couplerParameterValues;
    const auto value = values.value(textId);
    return value ? value->words() : std::vector<quint16>{};
}

// Expands value and count pairs into a flat word list: {{0x0005, 2}, {0x0001, 1}} becomes 0x0005,
// 0x0005, 0x0001. A count must not be negative, since it is cast to size_t.
std::vector<quint16> repeated(std::initializer_list<std::pair<quint16, int>> runs)
{
    std::vector<quint16> result;
    for (const auto &run : runs)
        result.insert(result.end(), size_t(run.second), run.first);
    return result;
}

// Gives 0 for a module that is not digital, so compareProjects can call it on every module without
// checking the type first.
quint32 projectOutputs(const BaseModule::base_module_t &module)
{
    const auto digital = boost::dynamic_pointer_cast<DigitalModule>(module);
    return digital ? digital->projectOutputs() : 0;
}

// A freshly made coupler: the profile defaults a file leaves untouched.
const NetworkAdapter &defaults()
{
    // Built on the first call and kept until the program ends. That first call has to come after
    // initTestCase has parsed the profile, or the defaults would be taken from an empty one and
    // stay that way.
    static const NetworkAdapter coupler;
    return coupler;
}

// `read` followed by the words of the default channel value past it.
std::vector<quint16> overDefault(std::vector<quint16> read, const QString &textId)
{
    const std::vector<quint16> fallback = words(defaults(), textId, true);
    // With {0x000f} and a default of four words, the result is 0x000f followed by default words 1
    // to 3. A list as long as the default or longer comes back unchanged; nothing is cut.
    if (fallback.size() > read.size())
        read.insert(read.end(), fallback.begin() + std::ptrdiff_t(read.size()), fallback.end());
    return read;
}

// The file is closed when the QFile goes out of scope, so the text is on disk once this returns. A
// failed QVERIFY leaves only this helper; the calling test carries on with the failure recorded.
void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

} // namespace

// QTest calls the private slots in order of declaration, initTestCase first. A slot whose name
// ends in _data supplies the rows for the slot of the same name without that ending.
class LegacyReaderTest : public QObject
{
    Q_OBJECT

    ModuleList::module_list_t modules;
    // Given to each Serializer before it reads. The legacy reader gets by with the module list
    // alone.
    CouplerList::coupler_list_t couplerCatalog;

    std::vector<NetworkAdapter::network_adapter_t> readLegacy(const QString &name)
    {
        return LegacyProjectReader(legacyData(name)).read(modules);
    }

    // Same couplers, modules, outputs and values. Of a channel value the current format
    // keeps only the part that covers the coupler's process image, so only the words both
    // values hold are compared.
    void compareProjects(const std::vector<NetworkAdapter::network_adapter_t> &actual,
                         const std::vector<NetworkAdapter::network_adapter_t> &expected)
    {
        // A failed QCOMPARE returns from this function, so equal sizes are certain before the
        // loops index both lists.
        QCOMPARE(actual.size(), expected.size());
        for (size_t c = 0; c < expected.size(); ++c) {
            const NetworkAdapter &a = *actual[c];
            const NetworkAdapter &e = *expected[c];
            QCOMPARE(a.name, e.name);
            QCOMPARE(a.ip, e.ip);
            QCOMPARE(a.modelCode, e.modelCode);
            // Both sides must have the same keys before values are looked up, because words()
            // cannot tell a missing value from an empty one.
            QCOMPARE(a.couplerParameterValues.keys(), e.couplerParameterValues.keys());
            for (const QString &key : e.couplerParameterValues.keys())
                QCOMPARE(words(a, key), words(e, key));
            QCOMPARE(a.channelParameterValues.keys(), e.channelParameterValues.keys());
            for (const QString &key : e.channelParameterValues.keys()) {
                std::vector<quint16> read = words(a, key, true);
                std::vector<quint16> written = words(e, key, true);
                const size_t common = std::min(read.size(), written.size());
                // Without this check an empty value on either side would shrink both lists to
                // nothing and the comparison below would pass without comparing a word.
                QVERIFY2(common > 0, qPrintable(key));
                read.resize(common);
                written.resize(common);
                QCOMPARE(read, written);
            }
            QCOMPARE(a.modules.size(), e.modules.size());
            for (size_t m = 0; m < e.modules.size(); ++m) {
                const BaseModule &am = *a.modules[m];
                const BaseModule &em = *e.modules[m];
                QCOMPARE(am.productCode(), em.productCode());
                QCOMPARE(am.modelName(), em.modelName());
                QCOMPARE(am.userName(), em.userName());
                QCOMPARE(projectOutputs(a.modules[m]), projectOutputs(e.modules[m]));
                // The loop below dereferences the value found in both maps, so the key lists have
                // to match first; a key missing in one of them would give a null pointer.
                QCOMPARE(am.projectValues().keys(), em.projectValues().keys());
                for (const QString &key : em.projectValues().keys())
                    QCOMPARE(am.projectValues().value(key)->words(), em.projectValues().value(key)->words());
            }
        }
    }

private slots:
    void initTestCase()
    {
        // Fills the shared profile that coupler parameters come from, so it has to run before the
        // first NetworkAdapter is made, including the one in defaults().
        KSTXmlParser(dataType(QStringLiteral("Kesto.xml"))).parse(ModbusAddressCollection::instance());
        QVERIFY(!ModbusAddressCollection::instance()->couplerParameters.isEmpty());
        modules = std::make_shared<ModuleList>(dataType(QStringLiteral("RemoteIOModules.csv")));
        couplerCatalog = std::make_shared<CouplerList>(modules, dataType(QStringLiteral("remote-io-coupler.csv")));
        // Couplers from the older layouts get this model code, so a catalog without it is reported
        // here and not as a puzzling failure in a later test.
        QVERIFY(couplerCatalog->find(NetworkAdapter::BaseModelCode));
    }

    void readsVersion10Project()
    {
        const auto couplers = readLegacy(QStringLiteral("project-1.0.ondp"));
        QCOMPARE(couplers.size(), size_t(1));
        const NetworkAdapter &coupler = *couplers[0];
        QCOMPARE(coupler.name, std::string("Line A"));
        QCOMPARE(coupler.ip, std::string("192.168.1.20"));
        // The older layout names no model; its couplers become base-model couplers.
        QCOMPARE(coupler.modelCode, NetworkAdapter::BaseModelCode);

        QCOMPARE(words(coupler, "LifeGuardTime"), std::vector<quint16>{0x03e8});
        QCOMPARE(words(coupler, "kBusContinueRun"), std::vector<quint16>{0x0001});
        // Characters are packed two to a word with the first in the low byte: 'l' is 0x6c and 'i'
        // is 0x69, giving 0x696c. Three words of text and 13 zero words make up the 16 words of
        // the value.
        QCOMPARE(words(coupler, "HostName"),
                 repeated({{0x696c, 1}, {0x656e, 1}, {0x612d, 1}, {0x0000, 13}}));  // "line-a"
        QCOMPARE(words(coupler, "IdleTimeout"), (std::vector<quint16>{0x0078, 0x0000}));
        QCOMPARE(words(coupler, "AutoRestart"), std::vector<quint16>{0x0001});  // Bin, read as words
        // Asks the map directly, as words() would return an empty vector whether or not the entry
        // had been created.
        QVERIFY(!coupler.couplerParameterValues.contains("UnknownSetting"));

        QCOMPARE(coupler.modules.size(), size_t(4));
        QCOMPARE(coupler.modules[0]->productCode(), 0x0101);
        QCOMPARE(coupler.modules[0]->userName(), QStringLiteral("Inputs"));
        // In the outputs text checked below, character n sets bit n. The first eight characters of
        // "1010000111" set bits 0, 2 and 7, which is 0x01 + 0x04 + 0x80 = 0x85.
        QCOMPARE(coupler.modules[1]->productCode(), 0x0102);  // decimal ID 258
        // "1010000111": the points beyond the module's eight outputs are dropped.
        QCOMPARE(projectOutputs(coupler.modules[1]), quint32(0x85));
        // Analog outputs and module parameters of the older layout stay at their defaults.
        const auto valves = boost::dynamic_pointer_cast<AnalogModule>(coupler.modules[2]);
        // Stops the test before the pointer is used if the third module was not created as an
        // analog one.
        QVERIFY(valves);
        QCOMPARE(valves->projectOutput(0), quint16(0));
        QCOMPARE(valves->projectOutput(1), quint16(0));
        QCOMPARE(valves->projectValues().value("ANSampleRate")->words(), std::vector<quint16>{10});
        // A module whose model name is "?" still takes its place in the list and keeps the user
        // name from the file, so the positions of the modules stay as they were.
        QCOMPARE(coupler.modules[3]->modelName(), QStringLiteral("?"));
        QCOMPARE(coupler.modules[3]->userName(), QStringLiteral("Spare"));

        // The three per-module texts become the coupler's channel parameters; the file's
        // own ChannelParameter element is not part of the older layout.
        // A text shorter than the value keeps the default's remaining words.
        QCOMPARE(words(coupler, "DIFilterTime", true),
                 overDefault(repeated({{0x0005, 4}, {0x000a, 4}, {0x0001, 4}, {0x0014, 3}, {0xffff, 1}}),
                             "DIFilterTime"));
        // One word comes from the file, with bits 0 to 3 set; the words after it are those of the
        // default.
        QCOMPARE(words(coupler, "DOErrorMode", true), overDefault({0x000f}, "DOErrorMode"));
        QCOMPARE(words(coupler, "DOErrorValue", true), overDefault({0x0080}, "DOErrorValue"));
        // No analog error mode is taken over from this file, so the value must equal the untouched
        // default in full.
        QCOMPARE(words(coupler, "AOErrorMode", true), words(defaults(), "AOErrorMode", true));
    }

    void readsVersion11Project()
    {
        const auto couplers = readLegacy(QStringLiteral("project-1.1.ondp"));
        QCOMPARE(couplers.size(), size_t(2));

        const NetworkAdapter &lineB = *couplers[0];
        QCOMPARE(lineB.name, std::string("Line B"));
        QCOMPARE(lineB.ip, std::string());
        QCOMPARE(lineB.modelCode, NetworkAdapter::BaseModelCode);
        QCOMPARE(words(lineB, "LifeGuardTime"), std::vector<quint16>{0});    // not a number
        QCOMPARE(words(lineB, "kBusContinueRun"), std::vector<quint16>{0});  // only "ON" is on
        // A host name the coupler cannot hold keeps the default.
        QCOMPARE(words(lineB, "HostName"), words(defaults(), "HostName"));
        // The first module's filter times followed by the second's.
        std::vector<quint16> filters{0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008,
                                     0x0009, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x00ff,
                                     0xaaaa, 0xbbbb, 0xcccc, 0xdddd, 0xeeee, 0xffff, 0x0001, 0x0002,
                                     0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000a};
        // The 32 words follow one another in module order without a gap, and whatever lies past
        // them comes from the default.
        QCOMPARE(words(lineB, "DIFilterTime", true), overDefault(filters, "DIFilterTime"));

        // More modules and more power than addModule allows: all of them are kept.
        const NetworkAdapter &lineC = *couplers[1];
        QCOMPARE(lineC.modules.size(), size_t(17));
        // Confirms that the fixture really goes past the power figure, so that keeping all 17
        // modules means something.
        QVERIFY(lineC.powerConsumption5V() > 10.0);
        // 17 modules with 8 points each need 136 bits, which is eight full words and half of a
        // ninth.
        std::vector<quint16> errorModes(9, 0);
        for (int module = 0; module < 17; ++module) {
            QCOMPARE(lineC.modules[size_t(module)]->userName(), QStringLiteral("DO%1").arg(module, 2, 10, QLatin1Char('0')));
            // The lowest module % 9 bits are set: module 3 gives 0x07, module 8 gives 0xff, and
            // module 9 starts again at 0.
            QCOMPARE(projectOutputs(lineC.modules[size_t(module)]), (quint32(1) << (module % 9)) - 1);
            for (int point = 0; point < 8; ++point) {
                // Points are numbered through across the modules. Module 2, point 4 is bit 20, so
                // it lands in word 1, bit 4; it is set because 2 + 4 is divisible by 3.
                const int bit = module * 8 + point;
                if ((module + point) % 3 == 0)
                    errorModes[size_t(bit / 16)] |= quint16(1u << (bit % 16));
            }
        }
        QCOMPARE(words(lineC, "DOErrorMode", true), overDefault(errorModes, "DOErrorMode"));
        QCOMPARE(words(lineC, "DIFilterTime", true), words(defaults(), "DIFilterTime", true));
    }

    void currentReaderHandsLegacyFilesOver_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("1.0") << QStringLiteral("project-1.0.ondp");
        QTest::newRow("1.1") << QStringLiteral("project-1.1.ondp");
    }

    void currentReaderHandsLegacyFilesOver()
    {
        QFETCH(QString, file);
        Serializer serializer(legacyData(file));
        // The catalog is set as for a normal read, so that the exception below is down to the
        // file's version and not to a missing list.
        serializer.setCouplerList(couplerCatalog);
        // Both older versions must raise this same type, which lets a caller tell an older layout
        // from a damaged file and turn to LegacyProjectReader.
        QVERIFY_THROWS_EXCEPTION(Serializer::not_support_1_1_x_x_version_exception, serializer.read(modules));
    }

    void savedAgainInCurrentFormat_data() { currentReaderHandsLegacyFilesOver_data(); }

    void savedAgainInCurrentFormat()
    {
        QFETCH(QString, file);
        const auto legacy = readLegacy(file);
        // Two empty lists would compare equal at the end, so an empty read has to fail here.
        QVERIFY(!legacy.empty());

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("converted.ondp"));
        QVERIFY(Serializer(path).write(QVector<NetworkAdapter::network_adapter_t>(legacy.begin(), legacy.end())));

        // A second Serializer reads the file back, so the values compared come from the disk and
        // not from the object that wrote them.
        Serializer serializer(path);
        serializer.setCouplerList(couplerCatalog);
        const auto reopened = serializer.read(modules);
        compareProjects(reopened, legacy);
    }

    // The same coupler in the older and in the current layout opens with the same values,
    // short texts included: both lay the file's words and bits over the defaults.
    void sameValuesAsTheCurrentFormat_data()
    {
        QTest::addColumn<QString>("filters");
        QTest::addColumn<QString>("errorModes");
        QTest::addColumn<QString>("idleTimeout");
        // Eight digits fill two filter words, 0x0005 and 0x0006, "101" sets bits 0 and 2, and
        // "0078" covers one of the two words of IdleTimeout.
        QTest::newRow("short texts") << "00050006" << "101" << "0078";
        QTest::newRow("empty texts") << "" << "" << "";
        // Six digits are a word and a half. The test does not fix what becomes of the half word,
        // only that both readers treat it alike.
        QTest::newRow("odd digits") << "000500" << "1" << "00780";
    }

    void sameValuesAsTheCurrentFormat()
    {
        QFETCH(QString, filters);
        QFETCH(QString, errorModes);
        QFETCH(QString, idleTimeout);
        QTemporaryDir folder;
        const QString legacyPath = folder.filePath(QStringLiteral("old.ondp"));
        const QString currentPath = folder.filePath(QStringLiteral("new.ondp"));
        // Here the filter times and error modes sit in the Parameter element of their own module;
        // the current layout below keeps them in one ChannelParameter element of the coupler.
        writeFile(legacyPath, QStringLiteral(
            "<ProjectInfo><AppVersion ver=\"1.1.0.0\"/><CouplerNode UserName=\"A\" IP=\"1.2.3.4\">"
            "<Parameter><IdleTimeout>%3</IdleTimeout></Parameter>"
            "<ModuleNode ID=\"0x0101\"><Parameter><DIFilterTime>%1</DIFilterTime></Parameter></ModuleNode>"
            "<ModuleNode ID=\"0x0102\"><Parameter><DOErrorMode>%2</DOErrorMode></Parameter></ModuleNode>"
            "</CouplerNode></ProjectInfo>").arg(filters, errorModes, idleTimeout));
        // The first arg() call fills %1 to %4 with strings; the model code is a number, so it
        // needs a second call, which takes the remaining %5. The program's own version marks the
        // file as current.
        writeFile(currentPath, QStringLiteral(
            "<ProjectInfo><AppVersion ver=\"%4\"/><CouplerNode ID=\"%5\" UserName=\"A\" IP=\"1.2.3.4\">"
            "<Parameter><IdleTimeout>%3</IdleTimeout></Parameter>"
            "<ModuleNode ID=\"0x0101\"/><ModuleNode ID=\"0x0102\"/>"
            "<ChannelParameter><DIFilterTime>%1</DIFilterTime><DOErrorMode>%2</DOErrorMode></ChannelParameter>"
            "</CouplerNode></ProjectInfo>")
            .arg(filters, errorModes, idleTimeout, Serializer::programVersion())
            .arg(NetworkAdapter::BaseModelCode));

        const auto legacy = LegacyProjectReader(legacyPath).read(modules);
        Serializer serializer(currentPath);
        serializer.setCouplerList(couplerCatalog);
        const auto current = serializer.read(modules);
        QCOMPARE(legacy.size(), size_t(1));
        QCOMPARE(current.size(), size_t(1));
        for (const char *key : {"DIFilterTime", "DOErrorMode"})
            QCOMPARE(words(*legacy[0], key, true), words(*current[0], key, true));
        QCOMPARE(words(*legacy[0], "IdleTimeout"), words(*current[0], "IdleTimeout"));
        // A short text must not shorten the value: it keeps the full default length. Comparing the
        // two readers alone would not notice if both cut it.
        QCOMPARE(words(*legacy[0], "DIFilterTime", true).size(), words(defaults(), "DIFilterTime", true).size());
    }

    void moduleIdMustBeANumber_data()
    {
        QTest::addColumn<QString>("moduleNode");
        QTest::newRow("missing") << QStringLiteral("<ModuleNode UserName=\"X\"/>");
        QTest::newRow("word") << QStringLiteral("<ModuleNode ID=\"ten\"/>");
        // The hexadecimal prefix is accepted in lower case only, as in "0x0101".
        QTest::newRow("upper-case prefix") << QStringLiteral("<ModuleNode ID=\"0X10\"/>");
    }

    void moduleIdMustBeANumber()
    {
        QFETCH(QString, moduleNode);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bad.ondp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<ProjectInfo><AppVersion ver=\"1.0.0.0\"/>"
                                  "<CouplerNode UserName=\"A\" IP=\"1.2.3.4\">%1</CouplerNode>"
                                  "</ProjectInfo>").arg(moduleNode).toUtf8());
        // Closing flushes the buffered text, so the reader finds the complete file when it opens
        // the same path.
        file.close();
        try {
            // A bad ID must stop the whole read with an exception. If it returns normally, QFAIL
            // records the failure.
            LegacyProjectReader(path).read(modules);
            QFAIL("no parser_exception");
        } catch (const remote_io_utils::parser_exception &e) {
            QCOMPARE(e.message, QStringLiteral("illegal value"));
        }
    }

    // A missing file and malformed XML both end in an empty list without an exception, unlike a
    // bad module ID, which throws.
    void unreadableFileGivesNoCouplers()
    {
        QVERIFY(LegacyProjectReader(legacyData(QStringLiteral("missing.ondp"))).read(modules).empty());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("broken.ondp"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The elements are left open on purpose: the coupler that had already begun must not be
        // returned as half a project.
        file.write("<ProjectInfo><CouplerNode UserName=\"A\">");
        file.close();
        QVERIFY(LegacyProjectReader(path).read(modules).empty());
    }
};

// Provides main() with a QCoreApplication, so the tests need no display. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(LegacyReaderTest)
#include "tst_legacy_reader.moc"
