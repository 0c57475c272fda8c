/*
 * Writes coupler projects with Serializer, reads them back and compares both the XML and the
 * rebuilt model, then feeds in hand-written, malformed and differently versioned files.
 * initTestCase() must run first: it parses the profile into the process-wide
 * ModbusAddressCollection and loads the module and coupler catalogs, which the helpers
 * newCoupler(), addModule() and read() draw on. sampleProject() builds the project that several
 * saving tests use, anew on each call. The last tests make a save fail, and one of them checks
 * that the earlier file survives. Files go to one temporary folder, except where a test needs a
 * folder of its own.
 */
#include "model/AnalogModule.h"
#include "model/CouplerList.h"
#include "model/DigitalModule.h"
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/MotionModule.h"
#include "model/NetworkAdapter.h"
#include "model/Serializer.h"
#include "model/VersionNumber.h"
#include "model/parser_exception.h"
#include "model/remote_io_utils_xml_text.h"
#include "tests/support/xml_names.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString kFixtures = QStringLiteral(ONDRIX_TEST_DATA "/projects");

QString dataType(const QString &file)
{
    return kFixtures + QStringLiteral("/Data Type/") + file;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A failing QVERIFY returns from this helper only: the test is marked as failed but the calling
// function runs on.
void writeAll(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The first difference between two elements and everything below them, or an empty text.
// Attributes compare as sets; child elements in order.
QString differenceBetween(const QDomElement &a, const QDomElement &b, const QString &where)
{
    // The path grows with each level, so a difference is reported with its place, for example
    // /ProjectInfo/CouplerNode/Parameter.
    const QString here = where + QLatin1Char('/') + a.tagName();
    if (a.tagName() != b.tagName())
        return here + QStringLiteral(": element ") + b.tagName();
    QMap<QString, QString> attributesA;
    QMap<QString, QString> attributesB;
    for (int i = 0; i < a.attributes().count(); ++i)
        attributesA.insert(a.attributes().item(i).nodeName(), a.attributes().item(i).nodeValue());
    for (int i = 0; i < b.attributes().count(); ++i)
        attributesB.insert(b.attributes().item(i).nodeName(), b.attributes().item(i).nodeValue());
    if (attributesA != attributesB)
        return here + QStringLiteral(": attributes differ");
    QDomElement childA = a.firstChildElement();
    QDomElement childB = b.firstChildElement();
    // Text is compared only where neither element has child elements; the indentation between
    // children is thus ignored.
    if (childA.isNull() && childB.isNull())
        return a.text() == b.text() ? QString() : here + QStringLiteral(": text ") + a.text() + " / " + b.text();
    // Both lists advance in step and the loop ends with the shorter one. A child left over on
    // either side, including the case where one element has none at all, is caught by the check
    // after the loop.
    for (; !childA.isNull() && !childB.isNull(); childA = childA.nextSiblingElement(), childB = childB.nextSiblingElement()) {
        const QString difference = differenceBetween(childA, childB, here);
        if (!difference.isEmpty())
            return difference;
    }
    if (!childA.isNull() || !childB.isNull())
        return here + QStringLiteral(": number of children differs");
    return {};
}

QDomDocument documentOf(const QString &path)
{
    QDomDocument doc;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        doc.setContent(&file);
    return doc;
}

QVector<NetworkAdapter::network_adapter_t> toVector(const std::vector<NetworkAdapter::network_adapter_t> &couplers)
{
    return QVector<NetworkAdapter::network_adapter_t>(couplers.begin(), couplers.end());
}

// A key that is absent gives an empty vector instead of a null pointer to follow. Two maps that
// both lack the key therefore compare equal, which is why roundTrip() compares the key lists
// first.
std::vector<quint16> wordsOf(const ProjectValueMap &values, const QString &key)
{
    const auto value = values.value(key);
    return value ? value->words() : std::vector<quint16>{};
}

// Overwrites the first words of a value, keeping its length.
void setWords(const ProjectValueMap &values, const QString &key, const std::vector<quint16> &words)
{
    // The map is const but holds pointers, so the words change in the object that the module or
    // coupler uses itself. That is what lets a test pass the result of projectValues() straight
    // in.
    const auto value = values.value(key);
    QVERIFY2(value, qPrintable(key));
    // std::copy does not extend the target, so the value must already have at least as many words
    // as are given.
    QVERIFY2(value->size() >= int(words.size()), qPrintable(key));
    std::copy(words.begin(), words.end(), value->words().begin());
}

std::vector<quint16> repeated(int count, quint16 word)
{
    return std::vector<quint16>(size_t(count), word);
}

} // namespace

class TestSerializer : public QObject
{
    Q_OBJECT

private:
    // modules and couplers are filled once by initTestCase(); a helper called before that would
    // follow a null pointer.
    ModuleList::module_list_t modules;
    CouplerList::coupler_list_t couplers;
    // Shared by the tests, so a file name used again is overwritten, as version.ondp is for each
    // row of read_versions().
    QTemporaryDir dir;

    NetworkAdapter::network_adapter_t newCoupler(qint32 model, const std::string &name, const std::string &ip)
    {
        auto coupler = std::make_shared<NetworkAdapter>();
        coupler->modelCode = model;
        coupler->name = name;
        coupler->ip = ip;
        // A model the coupler list does not know gives a coupler without built-in modules. The
        // built-in ones are cloned because tests change them: sampleProject() renames one, and
        // without the clone the catalog's own module would carry the new name.
        if (const auto entry = couplers->find(quint16(model))) {
            for (const auto &builtIn : entry->builtInModules())
                coupler->modules.push_back(builtIn->clone());
        }
        return coupler;
    }

    // Returns the module that the coupler now holds, not a copy, so values set on it afterwards
    // belong to the project.
    BaseModule::base_module_t addModule(const NetworkAdapter::network_adapter_t &coupler, qint32 code,
                                        const QString &name)
    {
        auto module = modules->createModule(code);
        module->setUserName(name);
        coupler->addModule(module);
        return module;
    }

    // Three couplers, one of each model, with every module family and non-default values.
    QVector<NetworkAdapter::network_adapter_t> sampleProject()
    {
        auto base = newCoupler(1794, "Linie Süd", "192.168.1.10");
        auto relays = boost::dynamic_pointer_cast<DigitalModule>(addModule(base, 579, QStringLiteral("Relays")));
        relays->setProjectOutputs(0xA5);
        addModule(base, 340, QStringLiteral("Inputs"));
        auto mixed = boost::dynamic_pointer_cast<DigitalModule>(addModule(base, 849, QStringLiteral("Mixed")));
        mixed->setProjectOutputs(0x81);
        auto ai = addModule(base, 1061, QStringLiteral("Analog in"));
        setWords(ai->projectValues(), QStringLiteral("AIRange"), {1, 2, 3, 4});
        setWords(ai->projectValues(), QStringLiteral("ANSampleRate"), {0x0064});
        setWords(ai->projectValues(), QStringLiteral("ANFilterOn"), {0x0000});
        auto ao = boost::dynamic_pointer_cast<AnalogModule>(addModule(base, 1317, QStringLiteral("Analog out")));
        ao->projectOutputs() = {0x1234, 0xffff, 0x0001, 0x8000};
        setWords(ao->projectValues(), QStringLiteral("AORange"), {4, 3, 2, 1});
        setCouplerValues(*base);

        auto variantR = newCoupler(2675, "Line R", "192.168.1.11");
        auto aio = boost::dynamic_pointer_cast<AnalogModule>(addModule(variantR, 1589, QStringLiteral("Analog in/out")));
        // Zeros at the start of a word matter here: the values are written without separators, so
        // 0x00ab written as ab would shift the digits after it.
        aio->projectOutputs() = {0x00ab, 0x0cd0, 0, 0};
        auto temperature = addModule(variantR, 1062, QStringLiteral("Temperatures"));
        setWords(temperature->projectValues(), QStringLiteral("TRSensorType"), {5, 6, 7, 8});
        setWords(temperature->projectValues(), QStringLiteral("TRFahrenheit"), {0xFFFF});
        auto motion = boost::dynamic_pointer_cast<MotionModule>(addModule(variantR, 2073, QStringLiteral("Axis")));
        motion->setProjectOutput(3, 0x4242);
        setWords(motion->projectValues(), QStringLiteral("MotionSetting"), {0x1111, 0x0002, 0x0300, 0x0004});
        addModule(variantR, 0x0384, QStringLiteral("No I/O"));
        // 0x7777 is not in the catalog. roundTrip() expects it back as a placeholder that keeps
        // the code and the user name.
        addModule(variantR, 0x7777, QStringLiteral("Unknown model"));
        // Slots 0 and 1 hold the built-in modules cloned by newCoupler(). The added ones follow in
        // the order of the calls: analog in/out in slot 2, temperatures in 3, the axis in 4 and
        // the unknown model in 6.
        variantR->modules.at(0)->setUserName(QStringLiteral("Built-in renamed"));

        // The name holds characters that have to be escaped in an XML attribute.
        auto variantP = newCoupler(2673, "Line P <&> \"quoted\"", "192.168.1.12");

        return {base, variantR, variantP};
    }

    void setCouplerValues(NetworkAdapter &coupler)
    {
        setWords(coupler.couplerParameterValues, QStringLiteral("LifeGuardTime"), {0x03e8});
        setWords(coupler.couplerParameterValues, QStringLiteral("IdleTimeout"), {0x0010, 0x0020});
        // All bits are set although the value is written as the single digit 1, so it comes back
        // as 0x0001 and roundTrip() can tell the stored bit from the rest of the word.
        setWords(coupler.couplerParameterValues, QStringLiteral("kBusContinueRun"), {0xFFFF});
        // Every channel word differs from the default, so the saved part can be told apart.
        std::vector<quint16> filters;
        for (int i = 0; i < 256; ++i)
            filters.push_back(quint16(0x100 + i));
        setWords(coupler.channelParameterValues, QStringLiteral("DIFilterTime"), filters);
        setWords(coupler.channelParameterValues, QStringLiteral("DIPolarity"), {0x5555});
        setWords(coupler.channelParameterValues, QStringLiteral("DOErrorMode"), {0x0000});
        setWords(coupler.channelParameterValues, QStringLiteral("AOErrorMode"), repeated(64, 2));
        setWords(coupler.channelParameterValues, QStringLiteral("AIAlarmLevel"), repeated(64, 7));
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    std::vector<NetworkAdapter::network_adapter_t> read(const QString &file)
    {
        Serializer serializer(file);
        serializer.setCouplerList(couplers);
        return serializer.read(modules);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // The order is fixed: CouplerList takes the module list as an argument, and the profile is
        // in the process-wide collection before a test makes a module or coupler.
        KSTXmlParser(dataType(QStringLiteral("Kesto.xml"))).parse(ModbusAddressCollection::instance());
        QVERIFY(!ModbusAddressCollection::instance()->couplerParameters.isEmpty());
        modules = std::make_shared<ModuleList>(dataType(QStringLiteral("RemoteIOModules.csv")));
        couplers = std::make_shared<CouplerList>(modules, dataType(QStringLiteral("remote-io-coupler.csv")));
        QCOMPARE(int(couplers->couplers().size()), 3);
    }

    void versionNumber_compare_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<int>("order");
        QTest::newRow("equal") << "1.5.9.0" << "1.5.9.0" << 0;
        QTest::newRow("older build") << "1.5.8.99" << "1.5.9.0" << -1;
        QTest::newRow("ten after nine") << "1.5.10.0" << "1.5.9.0" << 1;
        QTest::newRow("first part decides") << "2.0.0.0" << "1.9.9.9" << 1;
        QTest::newRow("last part") << "1.5.9.1" << "1.5.9.0" << 1;
        QTest::newRow("leading zeros") << "01.05.009.00" << "1.5.9.0" << 0;
    }

    void versionNumber_compare()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(int, order);
        const VersionNumber a = VersionNumber::fromString(left);
        const VersionNumber b = VersionNumber::fromString(right);
        // The result has to be exactly -1, 0 or 1, not just of the right sign, and swapping the
        // operands has to negate it.
        QCOMPARE(a.compare(b), order);
        QCOMPARE(b.compare(a), -order);
        QCOMPARE(a == b, order == 0);
        QCOMPARE(a > b, order > 0);
    }

    void versionNumber_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain") << "1.5.9.0" << true << "1.5.9.0";
        // A tail after the fourth number is dropped and does not make the text incomplete.
        QTest::newRow("leading zeros and tail") << "01.005.10.0-beta" << true << "1.5.10.0";
        // A part that is missing or cannot be read counts as 0 and sets ok to false, yet the parts
        // before it are kept: 1.99999999999.0.0 becomes 1.0.0.0.
        QTest::newRow("three parts") << "1.5.9" << false << "1.5.9.0";
        QTest::newRow("not a number") << "abc" << false << "0.0.0.0";
        QTest::newRow("too large") << "1.99999999999.0.0" << false << "1.0.0.0";
    }

    void versionNumber_text()
    {
        QFETCH(QString, text);
        QFETCH(bool, complete);
        QFETCH(QString, written);
        // Set to the opposite of what is expected, so fromString() has to write the flag for the
        // test to pass.
        bool ok = !complete;
        QCOMPARE(VersionNumber::fromString(text, &ok).toString(), written);
        QCOMPARE(ok, complete);
    }

    // Saved, read back and saved again: the second file equals the first element by
    // element, and the model holds what was saved.
    void roundTrip()
    {
        const auto project = sampleProject();
        const QString first = path(QStringLiteral("first.ondp"));
        QVERIFY(Serializer(first).write(project));

        // Called through this because the local variable of the same name hides the member
        // function, already in its own initializer.
        const auto read = this->read(first);
        QCOMPARE(int(read.size()), 3);

        const QString second = path(QStringLiteral("second.ondp"));
        QVERIFY(Serializer(second).write(toVector(read)));
        const QDomDocument a = documentOf(first);
        const QDomDocument b = documentOf(second);
        // Two files that could not be opened would give two empty documents, and
        // differenceBetween() finds no difference between those. This check rules that out.
        QVERIFY(!a.documentElement().isNull());
        const QString difference = differenceBetween(a.documentElement(), b.documentElement(), QString());
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        for (int c = 0; c < 3; ++c) {
            const auto &saved = project.at(c);
            const auto &loaded = read.at(size_t(c));
            QCOMPARE(loaded->name, saved->name);
            QCOMPARE(loaded->ip, saved->ip);
            QCOMPARE(loaded->modelCode, saved->modelCode);
            QCOMPARE(loaded->modules.size(), saved->modules.size());
            for (size_t m = 0; m < saved->modules.size(); ++m) {
                const auto &savedModule = saved->modules.at(m);
                const auto &loadedModule = loaded->modules.at(m);
                QCOMPARE(loadedModule->productCode(), savedModule->productCode());
                QCOMPARE(loadedModule->userName(), savedModule->userName());
                QCOMPARE(loadedModule->kind(), savedModule->kind());
                QCOMPARE(loadedModule->isBuiltIn(), savedModule->isBuiltIn());
                if (savedModule->isDigital())
                    continue; // outputs below; digital parameters are not saved
                const auto savedValues = savedModule->projectValues();
                const auto loadedValues = loadedModule->projectValues();
                QCOMPARE(loadedValues.keys(), savedValues.keys());
                for (const QString &key : savedValues.keys()) {
                    if (key == QLatin1String("ANFilterOn") || key == QLatin1String("TRFahrenheit"))
                        continue; // Bin, below
                    QVERIFY2(wordsOf(loadedValues, key) == wordsOf(savedValues, key), qPrintable(key));
                }
            }
        }

        const auto &base = read.at(0);
        QCOMPARE(boost::dynamic_pointer_cast<DigitalModule>(base->modules.at(0))->projectOutputs(), quint32(0xA5));
        QCOMPARE(boost::dynamic_pointer_cast<DigitalModule>(base->modules.at(2))->projectOutputs(), quint32(0x81));
        const AnalogModule::output_words_t analogOut{0x1234, 0xffff, 0x0001, 0x8000};
        QVERIFY(boost::dynamic_pointer_cast<AnalogModule>(base->modules.at(4))->projectOutputs() == analogOut);
        const AnalogModule::output_words_t mixedOut{0x00ab, 0x0cd0, 0, 0};
        QVERIFY(boost::dynamic_pointer_cast<AnalogModule>(read.at(1)->modules.at(2))->projectOutputs() == mixedOut);

        // Coupler parameters; a Bin parameter keeps only its bit 0.
        const auto &values = base->couplerParameterValues;
        QVERIFY(wordsOf(values, QStringLiteral("LifeGuardTime")) == std::vector<quint16>{0x03e8});
        QVERIFY((wordsOf(values, QStringLiteral("IdleTimeout")) == std::vector<quint16>{0x0010, 0x0020}));
        QVERIFY(wordsOf(values, QStringLiteral("kBusContinueRun")) == std::vector<quint16>{0x0001});
        QVERIFY(wordsOf(values, QStringLiteral("HostName")) == wordsOf(project.at(0)->couplerParameterValues, QStringLiteral("HostName")));
        QVERIFY(wordsOf(base->modules.at(3)->projectValues(), QStringLiteral("ANFilterOn")) == std::vector<quint16>{0x0000});
        QVERIFY(wordsOf(read.at(1)->modules.at(3)->projectValues(), QStringLiteral("TRFahrenheit")) == std::vector<quint16>{0x0001});

        // Channel parameters: the saved image (24 digital inputs here) comes back, the
        // rest of the value keeps its default at full length.
        QCOMPARE(base->digitalInputCount(), 24);
        const auto filters = wordsOf(base->channelParameterValues, QStringLiteral("DIFilterTime"));
        QCOMPARE(int(filters.size()), 256);
        // Entry 23 is the last one saved and comes back as 0x117; entry 24 is already the default,
        // 3.
        for (int i = 0; i < 256; ++i)
            QCOMPARE(filters.at(size_t(i)), quint16(i < 24 ? 0x100 + i : 3));
        QVERIFY(wordsOf(base->channelParameterValues, QStringLiteral("DIPolarity")).at(0) == 0x5555);

        // Not saved: motion outputs and digital module values (they come back as defaults).
        QCOMPARE(boost::dynamic_pointer_cast<MotionModule>(read.at(1)->modules.at(4))->projectOutput(3), quint16(0));
        const auto freshDigital = modules->createModule(579);
        QCOMPARE(base->modules.at(0)->projectValues().keys(), freshDigital->projectValues().keys());

        // A module the catalog lacks stays as the placeholder with its code.
        const auto unknown = read.at(1)->modules.at(6);
        QCOMPARE(unknown->modelName(), QStringLiteral("?"));
        QCOMPARE(unknown->productCode(), 0x7777);
        QCOMPARE(unknown->userName(), QStringLiteral("Unknown model"));
    }

    void writtenForm()
    {
        const auto project = sampleProject();
        const QString file = path(QStringLiteral("form.ondp"));
        QVERIFY(Serializer(file).write(project));
        const QString text = QString::fromUtf8(readAll(file));
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.at(0), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QCOMPARE(lines.at(1), QStringLiteral("<ProjectInfo>"));
        QCOMPARE(lines.at(2), QStringLiteral("    <AppVersion ver=\"1.5.9.0\"/>"));
        // IDs are written as 0x and four lower-case hexadecimal digits: 2675 becomes 0x0a73 and
        // 1794 becomes 0x0702.
        QVERIFY(text.contains(QStringLiteral("ID=\"0x0a73\"")));
        QVERIFY(text.contains(QStringLiteral("ID=\"0x0702\"")));
        QVERIFY(text.contains(QStringLiteral("ID=\"0xffff\"")));
        QVERIFY(text.contains(QStringLiteral("UserName=\"Linie Süd\"")));
        // The twelve blanks are part of the check, four for each of the three levels above DO.
        // 0xA5 is 10100101 from either end, so this text says nothing about bit order; the
        // DIPolarity text below does.
        QVERIFY(text.contains(QStringLiteral("            <DO>10100101</DO>")));
        QVERIFY(text.contains(QStringLiteral("<AO>1234ffff00018000</AO>")));
        QVERIFY(text.contains(QStringLiteral("<kBusContinueRun>1</kBusContinueRun>")));
        QVERIFY(text.contains(QStringLiteral("<IdleTimeout>00100020</IdleTimeout>")));

        const QDomDocument doc = documentOf(file);
        const QDomElement base = doc.documentElement().firstChildElement(QStringLiteral("CouplerNode"));
        // Parameter first, then the modules in slot order, then ChannelParameter.
        QCOMPARE(base.firstChildElement().tagName(), QStringLiteral("Parameter"));
        QCOMPARE(base.lastChildElement().tagName(), QStringLiteral("ChannelParameter"));
        QStringList coupler_parameters;
        for (QDomElement e = base.firstChildElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            coupler_parameters << e.tagName();
        // Writable records in profile order; read-only ones are not written.
        QCOMPARE(coupler_parameters, (QStringList{"HostName", "LifeGuardTime", "kBusContinueRun", "IdleTimeout", "CounterMode"}));

        QDomElement relays = base.firstChildElement(QStringLiteral("ModuleNode"));
        QVERIFY(relays.firstChildElement(QStringLiteral("Parameter")).isNull());
        // Three steps on from slot 0, to slot 3 where sampleProject() put the first analog module.
        QDomElement ai = relays.nextSiblingElement().nextSiblingElement().nextSiblingElement();
        QCOMPARE(ai.attribute(QStringLiteral("UserName")), QStringLiteral("Analog in"));
        QVERIFY(ai.firstChildElement(QStringLiteral("AO")).isNull());
        QCOMPARE(ai.firstChildElement(QStringLiteral("Parameter")).firstChildElement().tagName(), QStringLiteral("AIRange"));

        // Channel parameters of non-empty images only, in TextId order, image-sized.
        QStringList channels;
        for (QDomElement e = base.lastChildElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
            channels << e.tagName();
        QCOMPARE(channels, (QStringList{"AIAlarmLevel", "AOErrorMode", "DIFilterTime", "DIPolarity", "DOErrorMode", "TRAlarmLevel"}));
        const QDomElement polarity = base.lastChildElement().firstChildElement(QStringLiteral("DIPolarity"));
        // One digit for each of the 24 digital inputs, lowest bit first. 0x5555 has bit 0 set and
        // gives 10 eight times for the first 16 inputs; the second word gives the other eight
        // digits, all 0.
        QCOMPARE(polarity.text(), QStringLiteral("101010101010101000000000"));

        // A coupler without modules: its parameters and an empty ChannelParameter.
        const QString empty = path(QStringLiteral("empty.ondp"));
        // Model 1794 has no built-in modules, as the slot numbers in roundTrip() show, so this
        // coupler really is empty.
        QVERIFY(Serializer(empty).write({newCoupler(1794, "Empty", "10.0.0.2")}));
        const QString emptyText = QString::fromUtf8(readAll(empty));
        QVERIFY(emptyText.contains(QStringLiteral("            <LifeGuardTime>01f4</LifeGuardTime>\n")));
        QVERIFY(emptyText.contains(QStringLiteral("        </Parameter>\n        <ChannelParameter/>\n    </CouplerNode>\n</ProjectInfo>")));
    }

    // A channel value shorter than its image is written padded, never read past its end.
    void writer_padsShortChannelValue()
    {
        auto coupler = newCoupler(1794, "Short", "10.0.0.1");
        addModule(coupler, 340, QStringLiteral("Inputs"));
        // The input module needs 16 words of DIFilterTime and 16 bits of DIPolarity. Here the
        // first value is cut to two words and the second to none.
        coupler->channelParameterValues.value(QStringLiteral("DIFilterTime"))->words() = {0x00aa, 0x00bb};
        coupler->channelParameterValues.value(QStringLiteral("DIPolarity"))->words().clear();
        const QString file = path(QStringLiteral("short.ondp"));
        QVERIFY(Serializer(file).write({coupler}));
        const QDomElement channels = documentOf(file).documentElement()
                                         .firstChildElement(QStringLiteral("CouplerNode"))
                                         .lastChildElement();
        // The two words that exist, then 14 words of four zeros for the inputs without a value.
        QCOMPARE(channels.firstChildElement(QStringLiteral("DIFilterTime")).text(),
                 QStringLiteral("00aa00bb") + QString(14 * 4, QLatin1Char('0')));
        // 16 bits from a value without a single word: each is written as 0.
        QCOMPARE(channels.firstChildElement(QStringLiteral("DIPolarity")).text(), QString(16, QLatin1Char('0')));
    }

    // A file written by hand: the file's values lie over the defaults.
    void read_laysValuesOverDefaults()
    {
        const auto read = this->read(kFixtures + QStringLiteral("/overlay.ondp"));
        QCOMPARE(int(read.size()), 1);
        const auto &coupler = read.at(0);
        QCOMPARE(coupler->name, std::string("Line A"));
        // A new NetworkAdapter carries the default values, which serve as the reference below.
        const NetworkAdapter defaults;

        const auto &values = coupler->couplerParameterValues;
        // Blanks and line breaks around the text are not part of the value.
        QVERIFY(wordsOf(values, QStringLiteral("LifeGuardTime")) == std::vector<quint16>{0x03e8});
        // Shorter than the default: the missing word keeps the default (65537: 1, 1).
        QVERIFY((wordsOf(values, QStringLiteral("IdleTimeout")) == std::vector<quint16>{0x0005, 0x0001}));
        // Not in the file: the default.
        QVERIFY(wordsOf(values, QStringLiteral("HostName")) == wordsOf(defaults.couplerParameterValues, QStringLiteral("HostName")));
        // A name the profile does not know is dropped and not added to the map.
        QVERIFY(!values.contains(QStringLiteral("NoSuchParameter")));

        QCOMPARE(int(coupler->modules.size()), 4);
        const auto ai = coupler->modules.at(0)->projectValues();
        // The whole text of the element, across the comment; the rest keeps the default 2.
        QVERIFY((wordsOf(ai, QStringLiteral("AIRange")) == std::vector<quint16>{0x0007, 2, 2, 2}));
        QVERIFY(wordsOf(ai, QStringLiteral("ANSampleRate")) == std::vector<quint16>{10});

        // 0x0B has bits 0, 1 and 3 set. Read from the wrong end the same text would give another
        // number, so this checks the bit order, too.
        QCOMPARE(boost::dynamic_pointer_cast<DigitalModule>(coupler->modules.at(1))->projectOutputs(), quint32(0x0B));
        // Characters past the module's outputs do not wrap round into its first points.
        QCOMPARE(boost::dynamic_pointer_cast<DigitalModule>(coupler->modules.at(2))->projectOutputs(), quint32(0));

        const auto aio = boost::dynamic_pointer_cast<AnalogModule>(coupler->modules.at(3));
        const AnalogModule::output_words_t outputs{0x00ff, 0, 0, 0};
        QVERIFY(aio->projectOutputs() == outputs);
        // An empty Parameter element keeps every default.
        const auto fresh = modules->createModule(1589);
        QCOMPARE(aio->projectValues().keys(), fresh->projectValues().keys());
        for (const QString &key : fresh->projectValues().keys())
            QVERIFY2(wordsOf(aio->projectValues(), key) == wordsOf(fresh->projectValues(), key), qPrintable(key));

        // Channel values keep the full length of their defaults.
        const auto filters = wordsOf(coupler->channelParameterValues, QStringLiteral("DIFilterTime"));
        QCOMPARE(int(filters.size()), 256);
        // The file gives the first entry; from the second on the default 3 stands, up to the last
        // one at 255.
        QCOMPARE(filters.at(0), quint16(1));
        QCOMPARE(filters.at(1), quint16(3));
        QCOMPARE(filters.at(255), quint16(3));
        // A Bin channel value: the bits the file names, the others as the default had them.
        const auto errorModes = wordsOf(coupler->channelParameterValues, QStringLiteral("DOErrorMode"));
        QCOMPARE(int(errorModes.size()), 16);
        // Bit 0 is cleared by the file and the other 15 bits keep their default of 1, so the first
        // word is 0xFFFE; the second word is untouched.
        QCOMPARE(errorModes.at(0), quint16(0xFFFE));
        QCOMPARE(errorModes.at(1), quint16(0xFFFF));
        QVERIFY(!coupler->channelParameterValues.contains(QStringLiteral("NoSuchChannel")));
    }

    void read_versions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("outcome");
        // The version text the exception carries; it is filled in for the newer rows and not
        // looked at otherwise.
        QTest::addColumn<QString>("newer");
        QTest::newRow("equal") << "1.5.9.0" << "read" << "";
        QTest::newRow("older") << "1.5.8.3" << "read" << "";
        QTest::newRow("1.2 is current format") << "1.2.0.0" << "read" << "";
        QTest::newRow("newer build") << "1.5.9.1" << "newer" << "1.5.9.1";
        QTest::newRow("1.5.10.0 newer than 1.5.9.0") << "1.5.10.0" << "newer" << "1.5.10.0";
        QTest::newRow("newer major") << "2.0.0.0" << "newer" << "2.0.0.0";
        // The exception carries the version in its plain form, without leading zeros or the tail,
        // not the text from the file.
        QTest::newRow("newer, written back plain") << "01.05.010.0rc" << "newer" << "1.5.10.0";
        QTest::newRow("1.1") << "1.1.7.3" << "legacy" << "";
        QTest::newRow("1.0") << "1.0.0.0" << "legacy" << "";
        QTest::newRow("no AppVersion") << "" << "read" << "";
    }

    void read_versions()
    {
        QFETCH(QString, version);
        QFETCH(QString, outcome);
        QFETCH(QString, newer);
        // An empty version leaves the whole AppVersion element out; such a file is read like a
        // current one.
        const QString appVersion = version.isEmpty()
            ? QString()
            : QStringLiteral("    <AppVersion ver=\"%1\"/>\n").arg(version);
        const QString file = path(QStringLiteral("version.ondp"));
        // The coupler has a known model, 0x0702 or 1794, since a file with unknown models only
        // gives an empty result.
        writeAll(file, (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProjectInfo>\n") + appVersion
                        + QStringLiteral("    <CouplerNode ID=\"0x0702\" UserName=\"A\" IP=\"10.0.0.1\"/>\n</ProjectInfo>\n"))
                           .toUtf8());
        QString result;
        try {
            const auto read = this->read(file);
            result = read.size() == 1 ? QStringLiteral("read") : QStringLiteral("none");
        } catch (const Serializer::higher_version_exception &e) {
            result = QStringLiteral("newer");
            QCOMPARE(QString::fromStdString(e.version), newer);
        } catch (const Serializer::not_support_1_1_x_x_version_exception &) {
            result = QStringLiteral("legacy");
        }
        QCOMPARE(result, outcome);
    }

    void read_malformed_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("outcome");
        // Two outcomes are told apart. none is an empty result without an exception, for files
        // that are missing, not XML or without a known coupler; illegal value is the message of a
        // parser_exception, for XML whose ID or version attribute is missing or unreadable.
        QTest::newRow("missing file") << "does-not-exist.ondp" << "none";
        QTest::newRow("empty file") << "empty.ondp" << "none";
        QTest::newRow("not XML") << "not-xml.ondp" << "none";
        QTest::newRow("truncated XML") << "truncated.ondp" << "none";
        QTest::newRow("no coupler") << "no-coupler.ondp" << "none";
        QTest::newRow("unknown models only") << "unknown-models-only.ondp" << "none";
        QTest::newRow("coupler without ID") << "coupler-without-id.ondp" << "illegal value";
        QTest::newRow("coupler ID not a number") << "coupler-id-not-number.ondp" << "illegal value";
        // The prefix is case-sensitive: 0x is accepted, 0X is not.
        QTest::newRow("coupler ID with 0X") << "coupler-id-upper-case-prefix.ondp" << "illegal value";
        QTest::newRow("module without ID") << "module-without-id.ondp" << "illegal value";
        QTest::newRow("module ID not a number") << "module-id-not-number.ondp" << "illegal value";
        QTest::newRow("version unreadable") << "version-unreadable.ondp" << "illegal value";
        QTest::newRow("version attribute missing") << "version-attribute-missing.ondp" << "illegal value";
    }

    void read_malformed()
    {
        QFETCH(QString, file);
        QFETCH(QString, outcome);
        QString result;
        try {
            const auto read = this->read(kFixtures + QStringLiteral("/malformed/") + file);
            result = read.empty() ? QStringLiteral("none") : QStringLiteral("%1 couplers").arg(read.size());
        } catch (const remote_io_utils::parser_exception &e) {
            result = e.message;
        }
        QCOMPARE(result, outcome);
    }

    // A coupler or module name XML cannot hold: the writer refuses and leaves the previous
    // file; every other name comes back as written.
    void write_namesXmlCannotHold_data() { xml_names::addRows(); }

    void write_namesXmlCannotHold()
    {
        QFETCH(QString, name);
        QFETCH(bool, storable);
        QFETCH(QString, stored);
        QCOMPARE(remote_io_utils::is_xml_text(name), storable);
        QCOMPARE(remote_io_utils::to_xml_text(name), stored);
        QVERIFY(remote_io_utils::is_xml_text(stored));

        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("project.ondp"));
        // A complete file is in place first, so a refused write has something it must leave
        // unchanged.
        QVERIFY(Serializer(file).write(sampleProject()));
        for (const bool asModule : {false, true}) {
            // Read again in each pass, since the pass with the coupler name may have replaced the
            // file.
            const QByteArray previous = readAll(file);
            auto coupler = newCoupler(1794, asModule ? "Line" : name.toStdString(), "10.0.0.9");
            if (asModule)
                addModule(coupler, 0x0101, name);
            // A coupler keeps its name as UTF-8, which turns a lone surrogate into U+FFFD.
            const QString held = asModule ? name : QString::fromStdString(name.toStdString());
            const bool writable = remote_io_utils::is_xml_text(held);
            // The column speaks of the name as given. The two may differ only if the conversion to
            // UTF-8 changed it: a coupler name with a lone surrogate is held with U+FFFD, which
            // XML allows.
            QVERIFY(writable == storable || held != name);
            Serializer serializer(file);
            QCOMPARE(serializer.write({coupler}), writable);
            if (!writable) {
                QVERIFY(!serializer.errorString().isEmpty());
                QCOMPARE(readAll(file), previous);
                continue;
            }
            Serializer reader(file);
            reader.setCouplerList(couplers);
            const auto read = reader.read(modules);
            QCOMPARE(read.size(), size_t(1));
            if (asModule)
                QCOMPARE(read[0]->modules.back()->userName(), name);
            else
                QCOMPARE(QString::fromStdString(read[0]->name), held);
        }
    }

    void write_failsWhenTheFolderIsMissing()
    {
        // An ordinary file stands where the folder would have to be, so opening the path fails
        // whatever rights the user has.
        const QString blocker = path(QStringLiteral("a-file"));
        writeAll(blocker, "x");
        Serializer serializer(blocker + QStringLiteral("/project.ondp"));
        QVERIFY(!serializer.write(sampleProject()));
        QVERIFY(!serializer.errorString().isEmpty());
    }

    // The disk refuses the write half way (a file size limit): the save reports failure and
    // the previous file is left whole, with no temporary file beside it.
    void write_failureKeepsThePreviousFile()
    {
        // A folder of its own, so that the listing at the end shows just what this test left
        // behind.
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("project.ondp"));
        QVERIFY(Serializer(file).write(sampleProject()));
        const QByteArray previous = readAll(file);
        // Longer than the limit of 1024 bytes set below, so a file cut off at the limit cannot be
        // mistaken for the earlier one.
        QVERIFY(previous.size() > 1024);

        auto bigger = sampleProject();
        // The 4000-character name alone takes the new file past the limit.
        bigger.append(newCoupler(1794, std::string(4000, 'x'), "10.0.0.9"));

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Going over the file size limit raises SIGXFSZ, which ends the process by default. When
        // it is ignored the write fails with an error instead, and that is the case under test.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again afterwards.
        limited.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        Serializer serializer(file);
        const bool written = serializer.write(bigger);
        // Restored before the outcome is checked, because a failing QVERIFY or QCOMPARE returns at
        // once and would leave the limit in force for whatever the process writes later. The
        // result of write() is kept in a variable for that reason.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!written);
        QCOMPARE(readAll(file), previous);
        // Hidden files are listed too, so a temporary file with a leading dot would be found.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project.ondp"});
    }
};

QTEST_GUILESS_MAIN(TestSerializer)
#include "tst_serializer.moc"
