/*
 * Drives ExportTagDlg in EDS mode by clicking its widgets and checks the message boxes, the
 * requests a simulated coupler received, its registers and the written file. initTestCase() loads
 * the catalogues and starts the one station the tests share; init() then gives every test and data
 * row a new folder and zeroed registers. An export test builds a Dialog, selects a row, queues
 * answers in a ModalAnswerer and only then clicks Export, because the boxes open while that click
 * runs. Where an earlier click may have reached the station, the requests are cleared first, so
 * the recorded list belongs to the export alone.
 */
#include "export/AssemblySizeEnhancement.h"
#include "export/ExportTagDlg.h"
#include "model/CouplerList.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "tests/station/PrivateNetwork.h"
#include "tests/station/SimulatedCoupler.h"
#include "tests/support/ModalAnswerer.h"

#include "tests/export/eds_structure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using Couplers = std::vector<NetworkAdapter::network_adapter_t>;

// A file that cannot be opened reads as empty. eds_structure::check() gives eight problems for
// that, the missing CR LF and seven missing sections, so a missing export cannot pass as sound.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Box texts in the order recorded, so one comparison covers the wording, the number and the
// sequence of the boxes.
QStringList texts(const ModalAnswerer &answer)
{
    QStringList result;
    for (const ModalAnswerer::BoxRecord &box : answer.boxes())
        result << box.text;
    return result;
}

QStringList requestTexts(const SimulatedCoupler &station)
{
    QStringList result;
    for (const std::string &text : station.requestTexts())
        result << QString::fromStdString(text);
    return result;
}

// Compared in full with the dialog's texts, and used again in enhancement() to tell which icon a
// box must have.
const QString enableEnhancement = QStringLiteral("Enable EIP Assembly Size Enhancement for the Kesto.");
const QString disableEnhancement = QStringLiteral("Disable EIP assembly size enhancement?");
// Holds the name and address of the first coupler from couplers(); change them together.
const QString offlineWarning = QStringLiteral("Base(127.0.0.2): Is offline, device need use special commands to enable.");

} // namespace

// The export dialog in EDS mode against a simulated base-model coupler.
class EdsDialogTest : public QObject
{
    Q_OBJECT

    ModuleList::module_list_t modules;
    // Built from modules, so it is filled second in initTestCase().
    CouplerList::coupler_list_t catalog;
    // One station for all tests. Its address must equal that of the "Base" coupler, otherwise the
    // dialog talks to nobody.
    SimulatedCoupler station{"127.0.0.2"};
    // Replaced in init(); destroying the old object removes the previous directory with its files.
    std::unique_ptr<QTemporaryDir> folder;

    // Builds a coupler in memory. Needs both catalogues loaded and, for a model with built-in
    // modules, a catalogue entry, since the result of find() is used directly.
    NetworkAdapter::network_adapter_t makeCoupler(const char *name, const char *ip, qint32 model,
                                                  const QList<int> &plugIns = {})
    {
        auto coupler = std::make_shared<NetworkAdapter>();
        coupler->name = name;
        coupler->ip = ip;
        coupler->modelCode = model;
        if (NetworkAdapter::isBuiltInModuleModel(model)) {
            // Built-in modules go in first and plug-in modules after them. The coupler gets
            // clones, not the catalogue's own objects.
            for (const auto &builtIn : catalog->find(quint16(model))->builtInModules())
                coupler->modules.push_back(builtIn->clone());
        }
        for (int code : plugIns)
            coupler->modules.push_back(modules->createModule(code));
        return coupler;
    }

    // Each call makes new couplers, so nothing a dialog does to them carries over. The order
    // matters: the tests address Base as row 0 and R1 as row 1.
    Couplers couplers()
    {
        return {makeCoupler("Base", "127.0.0.2", NetworkAdapter::BaseModelCode, {340}),
                makeCoupler("R1", "127.0.0.3", NetworkAdapter::BuiltInIOModelCode)};
    }

    // Owns a shown dialog and holds plain pointers to its child widgets, which live only as long
    // as the dialog does.
    struct Dialog
    {
        Dialog(const Couplers &couplers, const QString &folder) : dialog(couplers, folder, true)
        {
            // The tests check isVisible(), which is false for the children of a dialog that was
            // never shown.
            dialog.show();
            // Widgets are found by object name; a renamed one gives a null pointer here and a
            // crash at its first use.
            list = dialog.findChild<QListWidget *>("listWidget");
            ok = dialog.findChild<QPushButton *>("OKButton");
            cancel = dialog.findChild<QPushButton *>("CancelButton");
            pu = dialog.findChild<QCheckBox *>("pu_counter_mode_check");
            enhancement = dialog.findChild<QCheckBox *>("input_assembly_check");
        }
        QCheckBox *select(int row) const
        {
            // The search starts at the row's own widget because the rows use the same object
            // names. The name "selet" must be spelled as in the dialog.
            return list->itemWidget(list->item(row))->findChild<QCheckBox *>("selet");
        }
        QComboBox *minRev(int row) const
        {
            return list->itemWidget(list->item(row))->findChild<QComboBox *>("min_rev_value");
        }
        ExportTagDlg dialog;
        QListWidget *list;
        QPushButton *ok;
        QPushButton *cancel;
        QCheckBox *pu;
        QCheckBox *enhancement;
    };

