/*
 * Tests the tag export from end to end: couplers built in memory are written as CSV files into a
 * temporary folder, and the files and message boxes are compared with the expected ones. Data
 * flows from the catalogs loaded in initTestCase through makeCoupler into TagFileExporter, either
 * directly or by way of ExportTagDlg. Message boxes open while an export is running, so a test
 * must create a ModalAnswerer and queue its replies before starting the export, and look at the
 * recorded boxes afterwards. Full stations are compared line by line with files under expected/;
 * the other tests cover names, replies and failures.
 */
#include "model/CouplerList.h"
#include "export/ExportTagDlg.h"
#include "model/KSTXmlParser.h"
#include "tests/support/ModalAnswerer.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "export/TagCsvWriter.h"
#include "export/TagFileExporter.h"
#include "export/export_files.h"
#include "model/readCsvFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Couplers = std::vector<NetworkAdapter::network_adapter_t>;
using ModuleSpec = std::pair<qint32, QString>;  // product code, user name

QString fixture(const QString &name)
{
    return QStringLiteral(ONDRIX_TEST_DATA "/") + name;
}

// A file that cannot be opened gives an empty array, the same result as an empty file, so callers
// that expect text need no separate check that the file exists.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, so a failed open leaves only this helper: the
// test is marked as failed, but its next statements still run. The local QFile flushes and closes
// on return, so the content is on disk for the caller's next step.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// Qt Test runs initTestCase first and then the other private slots; a slot with a partner named
// with _data runs once per row of that table. The catalogs are shared by the tests, while each
// test that writes files has its own temporary folder, so no files carry over.
class TagExportTest : public QObject
{
    Q_OBJECT

    ModuleList::module_list_t modules;
    // Built from modules in initTestCase, so modules must be loaded first. makeCoupler looks up
    // the built-in terminals of a model here.
    CouplerList::coupler_list_t couplerCatalog;

    // A coupler as the add commands build it: the model's built-in terminals first.
    NetworkAdapter::network_adapter_t makeCoupler(const QString &name, const QString &ip, qint32 model,
                                                  const std::vector<ModuleSpec> &plugIns = {})
    {
        auto coupler = std::make_shared<NetworkAdapter>();
        coupler->name = name.toStdString();
        coupler->ip = ip.toStdString();
        coupler->modelCode = model;
        if (NetworkAdapter::isBuiltInModuleModel(model)) {
            // The catalog hands out the same module objects on every call, so each coupler gets
            // clones; without them two couplers of one model would share their terminals. The
            // model must be in couplerCatalog, because the result of find is dereferenced at once.
            for (const auto &builtIn : couplerCatalog->find(quint16(model))->builtInModules())
                coupler->modules.push_back(builtIn->clone());
        }
        for (const ModuleSpec &spec : plugIns) {
            // The order of the specs matters, since a module's position ends up in its tag names:
            // in namesStayInTheirField the first plug-in has the prefix 0# and the second 1#. The
            // product code must be known to the module catalog, as the new module is used straight
            // away.
            auto module = modules->createModule(spec.first);
            module->setUserName(spec.second);
            coupler->addModule(module);
        }
        return coupler;
    }

    // Every module family on the base model.
    NetworkAdapter::network_adapter_t baseModelCoupler()
    {
        // The coupler name, address and user names are repeated in the matching file under
        // expected/, and name and address also in the messages that the failure tests compare. A
        // change here needs the same change there.
        return makeCoupler("Base1", "192.168.1.10", NetworkAdapter::BaseModelCode,
                           {{0x0101, "DI_0"}, {0x0102, "DO_1"}, {0x0201, "AI_2"}, {0x0103, "DIO_3"},
                            {0x0301, "TR_4"}, {0x0401, "MO_5"}, {0x0203, "AIO_6"}, {0x0501, "NA_7"}});
    }

