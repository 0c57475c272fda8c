/*
 * Builds couplers in memory, has eds_writer turn them into EDS text, and checks that text against
 * fixture files, by a structural reading, or by looking for chosen lines and parameter numbers.
 * initTestCase has to load the module and coupler lists first, because makeCoupler creates its
 * modules from them. edsText joins coupler, writer and structural reading for the common case and
 * hands back a marker when the reading finds problems. Tests that need another icon, an unknown
 * model, a file on disk or the slot layout drive the writer themselves, with set_modules called
 * before the text or layout is asked for.
 */
#include "export/eds_params.h"
#include "export/eds_writer.h"
#include "model/CouplerList.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"

#include "tests/export/eds_structure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

QString fixture(const QString &name)
{
    // ONDRIX_TEST_DATA must expand to a string literal, since it is joined with "/eds/" at compile
    // time.
    return QStringLiteral(ONDRIX_TEST_DATA "/eds/") + name;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so callers have to check the content or size to
    // notice a missing fixture.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fixed creation time makes the text repeatable; without it no stored file could match line by
// line.
const QDateTime fixedTime(QDate(2026, 3, 4), QTime(5, 6, 7));

} // namespace

// The EDS file of one coupler: whole files against files authored from the format, and a
// strict reading of every file the writer makes.
class EdsExportTest : public QObject
{
    Q_OBJECT

    ModuleList::module_list_t modules;
    CouplerList::coupler_list_t couplers;
    // Holds the files the tests write and is removed together with the test object.
    QTemporaryDir folder;

    // A coupler as the add commands build it: the model's built-in terminals first.
    NetworkAdapter::network_adapter_t makeCoupler(qint32 model, const QList<int> &plugIns)
    {
        auto coupler = std::make_shared<NetworkAdapter>();
        coupler->name = "Station";
        coupler->ip = "10.0.0.5";
        coupler->modelCode = model;
        if (NetworkAdapter::isBuiltInModuleModel(model)) {
            // Clones keep the coupler from sharing module objects with the coupler list, which
            // serves the other tests too.
            for (const auto &builtIn : couplers->find(quint16(model))->builtInModules())
                coupler->modules.push_back(builtIn->clone());
        }
        // The list order is the slot order. Codes are passed on unchecked, which lets a test hand
        // in unknown ones such as 999.
        for (int code : plugIns)
            coupler->modules.push_back(modules->createModule(code));
        return coupler;
    }

    // The file's text; every file goes through the strict reading as well.
    QByteArray edsText(qint32 model, const QList<int> &plugIns, bool puCounterMode = false,
                       bool enhancement = false, int minRev = 1)
    {
        eds_writer writer;
        writer.set_icon_file(fixture("KST.ico"));
        writer.set_options(quint16(model), puCounterMode, enhancement, quint16(minRev));
        writer.set_modules(makeCoupler(model, plugIns));
        const QByteArray text = writer.eds_text(fixedTime);
        // The problems are printed as a warning because QVERIFY returns without a value and so
        // cannot be used in a function that returns text.
        const QStringList problems = eds_structure::check(text);
        if (!problems.isEmpty())
            qWarning("%s", qPrintable(problems.join('\n')));
        return problems.isEmpty() ? text : QByteArray("<broken file>");
    }

private slots:
    void initTestCase()
    {
        const QString dataType = QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/");
        modules = std::make_shared<ModuleList>(dataType + "RemoteIOModules.csv");
        // The coupler list is built on the module list, so the order of these two loads matters.
        couplers = std::make_shared<CouplerList>(modules, dataType + "remote-io-coupler.csv");
        // Proves that the coupler file was really read. When a check fails here, Qt Test does not
        // run the test functions, so none of them works on empty lists.
        QVERIFY(couplers->find(NetworkAdapter::HighSpeedModelCode));
        QVERIFY(folder.isValid());
    }