    // Reads the current folder, so it can be used only after init() has run. The count is fixed at
    // 1 because the dialog exports a single selection.
    QString summary(const QString &name) const
    {
        return QStringLiteral("Successfully export 1 file(s) '%1' in the folder '%2'").arg(name, folder->path());
    }

private slots:
    void initTestCase()
    {
        // Comes first, before the station starts listening.
        station::requirePrivateNetwork();
        const QString dataType = QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/");
        modules = std::make_shared<ModuleList>(dataType + "RemoteIOModules.csv");
        catalog = std::make_shared<CouplerList>(modules, dataType + "remote-io-coupler.csv");
        // A failure here makes Qt Test skip all test functions, so none of them runs without a
        // station.
        QVERIFY2(station.start(), station.errorString().c_str());
    }

    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        station.clearFaults();
        station.setRegister(AssemblySizeEnhancement::RegEnhancement, 0);
        station.setRegister(AssemblySizeEnhancement::RegCommand, 0);
        // Cleared last, so each test begins with an empty request list.
        station.clearRequests();
    }

    void formAndSelection()
    {
        Dialog d(couplers(), folder->path());
        QCOMPARE(d.ok->text(), QStringLiteral("Export"));
        QCOMPARE(d.cancel->text(), QStringLiteral("Exit"));
        QVERIFY(!d.ok->isEnabled());
        QVERIFY(d.pu->isVisible());
        QVERIFY(d.enhancement->isVisible());
        QVERIFY(!d.enhancement->isEnabled());
        QCOMPARE(d.list->count(), 2);
        QCOMPARE(d.select(0)->text(), QStringLiteral("Base (127.0.0.2)"));
        QVERIFY(!d.select(0)->isChecked());
        // The choices run from 1 to 9, so an index is one less than its revision: index 8 shows
        // "9".
        QCOMPARE(d.minRev(1)->count(), 9);
        QCOMPARE(d.minRev(1)->currentText(), QStringLiteral("1"));
        QCOMPARE(d.minRev(1)->itemText(8), QStringLiteral("9"));

        d.select(0)->click();
        QVERIFY(d.ok->isEnabled());
        QVERIFY(d.enhancement->isEnabled());
        // setChecked() does not emit clicked(), so this sets the box without the connection check
        // that enhancement() triggers with click(). The test ends by requiring that no connection
        // was made.
        d.enhancement->setChecked(true);
        // A Kesto-R: the second selection clears the first and the enhancement box.
        d.select(1)->click();
        QVERIFY(!d.select(0)->isChecked());
        QVERIFY(d.ok->isEnabled());
        QVERIFY(!d.enhancement->isEnabled());
        QVERIFY(!d.enhancement->isChecked());
        // Clicking the selected row again clears it, which leaves nothing to export.
        d.select(1)->click();
        QVERIFY(!d.ok->isEnabled());
        QVERIFY(!d.enhancement->isEnabled());
        QCOMPARE(station.connectionCount(), 0);
    }

    // Export of the base-model coupler: the file, then the device brought to the option.
    void enhancement_data()
    {
        QTest::addColumn<bool>("checked");
        // The enhancement register before the export; finalWord is the same register afterwards.
        QTest::addColumn<int>("deviceWord");
        QTest::addColumn<int>("refusedFunction"); // answered with an exception, 0: none
        QTest::addColumn<QList<int>>("answers"); // QMessageBox::StandardButton, in order
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<int>("finalWord");
        // The rows cross the wanted option with the state of the device. The export reads the
        // register first, asks only if the two differ, and after Yes writes the new word followed
        // by the apply command.
        const QString name = QStringLiteral("Base (127.0.0.2).eds");
        const QString read = QStringLiteral("fc3 1201 1");
        const QString apply = QStringLiteral("fc6 6000 1 [0x00aa]");
        const int on = AssemblySizeEnhancement::EnableWord;
        // "<summary>" is a placeholder: Qt Test calls this function before init() creates the
        // row's folder, so the real path is not known yet.
        QTest::newRow("on: enabled after Yes")
            << true << 0 << 0 << QList<int>{QMessageBox::Yes, QMessageBox::Ok}
            << QStringList{enableEnhancement, "<summary>"}
            << QStringList{read, "fc6 1201 1 [0x0001]", apply} << on;
        QTest::newRow("on: No leaves the device")
            << true << 0 << 0 << QList<int>{QMessageBox::No, QMessageBox::Ok}
            << QStringList{enableEnhancement, "<summary>"} << QStringList{read} << 0;
        // Device and option agree, so a box informs instead of asking and the read stays the only
        // request.
        QTest::newRow("on: already on")
            << true << on << 0 << QList<int>{QMessageBox::Ok, QMessageBox::Ok}
            << QStringList{"Base(127.0.0.2): Is already enable EIP assembly size enhancement.", "<summary>"}
            << QStringList{read} << on;
        QTest::newRow("off: disabled after Yes")
            << false << on << 0 << QList<int>{QMessageBox::Yes, QMessageBox::Ok}
            << QStringList{disableEnhancement, "<summary>"} << QStringList{read, "fc6 1201 1 [0x0000]", apply}
            << 0;
        QTest::newRow("off: No leaves the device")
            << false << on << 0 << QList<int>{QMessageBox::No, QMessageBox::Ok}
            << QStringList{disableEnhancement, "<summary>"} << QStringList{read} << on;
        // The quiet case: with the option off and the device off there is no box besides the
        // summary.
        QTest::newRow("off: already off") << false << 0 << 0 << QList<int>{QMessageBox::Ok}
                                          << QStringList{"<summary>"} << QStringList{read} << 0;
        // Refusing function 6 lets the read through and fails the write. The apply command must
        // then not follow, and the summary still appears because the file was exported.
        QTest::newRow("on: the write is refused")
            << true << 0 << 6 << QList<int>{QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Ok}
            << QStringList{enableEnhancement, "Enable EIP assembly size enhancement failed. Target: Base(127.0.0.2)",
                           "<summary>"}
            << QStringList{read, "fc6 1201 1 [0x0001]"} << 0;
        QTest::newRow("off: the write is refused")
            << false << on << 6 << QList<int>{QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Ok}
            << QStringList{disableEnhancement,
                           "Disable EIP assembly size enhancement failed. Target: Base(127.0.0.2)", "<summary>"}
            << QStringList{read, "fc6 1201 1 [0x0000]"} << on;
        // Refusing function 3 fails the read, so the dialog can neither ask nor write and shows
        // the offline text.
        QTest::newRow("on: the read is refused")
            << true << 0 << 3 << QList<int>{QMessageBox::Ok, QMessageBox::Ok}
            << QStringList{offlineWarning, "<summary>"} << QStringList{read} << 0;
        Q_UNUSED(name);
    }

    void enhancement()
    {
        QFETCH(bool, checked);
        QFETCH(int, deviceWord);
        QFETCH(int, refusedFunction);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, requests);
        QFETCH(int, finalWord);
        station.setRegister(AssemblySizeEnhancement::RegEnhancement, uint16_t(deviceWord));
        if (refusedFunction != 0)
            station.answerException(4, refusedFunction);
        Dialog d(couplers(), folder->path());
        d.select(0)->click();
        if (checked)
            d.enhancement->click(); // the connection check: online, no box
        // Holds for the row with the refused read too, so its offline box comes from the export
        // and not from this click.
        QCOMPARE(d.enhancement->isChecked(), checked);
        // Drops what the connection check may have sent; the expected requests cover the export
        // only.
        station.clearRequests();

        // Answers are queued before the click because click() does not return until the modal
        // boxes are closed.
        ModalAnswerer answer;
        for (int button : answers)
            answer.box(QMessageBox::StandardButton(button));
        d.ok->click();
        const QString name = QStringLiteral("Base (127.0.0.2).eds");
        // The folder exists now, so the placeholder can be replaced by the real text.
        boxes.replaceInStrings(QStringLiteral("<summary>"), summary(name));
        QCOMPARE(texts(answer), boxes);
        QCOMPARE(answer.unexpected(), 0);
        // Questions ask Yes or No; failures and the offline text warn; the rest inform.
        for (const ModalAnswerer::BoxRecord &box : answer.boxes()) {
            const bool question = box.text == enableEnhancement || box.text == disableEnhancement;
            const bool warning = box.text == offlineWarning || box.text.contains(QLatin1String(" failed. Target: "));
            QCOMPARE(box.icon, question  ? QMessageBox::Question
                               : warning ? QMessageBox::Warning
                                         : QMessageBox::Information);
            if (question)
                QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
        }
        QCOMPARE(requestTexts(station), requests);
        // Reads the station itself, so a refused write must leave the old word in place.
        QCOMPARE(int(station.registerValue(AssemblySizeEnhancement::RegEnhancement)), finalWord);
        QCOMPARE(station.openConnectionCount() <= 1, true);

        const QByteArray file = readAll(QDir(folder->path()).filePath(name));
        // The file must be sound in every row, whatever the user answered or the device refused.
        QCOMPARE(eds_structure::check(file), QStringList());
        QCOMPARE(file.contains("\"Error Code\""), false); // the LM-101 gives an input member
        QCOMPARE(file.contains("\"reserved\""), checked);  // and no output member
        QVERIFY(d.dialog.isVisible()); // EDS mode stays open after an export
    }

    void offline()
    {
        // Set before the dialog exists, so the connection check and the export both meet a refused
        // connection.
        station.refuseConnections(true);
        Dialog d(couplers(), folder->path());
        d.select(0)->click();
        {
            // The inner scope ends this answerer before the next one starts, so each records only
            // the boxes of its own click.
            ModalAnswerer answer;
            answer.box(QMessageBox::Ok);
            d.enhancement->click();
            QCOMPARE(texts(answer), QStringList{offlineWarning});
            QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Warning);
        }
        // A failed connection check must not lock the dialog: export and exit stay available.
        QVERIFY(d.ok->isEnabled());
        QVERIFY(d.cancel->isEnabled());
        // Index 6 is revision 7, which the file must show below as MinRev = 7.
        d.minRev(0)->setCurrentIndex(6);

        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        answer.box(QMessageBox::Ok);
        d.ok->click();
        const QString name = QStringLiteral("Base (127.0.0.2).eds");
        // The warning does not stop the export; the summary follows it and the file is complete.
        QCOMPARE(texts(answer), (QStringList{offlineWarning, summary(name)}));
        const QByteArray file = readAll(QDir(folder->path()).filePath(name));
        QVERIFY(file.contains("\t\tMinRev = 7;\r\n"));
        QCOMPARE(eds_structure::check(file), QStringList());
        station.refuseConnections(false);
    }

    void kestoRHasNoDeviceAccess()
    {
        Dialog d(couplers(), folder->path());
        d.pu->setChecked(true);
        d.select(1)->click();
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        d.ok->click();
        // A single box, the summary: for this model no enhancement question is asked and no
        // connection is opened.
        QCOMPARE(texts(answer), QStringList{summary("R1 (127.0.0.3).eds")});
        QCOMPARE(station.connectionCount(), 0);
        const QByteArray file = readAll(QDir(folder->path()).filePath("R1 (127.0.0.3).eds"));
        QVERIFY(file.contains("ProdCode = 2675;"));
    }

    void existingFile_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("replaced");
        // Only Yes replaces the file; No and Cancel give the same result.
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("No") << int(QMessageBox::No) << false;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
    }

    void existingFile()
    {
        QFETCH(int, button);
        QFETCH(bool, replaced);
        const QString path = QDir(folder->path()).filePath("R1 (127.0.0.3).eds");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        // Closing writes out the buffered text, so the dialog finds a complete file on disk.
        old.close();
        Dialog d(couplers(), folder->path());
        d.select(1)->click();
        ModalAnswerer answer;
        answer.box(QMessageBox::StandardButton(button));
        // Answers the closing box, which appears in all three rows and differs only in its text.
        answer.box(QMessageBox::Ok);
        d.ok->click();
        QCOMPARE(texts(answer),
                 (QStringList{QStringLiteral("File '%1' exists? Do you want to replace it?").arg(path),
                              replaced ? summary("R1 (127.0.0.3).eds") : QStringLiteral("No files has been exported!")}));
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Warning);
        QCOMPARE(answer.boxes().at(0).buttons,
                 QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
        // The old content must survive exactly when the file was not replaced.
        QCOMPARE(readAll(path) == "old", !replaced);
    }

    void failedWriteEndsWithoutDeviceAccess()
    {
        // A folder that is never created, so opening the file for writing has to fail.
        const QString missing = QDir(folder->path()).filePath("gone");
        Dialog d(couplers(), missing);
        d.select(0)->click();
        d.enhancement->click();
        // The click above may have contacted the station, so the list is emptied to let the zero
        // below speak for the export.
        station.clearRequests();
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        d.ok->click();
        // One box only: after a failed write neither the enhancement question nor a summary may
        // appear.
        QCOMPARE(texts(answer), QStringList{QStringLiteral("Failed to write file 'Base (127.0.0.2).eds' in the folder '%1'")
                                                .arg(missing)});
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Critical);
        QCOMPARE(station.requestTexts().size(), 0u);
        // The dialog must not create the missing folder on its own.
        QVERIFY(!QFile::exists(missing));
    }

    void exitRejects()
    {
        Dialog d(couplers(), folder->path());
        d.cancel->click();
        QCOMPARE(d.dialog.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(EdsDialogTest)
#include "tst_eds_dialog.moc"
