/*
 * Builds the main window against a temporary program folder and checks what it does when the
 * coupler profile is good, broken or missing. A case fills the folder, points the program folder
 * override at it, queues answers for the boxes it expects, and then constructs the window. That
 * order matters because the boxes open inside the constructor. Afterwards the recorded boxes, the
 * log rows and the shared profile show how far construction got.
 */
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "model/ModbusAddressCollection.h"
#include "base/ProgramFolder.h"
#include "ui/TavrelOndrix.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A program folder holding the shipped "Data Type" files, with Kesto.xml replaced by
// `profile` when one is given.
bool make_program_folder(const QTemporaryDir &folder, const QString &profile)
{
    const QString source = QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type");
    const QString target = folder.path() + QStringLiteral("/Data Type");
    if (!QDir().mkpath(target))
        return false;
    // QFile::copy fails on an existing target, so the folder has to be new. One failed copy fails
    // the whole setup.
    for (const QString &name : QDir(source).entryList(QDir::Files)) {
        if (!QFile::copy(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name))
            return false;
    }
    if (profile.isEmpty())
        return true;
    // The copy below would not overwrite the shipped file, so that goes first. If the removal
    // fails, the copy fails too and reports it.
    QFile::remove(target + QStringLiteral("/Kesto.xml"));
    return QFile::copy(profile, target + QStringLiteral("/Kesto.xml"));
}

} // namespace

// The main window reads the coupler profile while it is built. Both cases share the one
// process-wide profile, so the good profile is read first.
class TestProfileStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    }

    // Runs after each test function, passed or failed, so that the next one does not inherit the
    // path of a temporary folder that is already deleted.
    void cleanup() { program_folder::setOverride(QString()); }

    void shippedProfile_startsWithoutBox()
    {
        QTemporaryDir folder;
        QVERIFY(make_program_folder(folder, QString()));
        program_folder::setOverride(folder.path());
        // Declared before the window, so it is destroyed after it and covers the window's whole
        // life.
        ModalAnswerer answerer;
        TavrelOndrix window(QStringLiteral("en"));
        window.show();
        QCoreApplication::processEvents();
        QCOMPARE(answerer.boxes().size(), 0);
        const auto profile = ModbusAddressCollection::instance();
        QVERIFY(profile->couplerParameters.containsTextId(QStringLiteral("FirmwareRevision")));
        QVERIFY(profile->monitorRegistry->monitors.contains(QStringLiteral("CouplerErrorCode")));
    }

    void brokenProfile_showsErrorAndStarts()
    {
        QTemporaryDir folder;
        QVERIFY(make_program_folder(folder, QStringLiteral(ONDRIX_TEST_DATA "/profile_startup/Kesto.xml")));
        program_folder::setOverride(folder.path());
        ModalAnswerer answerer;
        // Queued before the window exists, because the box opens while the constructor is still
        // running.
        answerer.box(QMessageBox::Ok);
        TavrelOndrix window(QStringLiteral("en"));
        QCOMPARE(answerer.boxes().size(), 1);
        const ModalAnswerer::BoxRecord box = answerer.boxes().at(0);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, QStringLiteral("Parse Kesto.xml failed. <Ref> at line 6 must not contain elements, "
                                          "found <Ref> at line 7."));
        // Construction went on after the box: the window starts and logs its start.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *log = window.findChild<LogTableWidget *>();
        QVERIFY(log);
        bool started = false;
        // Looks through all rows, since the start line need not be the first. Once it is found,
        // the || skips the remaining lookups.
        for (int row = 0; row < log->rowCount(); ++row)
            started = started || log->item(row, 2)->text().contains(QStringLiteral("is started"));
        QVERIFY(started);
    }

    // The profile is read beside the form's construction: its box still comes first, before
    // the start line is logged, and the profile read so far is in place once the window is built.
    void brokenProfile_boxComesBeforeStartLine()
    {
        QTemporaryDir folder;
        QVERIFY(make_program_folder(folder, QStringLiteral(ONDRIX_TEST_DATA "/profile_startup/Kesto.xml")));
        program_folder::setOverride(folder.path());
        ModalAnswerer answerer;
        // -1 remains if no dialog came, and -2 means the dialog had no parent or the parent no
        // log. Only 0 passes: the log existed and was still empty.
        int log_rows_at_box = -1;
        answerer.dialog([&log_rows_at_box](QWidget *dialog) {
            // The constructor has not returned yet, so the half-built window is reached through
            // the dialog's parent.
            auto *log = dialog->parentWidget() ? dialog->parentWidget()->findChild<LogTableWidget *>() : nullptr;
            log_rows_at_box = log ? log->rowCount() : -2;
            dialog->close();
        });
        TavrelOndrix window(QStringLiteral("en"));
        QCOMPARE(answerer.pending(), 0);
        QCOMPARE(log_rows_at_box, 0);
        auto *log = window.findChild<LogTableWidget *>();
        QVERIFY(log && log->rowCount() >= 1);
        QVERIFY(log->item(0, 2)->text().contains(QStringLiteral("is started")));
    }

    void missingProfile_saysSo()
    {
        QTemporaryDir folder;
        QVERIFY(make_program_folder(folder, QString()));
        QVERIFY(QFile::remove(folder.path() + QStringLiteral("/Data Type/Kesto.xml")));
        program_folder::setOverride(folder.path());
        ModalAnswerer answerer;
        answerer.box(QMessageBox::Ok);
        TavrelOndrix window(QStringLiteral("en"));
        QCOMPARE(answerer.boxes().size(), 1);
        // The text between these two ends is not compared, as the temporary path differs from run
        // to run.
        QVERIFY(answerer.boxes().at(0).text.startsWith(QStringLiteral("Parse Kesto.xml failed. The file ")));
        QVERIFY(answerer.boxes().at(0).text.endsWith(QStringLiteral("Kesto.xml is missing.")));
    }
};

QTEST_MAIN(TestProfileStartup)
#include "tst_profile_startup.moc"
