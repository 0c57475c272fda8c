/*
 * Exports an EDS file through the main window and checks both results: the registers written to
 * the simulated station and the file itself. A single trigger leads through the folder choice, the
 * export dialog, the question about the enhancement and the summary, with an answer queued for
 * each. The station must be running beforehand, because answering Yes writes to it.
 */
#include "export/AssemblySizeEnhancement.h"
#include "tests/export/eds_structure.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/ui/device_fixture.h"
#include "tests/ui/window_fixture.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace device_fixture;

// "Export EtherNet/IP EDS" from the main window: folder, dialog, file and device.
class TestEdsExportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpProgram(); }

    void exportWithEnhancement()
    {
        QTemporaryDir folder;
        window_fixture::StationWindow bench(NetworkAdapter::BaseModelCode, {DI16, AI4});
        QVERIFY2(bench.station.start(), bench.station.errorString().c_str());
        auto *action = part<QAction>(bench.window, "actionExport_EDS");
        bench.select();
        QVERIFY(action->isEnabled());

        ModalAnswerer answer;
        window_fixture::chooseExportFolder(answer, folder.path());
        answer.dialog([](QWidget *dialog) {
            QCOMPARE(dialog->metaObject()->className(), "ExportTagDlg");
            // The clicks are put off until this handler has returned, so that the boxes opened by
            // OK can be answered by the next queued entries.
            QTimer::singleShot(0, dialog, [dialog] {
                auto *list = dialog->findChild<QListWidget *>("listWidget");
                // Ticks the first coupler in the list. The check box is found by its object name,
                // so the spelling has to match the form.
                list->itemWidget(list->item(0))->findChild<QCheckBox *>("selet")->click();
                dialog->findChild<QCheckBox *>("input_assembly_check")->click();
                dialog->findChild<QPushButton *>("OKButton")->click();
                // click() returns only after the connected slots have finished, so Cancel closes
                // the dialog once the export is done.
                dialog->findChild<QPushButton *>("CancelButton")->click();
            });
        });
        answer.box(QMessageBox::Yes); // enable the enhancement
        answer.box(QMessageBox::Ok);  // the summary
        action->trigger();
        QVERIFY(answer.waitUntilDone());
        QCOMPARE(answer.unexpected(), 0);
        QCOMPARE(answer.boxes().at(0).text, QStringLiteral("Enable EIP Assembly Size Enhancement for the Kesto."));
        QCOMPARE(bench.station.registerValue(AssemblySizeEnhancement::RegEnhancement),
                 AssemblySizeEnhancement::EnableWord);
        QCOMPARE(bench.station.registerValue(AssemblySizeEnhancement::RegCommand),
                 AssemblySizeEnhancement::ApplyCommandWord);

        QFile file(folder.filePath("Station (127.0.0.2).eds"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QCOMPARE(eds_structure::check(text), QStringList());
        QVERIFY(text.contains("IconContents ="));  // the shipped icon
        // Slots are counted from 1 in the file, so slot 2 is the second module listed above, AI4.
        QVERIFY(text.contains("\"slot 2 LM_201 register\""));
    }
};

QTEST_MAIN(TestEdsExportWindow)
#include "tst_eds_export_window.moc"