    // Two built-in terminals, then plug-in modules of every family.
    NetworkAdapter::network_adapter_t kestoRCoupler()
    {
        // The terminals come from the catalog through makeCoupler, so DO_A is the third module of
        // this coupler, not the first. The exported result is compared with the same expected file
        // in tagFilesMatchExpected and in the dialog test.
        return makeCoupler("St1", "10.0.0.5", NetworkAdapter::BuiltInIOModelCode,
                           {{0x0102, "DO_A"}, {0x0301, "TR_B"}, {0x0201, "AI_3"}, {0x0401, "MO_C"},
                            {0x0202, "AO_D"}, {0x0101, "DI_E"}});
    }

    static QString summary(const QStringList &names, const QString &folder)
    {
        // The count fills %1 first; the two-argument call then fills %2 and %3 in a single pass,
        // so a percent sign in a file name is not taken for a placeholder. Names A.csv and B.csv
        // in /tmp give "Successfully export 2 file(s) 'A.csv, B.csv' in the folder '/tmp'".
        return QStringLiteral("Successfully export %1 file(s) '%2' in the folder '%3'")
            .arg(names.size())
            .arg(names.join(", "), folder);
    }

    // The lines of a tag file; fails unless every line ends in CR LF and there is no BOM.
    static QStringList tagLines(const QString &path)
    {
        // Works on raw bytes, because reading in text mode could hide the line endings under test.
        // On a violation a single marker line is returned instead of the content, so the failed
        // comparison shows the reason.
        const QByteArray bytes = readAll(path);
        if (bytes.startsWith("\xEF\xBB\xBF") || !bytes.endsWith("\r\n"))
            return {QStringLiteral("<no BOM and CR LF at the end expected>")};
        // The last CR LF is cut off before splitting, otherwise the list would end in an empty
        // entry: "a\r\nb\r\n" becomes "a\r\nb" and then the two lines a and b.
        QStringList lines = QString::fromUtf8(bytes.left(bytes.size() - 2)).split(QStringLiteral("\r\n"));
        for (const QString &line : lines) {
            // Complete CR LF pairs are gone after the split, so a CR or LF still found here stood
            // alone in the file.
            if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
                return {QStringLiteral("<bare line break in: %1>").arg(line)};
        }
        return lines;
    }

    // Lines are compared before the totals, so a mismatch is reported with the first differing
    // text and not just with two numbers. The loop stops at the shorter list to stay in range; the
    // final size check catches extra or missing lines. A failed comparison leaves only this
    // helper, so a caller's loop goes on to its next file.
    static void compareLines(const QString &actualPath, const QString &expectedPath)
    {
        const QStringList actual = tagLines(actualPath);
        const QStringList expected = tagLines(expectedPath);
        for (int i = 0; i < std::min(actual.size(), expected.size()); ++i)
            QCOMPARE(actual.at(i), expected.at(i));
        QCOMPARE(actual.size(), expected.size());
    }

private slots:
    void initTestCase()
    {
        const QString dataType = fixture(QStringLiteral("Data Type/"));
        // Fills the process-wide address collection, which is passed in by pointer. The check
        // below stops the setup early if the XML gave no coupler parameters; when initTestCase
        // fails, Qt Test skips the test functions.
        KSTXmlParser(dataType + "Kesto.xml").parse(ModbusAddressCollection::instance());
        QVERIFY(!ModbusAddressCollection::instance()->couplerParameters.isEmpty());
        modules = std::make_shared<ModuleList>(dataType + "RemoteIOModules.csv");
        couplerCatalog = std::make_shared<CouplerList>(modules, dataType + "remote-io-coupler.csv");
        // Confirms that the model with built-in terminals can be found, which makeCoupler relies
        // on for kestoRCoupler.
        QVERIFY(couplerCatalog->find(NetworkAdapter::BuiltInIOModelCode));
    }

