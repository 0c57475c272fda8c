/*
 * Drives the main window's device commands against a simulated station and checks what they leave
 * behind: log lines, message boxes, station registers, project values and the modified flag. Most
 * tests build a Bench, set values, start the station unless the case needs an unreachable one,
 * pick a tab and a row, queue the answers to modal windows and only then trigger the action. The
 * answers have to be queued first because the windows open while the trigger is still running. The
 * tests on the catalog and the Modbus tool build the window directly and swap the program folder
 * for a temporary one, which they put back before their checks.
 */
#include "comm/dialogs/CompareOfflineDlg.h"
#include "ui/DeviceCommands.h"
#include "ui/DeviceTreeWidget.h"
#include "export/ExportTagDlg.h"
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/ParameterTreeWidgetItem.h"
#include "ui/ProjectSession.h"
#include "ui/StationMonitor.h"
#include "ui/TavrelOndrix.h"

#include "tests/ui/device_fixture.h"
#include "tests/ui/window_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace device_fixture;

namespace {

// The coupler's name followed by its IP address in brackets. Log lines use this form for the
// target, and the tag export uses it as the file name.
const QString station_name = QStringLiteral("Station (127.0.0.2)");

// Builds the complete text of a failed connection. The same string is expected in the log and in
// the message box, so comparing it whole also checks that the right target is named.
QString connection_failure(const QString &target)
{
    return QStringLiteral("Failed to connect to network coupler. Please check field of IP is correct. Target: %1.")
        .arg(target);
}

} // namespace

// The window's test friend: the commands are driven through the window's actions.
class TestTavrelOndrix : public QObject
{
    Q_OBJECT

    struct Bench : window_fixture::StationWindow
    {
        // With the defaults, child 0 (M0) is the analog module and child 1 (M1) the digital one.
        // This model puts no built-in modules ahead of them, so the analog module sits in slot 0
        // and its words are found with analogRegister(0, ...).
        explicit Bench(qint32 model = NetworkAdapter::BaseModelCode,
                       std::initializer_list<qint32> codes = {AI4, DI16})
            : StationWindow(model, codes)
        {
        }
        // Construction alone does not make the station reachable. A test that leaves this call out
        // runs its command against a coupler that cannot be connected to.
        bool start() { return station.start(); }
        bool modified() const { return window.session->isModified(); }
        // Called after the preparation, so that modified() then reports only what the command
        // under test has changed.
        void resetModified() { window.session->setModified(false); }
    };

private Q_SLOTS:
    void initTestCase() { setUpProgram(); }

    // One row for each path through the command. A child of -1 selects the coupler itself, and 0
    // or above selects the module at that position.
    void download_data()
    {
        QTest::addColumn<int>("child");     // -1: the coupler row
        QTest::addColumn<int>("errorCode"); // the coupler's
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("coupler") << -1 << 0
                                 << QStringList{"Download parameters is completed. Target: " + station_name};
        // The error code is a set of bits, and each set bit adds its own message. Code 3 is bit 0
        // plus bit 1, so two messages appear, joined by " | ". The error line is only a report:
        // the download still completes.
        QTest::newRow("coupler with error")
            << -1 << 3
            << QStringList{"Target: " + station_name
                               + " has error. Error code: 3. Error message: Module configuration changed | Module bus communication error",
                           "Download parameters is completed. Target: " + station_name};
        // The coupler holds the same code 3 here, yet no error line is expected, because a
        // download to a module does not read the coupler's code.
        QTest::newRow("module") << 0 << 3 << QStringList{"Download parameters is completed. Target: M0"};
    }

