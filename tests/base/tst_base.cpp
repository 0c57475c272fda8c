/*
 * Tests the log table and the message boxes, one of which also writes to the log. The log tests
 * read the cells back: column 0 holds the date, column 1 the time and column 2 the text. The box
 * tests hand a ModalAnswerer the answer first and then make the blocking call, since nothing after
 * that call runs until the box is closed.
 */
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "base/message_utils.h"

#include <QApplication>
#include <QtTest>

class TestBase : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Ondrix")); }

    void log_newestEntryIsRowZero()
    {
        LogTableWidget log;
        // Set before the first addLog(), as the checks below read cells up to column 2.
        log.setColumnCount(3);
        log.addLog(QStringLiteral("first"));
        log.addLog(QStringLiteral("second"));
        QCOMPARE(log.rowCount(), 2);
        QCOMPARE(log.item(0, 2)->text(), QStringLiteral("second"));
        QCOMPARE(log.item(1, 2)->text(), QStringLiteral("first"));
        QVERIFY(QDate::fromString(log.item(0, 0)->text(), QStringLiteral("yyyy-MM-dd")).isValid());
        QVERIFY(QTime::fromString(log.item(0, 1)->text(), QStringLiteral("hh:mm:ss.zzz")).isValid());
    }

    void log_writesIntoRegisteredInstance()
    {
        LogTableWidget first;
        first.setColumnCount(3);
        {
            LogTableWidget second;
            second.setColumnCount(3);
            // The call is made on `first`, yet the row lands in `second`: an entry goes to the
            // registered instance, and the later constructor took that place.
            first.addLog(QStringLiteral("goes to the newest log"));
            QCOMPARE(first.rowCount(), 0);
            QCOMPARE(second.rowCount(), 1);
        }
        // A destroyed log unregisters itself: writing afterwards must not touch freed memory.
        QCOMPARE(LogTableWidget::instance(), nullptr);
        // `first` is still alive but is not registered again when `second` goes, so the entry is
        // lost and its own table stays empty.
        first.addLog(QStringLiteral("dropped"));
        QCOMPARE(first.rowCount(), 0);
    }

    void askQuestion_data()
    {
        QTest::addColumn<bool>("withCancel");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("expectedButtons");
        const int yes_no = int(QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("yes") << false << int(QMessageBox::Yes) << yes_no;
        QTest::newRow("no") << false << int(QMessageBox::No) << yes_no;
        // This row alone sets withCancel, so Cancel is among the expected buttons here and absent
        // from the other two rows.
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel)
                                << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }

    void askQuestion()
    {
        QFETCH(bool, withCancel);
        QFETCH(int, answer);
        QFETCH(int, expectedButtons);
        ModalAnswerer answerer;
        answerer.box(QMessageBox::StandardButton(answer));
        const auto result = remote_io_utils::ask_question(nullptr, QMessageBox::Question,
                                                          QStringLiteral("Proceed?"), withCancel);
        QCOMPARE(int(result), answer);
        QCOMPARE(answerer.boxes().size(), 1);
        const auto &box = answerer.boxes().at(0);
        QCOMPARE(box.title, QStringLiteral("Ondrix"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.text, QStringLiteral("Proceed?"));
        QCOMPARE(int(box.buttons), expectedButtons);
        // Title and close button only: no help, minimise or maximise button.
        QVERIFY(box.flags & Qt::WindowTitleHint);
        QVERIFY(box.flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(box.flags & (Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint)));
    }

    void showMessageAndLog_logsAfterTheBox()
    {
        LogTableWidget log;
        log.setColumnCount(3);
        ModalAnswerer answerer;
        // Starts at -1 so that a callback that never ran can't pass for a log that was empty while
        // the box was open.
        int rows_while_open = -1;
        answerer.dialog([&](QWidget *box) {
            rows_while_open = log.rowCount();
            // Closes the box from inside its own event loop; until then show_message_and_log()
            // does not return.
            static_cast<QMessageBox *>(box)->accept();
        });
        remote_io_utils::show_message_and_log(nullptr, QMessageBox::Critical,
                                              QStringLiteral("It failed."), &log);
        QCOMPARE(rows_while_open, 0);
        QCOMPARE(log.rowCount(), 1);
        QCOMPARE(log.item(0, 2)->text(), QStringLiteral("It failed."));
        QCOMPARE(answerer.boxes().at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
};

QTEST_MAIN(TestBase)
#include "tst_base.moc"