    void tagFilesMatchExpected()
    {
        QTemporaryDir folder;
        // Besides the two full stations: a Kesto-P with its terminals only, and a coupler
        // without modules, which has only its own parameters.
        const Couplers couplers{baseModelCoupler(), kestoRCoupler(),
                                makeCoupler("P1", "10.0.0.8", NetworkAdapter::HighSpeedModelCode),
                                makeCoupler("Empty", "10.0.0.9", NetworkAdapter::BaseModelCode)};
        const QStringList names{"Base1 (192.168.1.10).csv", "St1 (10.0.0.5).csv", "P1 (10.0.0.8).csv",
                                "Empty (10.0.0.9).csv"};

        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        // The returned names follow the order of the couplers passed in. One box for four files
        // shows that success is reported once at the end, not per file.
        QCOMPARE(TagFileExporter(folder.path(), nullptr).exportCouplers(couplers), names);
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Information);
        QCOMPARE(answer.boxes().at(0).text, summary(names, folder.path()));

        for (const QString &name : names)
            compareLines(folder.filePath(name), fixture("expected/" + name));
    }

    void tagTypeCodes_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("code");
        const std::pair<ModbusParameterAddress::DisplayType, int> table[] = {
            {ModbusParameterAddress::Text, 8},       {ModbusParameterAddress::Hex, 3},
            {ModbusParameterAddress::Dec, 3},        {ModbusParameterAddress::Short, 4},
            {ModbusParameterAddress::Bin, 3},        {ModbusParameterAddress::Group, 3},
            {ModbusParameterAddress::Float, 3},      {ModbusParameterAddress::FirmwareVersion, 1},
            {ModbusParameterAddress::Version, 1},    {ModbusParameterAddress::Menu, 3},
            {ModbusParameterAddress::ErrorCode, 0},  {ModbusParameterAddress::U8, 3},
            {ModbusParameterAddress::S8, 4},         {ModbusParameterAddress::U16, 3},
            {ModbusParameterAddress::S16, 4},        {ModbusParameterAddress::U32, 5},
            {ModbusParameterAddress::S32, 6},        {ModbusParameterAddress::MotionGroup, 0},
            {ModbusParameterAddress::Value, 3}};
        // Rows are named after the numeric value of the display type, so a failure under the name
        // of a number points to that enumerator. The extra row tests one past Value, which must
        // give 0, as ErrorCode and MotionGroup do.
        for (const auto &row : table)
            QTest::addRow("%d", int(row.first)) << int(row.first) << row.second;
        QTest::newRow("beyond Value") << int(ModbusParameterAddress::Value) + 1 << 0;
    }

    void tagTypeCodes()
    {
        QFETCH(int, display);
        QFETCH(int, code);
        QCOMPARE(TagCsvWriter::tagTypeCode(display), code);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("example") << "Line/1:A" << "Line_1_A (10.0.0.5).csv";
        // Each of the nine characters turns into one underscore, so the length of the name is
        // kept. Control characters, including DEL (0x7f), are treated the same way in the next
        // row, while spaces, # and non-ASCII letters stay unchanged.
        QTest::newRow("all nine") << "a\\b/c:d*e?f\"g<h>i|j" << "a_b_c_d_e_f_g_h_i_j (10.0.0.5).csv";
        QTest::newRow("control characters") << "tab\there\nnew\x7f" << "tab_here_new_ (10.0.0.5).csv";
        QTest::newRow("kept as written") << "Stație ü-1 #2" << "Stație ü-1 #2 (10.0.0.5).csv";
    }

    void fileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        const auto coupler = makeCoupler(name, "10.0.0.5", NetworkAdapter::BaseModelCode);
        // The computed name is checked on its own first, then through a real export, which proves
        // that the file system accepts the name and that the exporter uses it.
        QCOMPARE(TagFileExporter::fileName(*coupler), fileName);

        QTemporaryDir folder;
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        QCOMPARE(TagFileExporter(folder.path(), nullptr).exportCouplers({coupler}), QStringList{fileName});
        QVERIFY(QFile::exists(folder.filePath(fileName)));
    }

    // Names with quotes and line breaks still give one field and one line per tag.
    void namesStayInTheirField()
    {
        // A line break inside a name is written as one space, also when it is a CR LF pair:
        // "two\r\nlines" becomes "two lines", and the trailing LF after "AI" leaves a space before
        // the dot. Quotes are kept but doubled in the file.
        const auto coupler = makeCoupler("Q\"1", "10.0.0.7", NetworkAdapter::BaseModelCode,
                                         {{0x0102, "two\r\nlines"}, {0x0201, "\"AI\"\n"}});
        QTemporaryDir folder;
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        const QStringList written = TagFileExporter(folder.path(), nullptr).exportCouplers({coupler});
        QCOMPARE(written.size(), 1);
        const QString path = folder.filePath(written.at(0));

        const QStringList lines = tagLines(path);
        const QList<QStringList> rows = readCsvFile(path);
        // Reading the file back as CSV must give as many rows as there are physical lines, and
        // four fields in each; a line break or an undoubled quote left in a name would upset one
        // of these counts. The parsed first field has its single quote back.
        QCOMPARE(rows.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(rows.at(i).size(), 4);
        QCOMPARE(lines.first(), QStringLiteral("\"Q\"\"1.Host Name\", 4x, 1010, 8"));
        QCOMPARE(rows.first().first(), QStringLiteral("Q\"1.Host Name"));
        QVERIFY(lines.contains("\"0#Q\"\"1.two lines-0.Module ID\", 4x, 2000, 3"));
        QVERIFY(lines.contains("\"1#Q\"\"1.\"\"AI\"\" .Analog Input #0\", 3x, 0, 3"));
    }

    void existingFileQuestion_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<QStringList>("exported");
        // Only A exists beforehand. Yes replaces it and goes on to B, No skips A but still writes
        // B, and Cancel ends the whole export, so B is not written either.
        QTest::newRow("Yes") << int(QMessageBox::Yes) << QStringList{"A (1.1.1.1).csv", "B (1.1.1.2).csv"};
        QTest::newRow("No") << int(QMessageBox::No) << QStringList{"B (1.1.1.2).csv"};
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << QStringList{};
    }

    void existingFileQuestion()
    {
        QFETCH(int, reply);
        QFETCH(QStringList, exported);
        QTemporaryDir folder;
        const QString existing = folder.filePath("A (1.1.1.1).csv");
        writeFile(existing, "old content\r\n");
        const Couplers couplers{makeCoupler("A", "1.1.1.1", NetworkAdapter::BaseModelCode),
                                makeCoupler("B", "1.1.1.2", NetworkAdapter::BaseModelCode)};

        ModalAnswerer answer;
        // The first reply goes to the question about A and the second to the closing message,
        // which appears even after Cancel. B raises no question because its file does not exist
        // yet.
        answer.box(QMessageBox::StandardButton(reply));
        answer.box(QMessageBox::Ok);
        QCOMPARE(TagFileExporter(folder.path(), nullptr).exportCouplers(couplers), exported);
        QCOMPARE(answer.boxes().size(), 2);
        const ModalAnswerer::BoxRecord &question = answer.boxes().at(0);
        QCOMPARE(question.text, QStringLiteral("File '%1' exists? Do you want to replace it?").arg(existing));
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (exported.isEmpty()) {
            QCOMPARE(answer.boxes().at(1).icon, QMessageBox::Warning);
            QCOMPARE(answer.boxes().at(1).text, QStringLiteral("No files has been exported!"));
        } else {
            QCOMPARE(answer.boxes().at(1).text, summary(exported, folder.path()));
        }
        // Both checks compare two conditions: the old content must survive exactly when the reply
        // is not Yes, and B must exist exactly when it is not Cancel.
        QCOMPARE(readAll(existing) == "old content\r\n", reply != QMessageBox::Yes);
        QCOMPARE(QFile::exists(folder.filePath("B (1.1.1.2).csv")), reply != QMessageBox::Cancel);
    }

    // Two couplers with the same name and address: the second finds the first one's file.
    void sameDisplayNameAsksBeforeReplacing()
    {
        QTemporaryDir folder;
        const Couplers couplers{makeCoupler("Twin", "1.1.1.1", NetworkAdapter::BaseModelCode),
                                makeCoupler("Twin", "1.1.1.1", NetworkAdapter::BaseModelCode)};
        ModalAnswerer answer;
        // The first Twin is written without a question, and this No answers the one raised by the
        // second. The name is therefore returned once, for the file that was really written.
        answer.box(QMessageBox::No);
        answer.box(QMessageBox::Ok);
        QCOMPARE(TagFileExporter(folder.path(), nullptr).exportCouplers(couplers),
                 QStringList{"Twin (1.1.1.1).csv"});
        QVERIFY(answer.boxes().at(0).text.startsWith("File '"));
    }

    // A folder that cannot hold files: each coupler is reported and nothing counts as exported.
    void unwritableFolder()
    {
        QTemporaryDir parent;
        const QString folder = parent.filePath("not-a-folder");
        // A plain file takes the place of the folder, so creating anything below that path fails.
        // This does not depend on access rights, which may not stop a privileged user.
        writeFile(folder, "a plain file where the folder should be");
        const Couplers couplers{baseModelCoupler(), kestoRCoupler()};

        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        answer.box(QMessageBox::Ok);
        answer.box(QMessageBox::Ok);
        QVERIFY(TagFileExporter(folder, nullptr).exportCouplers(couplers).isEmpty());
        // One critical box for each of the two couplers plus the closing message: a failure does
        // not end the loop over the couplers.
        QCOMPARE(answer.boxes().size(), 3);
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Critical);
        QCOMPARE(answer.boxes().at(0).text,
                 QStringLiteral("Failed to write file 'Base1 (192.168.1.10).csv' in the folder '%1'").arg(folder));
        QCOMPARE(answer.boxes().at(1).text,
                 QStringLiteral("Failed to write file 'St1 (10.0.0.5).csv' in the folder '%1'").arg(folder));
        QCOMPARE(answer.boxes().at(2).text, QStringLiteral("No files has been exported!"));
    }

    // A file that fails after it was written (its name is taken by a folder): reported, no
    // partial or temporary file left, and the next coupler is still exported.
    void failedFileLeavesNothingBehind()
    {
        QTemporaryDir folder;
        const auto blocked = baseModelCoupler();
        // A directory with the exact name of the output file counts as existing, so the replace
        // question comes first, but a file cannot take its place.
        QVERIFY(QDir(folder.path()).mkdir(TagFileExporter::fileName(*blocked)));
        const auto good = makeCoupler("Good", "1.1.1.3", NetworkAdapter::BaseModelCode);

        ModalAnswerer answer;
        answer.box(QMessageBox::Yes);  // replace what is there
        answer.box(QMessageBox::Ok);
        answer.box(QMessageBox::Ok);
        QCOMPARE(TagFileExporter(folder.path(), nullptr).exportCouplers({blocked, good}),
                 QStringList{"Good (1.1.1.3).csv"});
        QCOMPARE(answer.boxes().size(), 3);
        QCOMPARE(answer.boxes().at(1).icon, QMessageBox::Critical);
        QVERIFY(answer.boxes().at(1).text.startsWith("Failed to write file 'Base1 (192.168.1.10).csv'"));
        // Hidden entries are listed too, so that a leftover temporary file with a dot name would
        // be noticed. The list comes back sorted by name, hence Base1 before Good.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"Base1 (192.168.1.10).csv", "Good (1.1.1.3).csv"}));
        QVERIFY(QFileInfo(folder.filePath("Base1 (192.168.1.10).csv")).isDir());
    }

    // A write that fails half-way replaces nothing: the old file stays whole.
    void failedWriteKeepsPreviousFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("tags.csv");
        writeFile(path, "previous\r\n");
        QString error;
        const bool written = remote_io_utils::write_export_file(path, [](QTextStream &stream) {
            stream << "first line\r\n";
            // Pushes the first line out of the stream's buffer before the error is set, so the
            // failure comes after data has been handed on, not before anything was written.
            stream.flush();
            stream.setStatus(QTextStream::WriteFailed);  // as a full disk reports it
        }, &error);
        QVERIFY(!written);
        QCOMPARE(readAll(path), QByteArray("previous\r\n"));
        // Only the old file may remain; the Hidden filter makes a forgotten temporary file show up
        // here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tags.csv"});
    }

    void dialogExportsCheckedCouplers()
    {
        QTemporaryDir folder;
        const Couplers couplers{baseModelCoupler(), kestoRCoupler()};
        ExportTagDlg dialog(couplers, folder.path(), false);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Export Tag Dialog"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // isVisible is false for every child of a dialog that is not shown, so the two checks
        // below mean something only after show.
        dialog.show();
        QVERIFY(!dialog.findChild<QCheckBox *>("pu_counter_mode_check")->isVisible());
        QVERIFY(!dialog.findChild<QCheckBox *>("input_assembly_check")->isVisible());

        auto *list = dialog.findChild<QListWidget *>("listWidget");
        QVERIFY(list);
        QCOMPARE(list->count(), 2);
        for (int row = 0; row < 2; ++row) {
            QListWidgetItem *item = list->item(row);
            QCOMPARE(item->text(), couplers[size_t(row)]->displayName());
            QCOMPARE(item->checkState(), Qt::Checked);
            // Role 256 is Qt::UserRole. The item must carry the shared pointer itself, so equality
            // here means the very same coupler object, not a copy with equal content.
            QCOMPARE(item->data(256).value<NetworkAdapter::network_adapter_t>(), couplers[size_t(row)]);
        }
        list->item(0)->setCheckState(Qt::Unchecked);

        // The answerer must exist before the click, because the export and its closing message run
        // inside mouseClick.
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        QTest::mouseClick(dialog.findChild<QPushButton *>("OKButton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).text, summary({"St1 (10.0.0.5).csv"}, folder.path()));
        QVERIFY(!QFile::exists(folder.filePath("Base1 (192.168.1.10).csv")));
        compareLines(folder.filePath("St1 (10.0.0.5).csv"), fixture("expected/St1 (10.0.0.5).csv"));
    }

    void dialogWithNothingChecked()
    {
        QTemporaryDir folder;
        ExportTagDlg dialog({baseModelCoupler()}, folder.path(), false);
        dialog.show();
        dialog.findChild<QListWidget *>("listWidget")->item(0)->setCheckState(Qt::Unchecked);
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        QTest::mouseClick(dialog.findChild<QPushButton *>("OKButton"), Qt::LeftButton);
        // OK closes the dialog as accepted even though nothing was exported; the user learns of it
        // only from the message.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).text, QStringLiteral("No files has been exported!"));
        QVERIFY(QDir(folder.path()).isEmpty());
    }

    void dialogCancelWritesNothing()
    {
        QTemporaryDir folder;
        ExportTagDlg dialog({baseModelCoupler()}, folder.path(), false);
        dialog.show();
        // No reply is queued, because Cancel must not open any box; the answerer is there to
        // record one if it does.
        ModalAnswerer answer;
        QTest::mouseClick(dialog.findChild<QPushButton *>("CancelButton"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(answer.boxes().isEmpty());
        QVERIFY(QDir(folder.path()).isEmpty());
    }
};

// QTEST_MAIN creates a full application object, which the dialog and message boxes need. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TagExportTest)
#include "tst_tag_export.moc"