    // A download writes only the parameters of the selected row. The test gives the coupler and
    // the first module a value each and checks that one arrives while the other register stays as
    // it was.
    void download()
    {
        QFETCH(int, child);
        QFETCH(int, errorCode);
        QFETCH(QStringList, expected);
        Bench bench;
        bench.station.setRegister(RegCouplerError, uint16_t(errorCode));
        // Both project values differ from 0, which the untouched registers hold. A register that
        // still reads 0 after the command was therefore not written.
        bench.adapter->couplerParameterValues.value("LifeGuardTime")->setWord(0, 1234);
        bench.adapter->modules[0]->projectValues().value("ConversionTime")->setWord(0, 3);
        QVERIFY2(bench.start(), bench.station.errorString().c_str());
        bench.showTab(DeviceCommands::ParameterTab);
        bench.select(child);

        // Nothing is queued here, so any message box or dialog that opens counts as unexpected and
        // fails the check below.
        ModalAnswerer answer;
        bench.ui->actionDownload->trigger();

        QCOMPARE(bench.log(), expected);
        QCOMPARE(answer.unexpected(), 0);
        // The coupler's code is read, on a connection of its own, only for a coupler row.
        QCOMPARE(requested(bench.station, "fc3 2010 1"), child < 0);
        // Each branch checks a pair: the register of the selected target has the project value,
        // and the register of the other target is still 0.
        if (child < 0) {
            QCOMPARE(bench.station.registerValue(RegLifeGuardTime), uint16_t(1234));
            QCOMPARE(bench.station.registerValue(analogRegister(0, ConversionTimeAddress)), uint16_t(0));
        } else {
            QCOMPARE(bench.station.registerValue(analogRegister(0, ConversionTimeAddress)), uint16_t(3));
            QCOMPARE(bench.station.registerValue(RegLifeGuardTime), uint16_t(0));
        }
        // The view shows what the station now holds.
        QTreeWidgetItem *row = parameterRow(bench.ui->parameter_treeWidget,
                                             child < 0 ? "LifeGuardTime" : "ModuleProductCode");
        QVERIFY(row);
        // Column 2 holds the value read from the station and column 3 the project's value. Text in
        // column 2 shows that the view was read again after the download.
        QVERIFY(!row->text(2).isEmpty());
    }