    void wholeFile_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("plugIns");
        QTest::addColumn<bool>("puCounterMode");
        QTest::addColumn<bool>("enhancement");
        QTest::addColumn<int>("minRev");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Kesto, LM-101 and LM-201, MinRev 3")
            << 1794 << QList<int>{eds::LM101, eds::LM201} << false << false << 3 << "kesto_digital_analog.eds";
        QTest::newRow("Kesto-R without plug-ins") << 2675 << QList<int>{} << false << false << 1
                                                  << "kesto_r_terminals.eds";
        // The one row in counter mode. Its two axes sit in slots 1 and 3 with another module
        // between them, so the numbering is also checked for axes that are not neighbours.
        QTest::newRow("Kesto-P, two axes in counter mode, MinRev 9")
            << 2673 << QList<int>{eds::LM301, eds::LM102, eds::LM301} << true << false << 9 << "kesto_p_motion.eds";
        QTest::newRow("Kesto, enhancement, no modules") << 1794 << QList<int>{} << false << true << 1
                                                        << "kesto_enhancement.eds";
        // Differs from the row before it in the enhancement flag alone, so the two fixtures
        // together show what that flag changes.
        QTest::newRow("Kesto, no modules") << 1794 << QList<int>{} << false << false << 1 << "kesto_empty.eds";
    }

    void wholeFile()
    {
        QFETCH(int, model);
        QFETCH(QList<int>, plugIns);
        QFETCH(bool, puCounterMode);
        QFETCH(bool, enhancement);
        QFETCH(int, minRev);
        QFETCH(QString, expected);
        // Splitting at the line feed leaves the carriage return on each line, so a wrong line
        // ending counts as a difference too.
        const QList<QByteArray> actualLines = edsText(model, plugIns, puCounterMode, enhancement, minRev).split('\n');
        const QList<QByteArray> expectedLines = readAll(fixture(expected)).split('\n');
        QVERIFY(expectedLines.size() > 50);
        // Stops at the first differing line, counted from 1, and covers just the common length;
        // the size comparison after the loop catches missing or surplus lines at the end.
        for (int i = 0; i < std::min(actualLines.size(), expectedLines.size()); ++i) {
            if (actualLines.at(i) != expectedLines.at(i))
                QFAIL(qPrintable(QStringLiteral("line %1: %2 instead of %3")
                                     .arg(i + 1)
                                     .arg(QString::fromLatin1(actualLines.at(i)), QString::fromLatin1(expectedLines.at(i)))));
        }
        QCOMPARE(actualLines.size(), expectedLines.size());
    }

    // Couplers the whole-file table does not hold: each must read strictly, with the
    // parameter numbers given.
    void structure_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QList<int>>("plugIns");
        QTest::addColumn<bool>("puCounterMode");
        QTest::addColumn<QList<int>>("present");
        QTest::addColumn<QList<int>>("absent");
        // Each end of a block is pinned from both sides: 379 present with 380 absent, and 643
        // present with 644 absent.
        QTest::newRow("five LM-204: fault and idle values 600-643")
            << 1794 << QList<int>{eds::LM204, eds::LM204, eds::LM204, eds::LM204, eds::LM204} << false
            << QList<int>{300, 379, 600, 601, 602, 621, 622, 623, 643} << QList<int>{380, 644};
        QTest::newRow("temperature module and LM-202")
            << 1794 << QList<int>{eds::LM203, eds::LM202} << false << QList<int>{300, 322, 323, 347, 100, 107, 200, 201}
            << QList<int>{348, 600, 700};
        // Five axes, yet no block at 5000. With 1128 present and 1129 absent, the first block ends
        // after 129 numbers.
        QTest::newRow("five axes in motion mode: blocks 1000-4128 only")
            << 1794 << QList<int>{eds::LM301, eds::LM301, eds::LM301, eds::LM301, eds::LM301} << false
            << QList<int>{1000, 1128, 2000, 4128, 159, 249} << QList<int>{1129, 5000, 160, 250};
        // Numbers up to 1038 are taken by lower bands here, so the last band runs from 1039 to
        // 1167: 129 numbers, as many as 1000 to 1128 in the row above.
        QTest::newRow("Kesto-P, 13 LM-101 and an axis: the bands stay apart")
            << 2673
            << QList<int>{eds::LM101, eds::LM101, eds::LM101, eds::LM101, eds::LM101, eds::LM101, eds::LM101,
                          eds::LM101, eds::LM101, eds::LM101, eds::LM101, eds::LM101, eds::LM101, eds::LM301}
            << false << QList<int>{700, 943, 944, 966, 967, 1038, 1039, 1167} << QList<int>{1168, 2000};
        QTest::newRow("digital outputs only, every output kind")
            << 1794 << QList<int>{eds::LM104, eds::LM105, eds::LM106, eds::LM103} << false
            << QList<int>{100, 200, 203, 700, 711, 712, 719} << QList<int>{101, 204, 720};
        // Read from a file past the module limit: a filter attribute is one byte.
        QTest::newRow("17 LM-101: filters for points 0-255 only")
            << 1794 << QList<int>(17, eds::LM101) << false << QList<int>{100, 116, 700, 955} << QList<int>{117, 956};
        // Parameter 5 must still be there, which shows that the rest of the file is written
        // although neither code is known.
        QTest::newRow("unknown product code contributes nothing") << 1794 << QList<int>{999, 0xFFFF} << false
                                                                   << QList<int>{5} << QList<int>{100, 200, 700};
    }

    void structure()
    {
        QFETCH(int, model);
        QFETCH(QList<int>, plugIns);
        QFETCH(bool, puCounterMode);
        QFETCH(QList<int>, present);
        QFETCH(QList<int>, absent);
        const QByteArray text = edsText(model, plugIns, puCounterMode);
        // Without this check the marker text would pass for the absent numbers, as it holds no
        // parameters.
        QVERIFY(text != "<broken file>");
        const QList<int> numbers = eds_structure::paramNumbers(text);
        // A set drops repeats, so equal sizes prove that no parameter number is used twice.
        QCOMPARE(QSet<int>(numbers.cbegin(), numbers.cend()).size(), numbers.size());
        for (int number : present)
            QVERIFY2(numbers.contains(number), qPrintable(QString::number(number)));
        for (int number : absent)
            QVERIFY2(!numbers.contains(number), qPrintable(QString::number(number)));
    }

    void fiveLm204FaultActionsCoverTwoSets()
    {
        const QByteArray text = edsText(1794, {eds::LM204, eds::LM204, eds::LM204, eds::LM204, eds::LM204});
        // Five modules give channels 0 to 19, which need a second set of sixteen. Its label names
        // the full range 16-31 although the channels end at 19.
        QVERIFY(text.contains("\" Analog Output CH#0-15 Fault Action \""));
        QVERIFY(text.contains("\" Analog Output CH#16-31 Run to Idle Action \""));
        // The last byte is the channel number plus one, in hex: channel 19 gives 20, or 14. A 15
        // would belong to channel 20, which must not appear.
        QVERIFY(text.contains("6,\"20 71 24 0a 30 14\""));  // run-to-idle value of channel 19
        QVERIFY(!text.contains("30 15\""));
    }

    // The profile's ohm sign cannot go into an ASCII file: it is spelled out.
    void ohmSignIsSpelledOut()
    {
        const QByteArray text = edsText(1794, {eds::LM203});
        QVERIFY(text.contains("27,\" 0-500Ohm\","));
        QVERIFY(text.contains("28,\" 0-5KOhm\","));
        QVERIFY(text.contains("\"slot 1 LM_203 4 CJC Setting \""));
    }

    void fullRangeNumbers()
    {
        const QByteArray text = edsText(2675, {});
        // 4294967295 exceeds a signed 32-bit number and would come out as -1 if it were formatted
        // as one.
        QVERIFY(text.contains("0,4294967295,4294967295,"));
        QVERIFY(text.contains("-2147483648,2147483647,-2147483648,"));
    }

    void unknownModelLeavesIdentityOut()
    {
        eds_writer writer;
        writer.set_icon_file(fixture("KST.ico"));
        writer.set_options(1234, 0, 1, 1);
        writer.set_modules(makeCoupler(1234, {}));
        const QByteArray text = writer.eds_text(fixedTime);
        // Two complaints are the expected result here, so edsText cannot be used: it would return
        // its marker.
        QCOMPARE(eds_structure::check(text), QStringList{QStringLiteral("[Device] lacks ProdCode")}
                                                 << QStringLiteral("[Device] lacks ProdName"));
        QVERIFY(!text.contains("DescText"));
        QVERIFY(text.contains("\"Reserve2\""));   // treated as the base model
        QVERIFY(text.contains("\"Error Code\""));
    }

    void shippedIconIsCarried()
    {
        eds_writer writer; // the icon of the "Data Type" folder beside the program
        writer.set_icon_file(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/KST.ico"));
        writer.set_options(1794, 0, 0, 1);
        writer.set_modules(makeCoupler(1794, {}));
        const QByteArray text = writer.eds_text(fixedTime);
        QVERIFY(eds_structure::check(text).isEmpty());
        const int start = text.indexOf("IconContents =\r\n");
        const int end = text.indexOf("\";\r\n", start);
        // The cut starts at the "IconContents" line, which mid(1) drops, and ends before the
        // closing quote of the last data line.
        const QList<QByteArray> lines = text.mid(start, end - start).split('\n').mid(1);
        QCOMPARE(lines.size(), 81);
        // Sixty base64 characters carry 45 bytes of the icon. The line still ends in a carriage
        // return, as the text was split at the line feed.
        QCOMPARE(lines.first(), QByteArray("\t\t\t\"") + readAll(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/KST.ico")).toBase64().left(60) + "\"\r");
    }

    void missingIconFileLeavesContentsOut()
    {
        eds_writer writer;
        // The file is never created. The Icon entry checked below still names KST.ico, so that
        // name does not come from this path.
        writer.set_icon_file(folder.filePath("none.ico"));
        writer.set_options(1794, 0, 0, 1);
        writer.set_modules(makeCoupler(1794, {}));
        const QByteArray text = writer.eds_text(fixedTime);
        QVERIFY(eds_structure::check(text).isEmpty());
        QVERIFY(text.contains("Icon = \"KST.ico\";"));
        QVERIFY(!text.contains("IconContents"));
    }

    void writeEdsReplacesWholeOrFails()
    {
        eds_writer writer;
        writer.set_icon_file(fixture("KST.ico"));
        writer.set_options(2673, 0, 0, 7);
        writer.set_modules(makeCoupler(2673, {eds::LM301}));
        const QString path = folder.filePath("P.eds");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // A large old file, so that writing over it without truncation would be likely to leave
        // x's behind the new text.
        old.write(QByteArray(200000, 'x'));
        old.close();
        QVERIFY(writer.write_eds(path));
        const QByteArray written = readAll(path);
        QCOMPARE(eds_structure::check(written), QStringList());
        QVERIFY(written.contains("\t\tMinRev = 7;\r\n"));
        // write_eds takes no time from the caller and stamps the current date, unlike the fixed
        // time used with eds_text.
        QVERIFY(written.contains(QDate::currentDate().toString("MM-dd-yyyy").toLatin1()));

        QString error;
        // The "missing" folder does not exist. The call must fail, explain itself through the
        // error text and not create the file.
        QVERIFY(!writer.write_eds(folder.filePath("missing/P.eds"), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(folder.filePath("missing/P.eds")));
    }

    void builtInTerminalsAreNotSlots()
    {
        eds_writer writer;
        // No options are set, so the writer has to tell built-in terminals from plug-ins by the
        // modules alone.
        writer.set_modules(makeCoupler(2675, {eds::LM201}));
        QCOMPARE(writer.layout().modules, std::vector<qint32>{eds::LM201});
        auto many = makeCoupler(1794, {});
        for (int i = 0; i < 40; ++i)
            many->modules.push_back(modules->createModule(eds::LM101));
        writer.set_modules(many);
        // Forty modules are more than a layout holds: the surplus is cut off rather than refused.
        QCOMPARE(int(writer.layout().modules.size()), eds_writer::MaxModules);
    }
};

QTEST_GUILESS_MAIN(EdsExportTest)
#include "tst_eds_export.moc"