    // When the connection cannot be made, the command stops at its first step. The same text goes
    // to the log and to one critical box, and no "is failed" line follows.
    void download_unreachable_reportsOnceAndEnds()
    {
        Bench bench;  // the station is not started
        bench.showTab(DeviceCommands::ParameterTab);
        bench.select();
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        bench.ui->actionDownload->trigger();

        QCOMPARE(bench.log(), QStringList{connection_failure(station_name)});
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Critical);
        QCOMPARE(answer.boxes().at(0).text, connection_failure(station_name));
    }

    // The project has an analog and a digital module, while the station reports a single module of
    // another kind. The command tells the user, opens the comparison dialog, ends as failed and
    // must not have written anything by then.
    void download_differentModules_failsAfterTheCheck()
    {
        Bench bench;
        bench.station.setModules({TI4});
        QVERIFY(bench.start());
        bench.showTab(DeviceCommands::ParameterTab);
        bench.select();
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);  // the difference
        answer.box(QMessageBox::Ok);  // the comparison's outcome
        QString opened;
        // Records the class name before closing, because the dialog may be gone once the command
        // returns. The command is still running while the dialog is open, so without close() the
        // trigger below would not come back.
        answer.dialog([&opened](QWidget *dialog) {
            opened = dialog->metaObject()->className();
            dialog->close();
        });
        bench.ui->actionDownload->trigger();

        // All three queued answers were used, so both boxes and the dialog did appear.
        QCOMPARE(answer.pending(), 0);
        QCOMPARE(opened, QStringLiteral("CompareOfflineDlg"));
        QCOMPARE(bench.log().last(), "Download parameters is failed. Target: " + station_name);
        QCOMPARE(bench.station.registerValue(RegLifeGuardTime), uint16_t(0));
        // Function 3 is the Modbus read of holding registers. Checking each request covers writes
        // to any register, not just the one compared above.
        for (const auto &request : bench.station.requests())
            QVERIFY2(request.function == 3, request.text().c_str());
    }

    // Unlike the plain download, this command ignores which row is selected: the coupler's 77 and
    // the module's 2 both have to arrive from one trigger.
    void downloadAll()
    {
        Bench bench;
        bench.adapter->couplerParameterValues.value("LifeGuardTime")->setWord(0, 77);
        bench.adapter->modules[0]->projectValues().value("ConversionTime")->setWord(0, 2);
        QVERIFY(bench.start());
        bench.showTab(DeviceCommands::ParameterTab);
        bench.select(1);  // a module row: the whole coupler is written and named
        ModalAnswerer answer;
        bench.ui->actionDownload_All->trigger();

        QCOMPARE(bench.log(), QStringList{"Download parameters is completed. Target: " + station_name
                                          + " and it's modules"});
        QCOMPARE(bench.station.registerValue(RegLifeGuardTime), uint16_t(77));
        QCOMPARE(bench.station.registerValue(analogRegister(0, ConversionTimeAddress)), uint16_t(2));
        QCOMPARE(answer.unexpected(), 0);
    }

    // The two blocks differ in when the connection is lost, and so in the number of log lines.
    // Each block destroys its bench before the next one is built, so the second starts with an
    // empty log and can use the same station address.
    void downloadAll_failures()
    {
        {
            Bench bench;  // unreachable: the connection test reports and ends the command
            bench.showTab(DeviceCommands::ParameterTab);
            bench.select();
            ModalAnswerer answer;
            answer.box(QMessageBox::Ok);
            bench.ui->actionDownload_All->trigger();
            QCOMPARE(bench.log(), QStringList{connection_failure(station_name)});
            QCOMPARE(answer.boxes().size(), 1);
        }
        {
            Bench bench;  // lost in the middle: reported once by the transfer, then the failure line
            QVERIFY(bench.start());
            bench.showTab(DeviceCommands::ParameterTab);
            bench.select();
            // Set before the trigger, so that the connection test still passes and the loss falls
            // into the transfer. That is why a failure line follows here, while the block above
            // ends after the connection line alone.
            bench.station.dropAfter(4);
            ModalAnswerer answer;
            answer.box(QMessageBox::Ok);
            bench.ui->actionDownload_All->trigger();
            QCOMPARE(bench.log(), (QStringList{connection_failure(station_name),
                                               "Download parameters is failed. Target: " + station_name
                                                   + " and all it's modules"}));
            // There are two log lines but one box: the closing failure line is written to the log
            // only.
            QCOMPARE(answer.boxes().size(), 1);
        }
    }

    // The "changes" column decides what the station holds before the upload: 9, which differs from
    // the project's 1, or 1, which is the same.
    void upload_data()
    {
        QTest::addColumn<int>("child");
        QTest::addColumn<bool>("changes");
        QTest::newRow("coupler, new value") << -1 << true;
        QTest::newRow("coupler, same value") << -1 << false;
        QTest::newRow("module, new value") << 0 << true;
        QTest::newRow("module, same value") << 0 << false;
    }

    // The values read become the project's; the project counts as modified only when
    // that changed a value.
    void upload()
    {
        QFETCH(int, child);
        QFETCH(bool, changes);
        Bench bench;
        const auto coupler_value = bench.adapter->couplerParameterValues.value("LifeGuardTime");
        const auto module_value = bench.adapter->modules[0]->projectValues().value("ConversionTime");
        // Both project values start at 1. Reading 1 back therefore changes nothing, and reading 9
        // does, whichever row is selected.
        coupler_value->setWord(0, 1);
        module_value->setWord(0, 1);
        QVERIFY(bench.start());
        bench.showTab(DeviceCommands::ParameterTab);
        bench.select(child);
        // The station first holds the project as it stands.
        ModalAnswerer answer;
        bench.ui->actionDownload_All->trigger();
        const uint16_t station_value = changes ? 9 : 1;
        bench.station.setRegister(RegLifeGuardTime, station_value);
        bench.station.setRegister(analogRegister(0, ConversionTimeAddress), station_value);
        // The download above was only preparation. The flag is cleared and the log marked here, so
        // that the checks below see the upload's effects and its single line.
        bench.resetModified();
        bench.markLog();
        bench.ui->actionUpload->trigger();

        const QString target = child < 0 ? station_name : QStringLiteral("M0");
        QCOMPARE(bench.log(), QStringList{"Upload parameters is completed. Target: " + target});
        QCOMPARE(answer.unexpected(), 0);
        QCOMPARE(bench.modified(), changes);
        // Only the selected row's parameters are taken.
        QCOMPARE(coupler_value->word(0), child < 0 ? station_value : uint16_t(1));
        // The station holds the same value in both registers, so with 9 there a command that took
        // too much would show up: the value of the row not selected has to remain 1.
        QCOMPARE(module_value->word(0), child < 0 ? uint16_t(1) : station_value);
        if (child < 0) {
            QTreeWidgetItem *row = parameterRow(bench.ui->parameter_treeWidget, "LifeGuardTime");
            QVERIFY(row);
            // After an upload the station column and the project column agree, for example "9 ms"
            // in both. The unit is part of the displayed text, not of the stored word.
            QCOMPARE(row->text(2), QString::number(station_value) + " ms");
            QCOMPARE(row->text(3), QString::number(station_value) + " ms");
        }
    }

    // Shows how the selected row decides the way a failure is reported. A coupler row has a check
    // before the transfer, which ends the command. A module row goes straight to the transfer, so
    // a failure line is added.
    void upload_failures()
    {
        {
            Bench bench;  // coupler row, unreachable: the pre-check reports, no command line
            bench.showTab(DeviceCommands::ParameterTab);
            bench.select();
            ModalAnswerer answer;
            answer.box(QMessageBox::Ok);
            bench.ui->actionUpload->trigger();
            QCOMPARE(bench.log(), QStringList{connection_failure(station_name)});
        }
        {
            Bench bench;  // module row, unreachable: the transfer reports, then the failure line
            bench.showTab(DeviceCommands::ParameterTab);
            bench.select(0);
            ModalAnswerer answer;
            answer.box(QMessageBox::Ok);
            bench.ui->actionUpload->trigger();
            QCOMPARE(bench.log(), (QStringList{connection_failure(station_name),
                                               "Upload parameters is failed. Target: M0"}));
            // A transfer that fails must leave the project as it was, so the modified flag stays
            // clear.
            QVERIFY(!bench.modified());
        }
        {
            Bench bench;  // the I/O tab names its subject words
            bench.showTab(DeviceCommands::IoTab);
            bench.select(1);
            ModalAnswerer answer;
            // Two answers are queued because two commands are triggered below, the upload and the
            // single monitoring, and neither can reach the station.
            answer.box(QMessageBox::Ok);
            answer.box(QMessageBox::Ok);
            bench.ui->actionUpload->trigger();
            QCOMPARE(bench.log().last(), QStringLiteral("Upload output bit/value is failed. Target: M1"));
            bench.ui->actionMonitoring_Once->trigger();
            QCOMPARE(bench.log().last(), QStringLiteral("Monitor output bit is failed. Target: M1"));
        }
    }

    // Uploads the whole coupler while a module row is selected. The values of all modules are
    // read, but the view has to go on showing the selected module and its fresh words.
    void uploadAll_moduleSelected_showsThatModule()
    {
        // This model brings two built-in modules, which take children 0 and 1. The listed modules
        // follow, so DI16 is child 2 and AI4 is child 3, although their slots count from 0 without
        // the built-in ones.
        Bench bench(NetworkAdapter::BuiltInIOModelCode, {DI16, AI4});
        // The coupler and the analog module both report an error. The module's word 0x0100 is 256
        // in decimal, which is the number in the log. Only bit 8 is set in it, so the view must
        // mark child 8 of the error row and leave child 0 empty.
        bench.station.setRegister(RegCouplerError, 1);
        // The analog module is the second plug-in module: slot 1, child 3.
        bench.station.setRegister(analogRegister(1, 0), 0x0100);
        bench.station.setRegister(analogRegister(1, ConversionTimeAddress), 2);
        QVERIFY(bench.start());
        bench.showTab(DeviceCommands::ParameterTab);
        bench.select(3);
        bench.resetModified();
        ModalAnswerer answer;
        bench.ui->actionUpload_All->trigger();

        // The order matters in this comparison: the coupler's error comes first, then the
        // module's, and the completion line closes the command. Errors found on the way do not
        // turn it into a failure.
        QCOMPARE(bench.log(),
                 (QStringList{"Target: " + station_name + " has error. Error code: 1. Error message: Module configuration changed",
                              "Target: M3 has error. Error code: 256. Error message: Channel 0 wire break",
                              "Upload parameteres is completed. Target: " + station_name + " and it's modules"}));
        QCOMPARE(bench.adapter->modules[3]->projectValues().value("ConversionTime")->word(0), uint16_t(2));
        QVERIFY(bench.modified());
        // The view shows the selected module's words: its error code is the one just set.
        QTreeWidgetItem *row = parameterRow(bench.ui->parameter_treeWidget, "ANErrorCode");
        QVERIFY(row);
        QCOMPARE(row->child(8)->text(2), QStringLiteral("ERROR"));  // bit 8: channel 0 wire break
        QCOMPARE(row->child(0)->text(2), QString());
        QCOMPARE(answer.unexpected(), 0);
    }

    // A module row is selected, yet the coupler is named and no failure line follows. The
    // connection check runs for the whole coupler here, unlike the plain upload of a module.
    void uploadAll_unreachable()
    {
        Bench bench;
        bench.showTab(DeviceCommands::ParameterTab);
        bench.select(0);
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        bench.ui->actionUpload_All->trigger();
        QCOMPARE(bench.log(), QStringList{connection_failure(station_name)});
    }

    // Monitoring reads the station into the view and stops there. The first block proves that the
    // project stays untouched, and the second that a lost connection is followed by a failure line
    // for the module.
    void monitoringOnce()
    {
        {
            Bench bench;
            bench.station.setRegister(RegLifeGuardTime, 55);
            QVERIFY(bench.start());
            bench.showTab(DeviceCommands::ParameterTab);
            bench.select();
            bench.resetModified();
            ModalAnswerer answer;
            bench.ui->actionMonitoring_Once->trigger();
            QCOMPARE(bench.log(), QStringList{"Monitor parameters is completed. Target: " + station_name});
            QTreeWidgetItem *row = parameterRow(bench.ui->parameter_treeWidget, "LifeGuardTime");
            // The station holds 55 while the project still has 0, so this text can only come from
            // the read.
            QCOMPARE(row->text(2), QStringLiteral("55 ms"));
            // Nothing is written to the project.
            QCOMPARE(bench.adapter->couplerParameterValues.value("LifeGuardTime")->word(0), uint16_t(0));
            QVERIFY(!bench.modified());
            // Function 16 is the Modbus write of several registers. Its absence shows that the
            // command left the station unchanged as well.
            QVERIFY(!requested(bench.station, "fc16"));
        }
        {
            Bench bench;
            bench.showTab(DeviceCommands::ParameterTab);
            bench.select(0);
            ModalAnswerer answer;
            answer.box(QMessageBox::Ok);
            bench.ui->actionMonitoring_Once->trigger();
            QCOMPARE(bench.log(), (QStringList{connection_failure(station_name),
                                               "Monitor parameters is failed. Target: M0"}));
        }
    }

    // The station is started so that a connection would succeed and be counted. A count of 0 then
    // means that opening the dialog did not contact the coupler at all.
    void compareWithOffline_opensTheDialogWithoutComparing()
    {
        Bench bench;
        QVERIFY(bench.start());
        bench.select();
        ModalAnswerer answer;
        bool opened = false;
        // The handler runs inside the trigger below, so capturing the local flag by reference is
        // valid. It must end the dialog itself, or the trigger would not return.
        answer.dialog([&opened](QWidget *dialog) {
            opened = qobject_cast<CompareOfflineDlg *>(dialog) != nullptr;
            static_cast<QDialog *>(dialog)->reject();
        });
        bench.ui->actionCompare_with_Offline->trigger();
        QVERIFY(opened);
        QCOMPARE(bench.station.connectionCount(), 0);
    }

    // The first block cancels the folder choice and expects the command to end there. The second
    // goes through folder, dialog and summary and looks for the written file.
    void exportTag()
    {
        QTemporaryDir folder;
        {
            Bench bench;
            bench.select();
            ModalAnswerer answer;
            answer.cancelFileDialog();
            bench.ui->actionExport_Tag->trigger();
            QCOMPARE(answer.pending(), 0);
            QCOMPARE(answer.unexpected(), 0);  // no export dialog after a cancelled folder
        }
        {
            Bench bench;
            bench.select();
            ModalAnswerer answer;
            window_fixture::chooseExportFolder(answer, folder.path());
            QString title;
            answer.dialog([&title](QWidget *dialog) {
                title = dialog->metaObject()->className();
                // After this handler, so the boxes that OK opens are answered in turn.
                QTimer::singleShot(0, dialog, [dialog] {
                    // The slot is called by its name through Qt's meta-object system, so the
                    // compiler does not check it. If the slot is renamed, the call fails at run
                    // time, and the export is not started.
                    QMetaObject::invokeMethod(dialog, "on_OKButton_clicked");
                    dialog->close();
                });
            });
            answer.box(QMessageBox::Ok);  // the summary
            bench.ui->actionExport_Tag->trigger();
            // Waits for the queued answers to be used up, because the OK click comes from a timer
            // and not from the handler itself. Only then is it worth looking for the file.
            answer.waitUntilDone();
            QCOMPARE(title, QStringLiteral("ExportTagDlg"));
            QVERIFY(QFile::exists(folder.filePath(station_name + ".csv")));
        }
    }

    // Rows of the catalogs that cannot be used are logged once when the window starts.
    void catalogWarnings_loggedOnceAtStartUp()
    {
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("Data Type"));
        const QString shipped = QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/");
        const QString data = folder.filePath("Data Type/");
        for (const char *name : {"Kesto.xml", "remote-io-coupler.csv"})
            QVERIFY(QFile::copy(shipped + name, data + name));
        {
            // This block has to end before the catalog is read. Leaving it destroys both QFile
            // objects, which writes out the buffered data and closes the files, so the reader
            // below gets the complete copy.
            QFile catalog(shipped + "RemoteIOModules.csv");
            QVERIFY(catalog.open(QIODevice::ReadOnly));
            QFile broken(data + "RemoteIOModules.csv");
            QVERIFY(broken.open(QIODevice::WriteOnly));
            // The shipped rows are copied unchanged and one row with "xyz" in its fourth column is
            // added. The single warning expected below is therefore about that row.
            broken.write(catalog.readAll());
            broken.write("\"13\",\"LM-999\",\"no code\",\"xyz\",\"1\",\"8\",\"0\",\"DI8\",\"0.1W\",\"0.1W\",\"0\"\r\n");
        }
        // The expected text is taken from the catalog reader itself, so the test checks that the
        // window logs it once without repeating its wording.
        const QStringList warnings = ModuleList(data + "RemoteIOModules.csv").warnings();
        QCOMPARE(warnings.size(), 1);

        program_folder::setOverride(folder.path());
        TavrelOndrix window(QStringLiteral("en"));
        // The override is needed only while the window is being built, since that is when the
        // catalog is read. It is put back before the checks because a failing QCOMPARE leaves the
        // function at once, and the later tests would then run with the temporary folder.
        program_folder::setOverride(QStringLiteral(ONDRIX_SOURCE_DATA));
        const QStringList log = logTexts(WindowParts(window).log_tableWidget);
        QCOMPARE(log.count(warnings.at(0)), 1);
    }

    // The address is passed on only if there is a coupler to take it from. Without one, the "-ip"
    // argument is left out altogether.
    void modbusTool_data()
    {
        QTest::addColumn<bool>("withCoupler");
        QTest::addColumn<QString>("arguments");
        QTest::newRow("coupler selected") << true << "-file Kesto.csv -ip 127.0.0.2";
        QTest::newRow("no coupler ever") << false << "-file Kesto.csv";
    }

    // A small shell script takes the place of the tool and writes the arguments it receives to a
    // file. The test compares that file with the expected command line.
    void modbusTool()
    {
        QFETCH(bool, withCoupler);
        QFETCH(QString, arguments);
        QTemporaryDir folder;
        const QString recorded = folder.filePath("arguments.txt");
        {
            QFile program(folder.filePath("Brenvo.exe"));
            QVERIFY(program.open(QIODevice::WriteOnly));
            // "%1" becomes the path of the record file, and "$@" stands for all arguments the
            // script is given. close() then writes the script to disk before anything can run it.
            program.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\n").arg(recorded).toUtf8());
            program.close();
            // A new file is not executable by default, so the program could not be started without
            // this permission.
            program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        }
        TavrelOndrix window(QStringLiteral("en"));
        WindowParts parts{window};
        if (withCoupler) {
            // The coupler is put straight into the tree rather than through a window command, so
            // the window is told to update its actions by hand.
            parts.device_treeWidget->addCouplers({coupler("Station", "127.0.0.2", NetworkAdapter::BaseModelCode, {})});
            window.update_actions();
        }
        // Set only after the window exists: the window loads its data from the usual folder, and
        // just the search for the program is sent to the temporary one.
        program_folder::setOverride(folder.path());
        parts.actionModbus->trigger();
        program_folder::setOverride(QStringLiteral(ONDRIX_SOURCE_DATA));

        // The program runs as a separate process, so its result is polled for. The size is tested
        // and not mere existence, because the shell creates the file before echo writes to it. A
        // new QFileInfo for each try avoids a cached size.
        QTRY_VERIFY(QFileInfo(recorded).size() > 0);
        QFile file(recorded);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // echo ends its output with a newline, which trimmed() removes before the comparison.
        QCOMPARE(QString::fromUtf8(file.readAll()).trimmed(), arguments);
    }

    // With no program in the folder, the action has to stay silent: no box and no new log line.
    void modbusTool_missingProgram_doesNothing()
    {
        QTemporaryDir folder;
        TavrelOndrix window(QStringLiteral("en"));
        WindowParts parts{window};
        // Building the window may already have logged something, so the row count is compared with
        // this starting value and not with 0.
        const int rows = parts.log_tableWidget->rowCount();
        ModalAnswerer answer;
        program_folder::setOverride(folder.path());
        parts.actionModbus->trigger();
        program_folder::setOverride(QStringLiteral(ONDRIX_SOURCE_DATA));
        // Lets the event loop run for a moment, so that a box or log line arriving late would
        // still be noticed.
        QTest::qWait(50);
        QCOMPARE(answer.unexpected(), 0);
        QCOMPARE(parts.log_tableWidget->rowCount(), rows);
    }
};

// QTEST_MAIN creates the application object that widgets need and runs the slots. The class is
// declared in a .cpp file, so the generated .moc file has to be included after it.
QTEST_MAIN(TestTavrelOndrix)
#include "tst_device_commands.moc"
