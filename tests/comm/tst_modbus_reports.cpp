/*
 * Checks that the two failure reports of remote_io_utils leave one row in the log table and,
 * unless quiet, show one message box with the same text. The answer to a box is queued on
 * ModalAnswerer before the report is called, because a modal box holds the call until it is
 * closed. The queued callback also counts the log rows while the box is open, which tells whether
 * logging comes before or after it. The log and the adapter are shared by the tests, and the log
 * is emptied before each run.
 */
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "model/NetworkAdapter.h"
#include "comm/dialogs/failure_reports.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

class TestModbusReports : public QObject
{
    Q_OBJECT

    LogTableWidget *log = nullptr;
    NetworkAdapter::network_adapter_t adapter;

    static const QString connectionText;
    static const QString firmwareText;

private Q_SLOTS:
    void initTestCase()
    {
        // reports() compares the box title with this name.
        QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
        log = new LogTableWidget;
        log->setColumnCount(3);
        adapter = std::make_shared<NetworkAdapter>();
        adapter->name = "Line 1";
        adapter->ip = "192.168.1.3";
    }

    void cleanupTestCase() { delete log; }
    // Qt Test calls this before every data row too, so a row count of 1 means one entry from that
    // run alone.
    void init() { log->setRowCount(0); }

    void reports_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<bool>("quiet");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        QTest::newRow("connection") << "connection" << false << int(QMessageBox::Critical)
                                    << connectionText;
        // Quiet rows give 0 as the icon, which is not compared because no box opens.
        QTest::newRow("connection, quiet") << "connection" << true << 0 << connectionText;
        QTest::newRow("firmware") << "firmware" << false << int(QMessageBox::Warning)
                                  << firmwareText;
        QTest::newRow("firmware, quiet") << "firmware" << true << 0 << firmwareText;
    }

    void reports()
    {
        QFETCH(QString, report);
        QFETCH(bool, quiet);
        QFETCH(int, icon);
        QFETCH(QString, text);
        ModalAnswerer answer;
        // A table cannot have -1 rows, so a callback that never ran fails the comparison below.
        int rowsWhileOpen = -1;
        if (!quiet) {
            answer.dialog([&](QWidget *box) {
                rowsWhileOpen = log->rowCount();
                static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
            });
        }
        if (report == "connection")
            remote_io_utils::report_connection_failure(nullptr, adapter, log, quiet);
        else
            remote_io_utils::report_firmware_not_supported(nullptr, "1.0.0.9", log, quiet);

        QCOMPARE(answer.unexpected(), 0);
        QCOMPARE(answer.boxes().size(), quiet ? 0 : 1);
        if (!quiet) {
            QCOMPARE(int(answer.boxes().at(0).icon), icon);
            QCOMPARE(answer.boxes().at(0).text, text);
            QCOMPARE(answer.boxes().at(0).title, QStringLiteral("Ondrix"));
            // The connection failure is logged before its box opens, the firmware text after.
            QCOMPARE(rowsWhileOpen, report == "connection" ? 1 : 0);
        }
        QCOMPARE(log->rowCount(), 1);
        QCOMPARE(log->item(0, 2)->text(), text);
    }

    void connectionFailedBox()
    {
        ModalAnswerer answer;
        // show_connection_failed() is given no log, and the row count at the end confirms that
        // nothing is written to it.
        answer.box(QMessageBox::Ok);
        remote_io_utils::show_connection_failed();
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).text,
                 QStringLiteral("Connection failed. Please check field of IP and port is correct."));
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Warning);
        QCOMPARE(log->rowCount(), 0);
    }
};

// The name and address in the target are those set on the adapter in initTestCase().
const QString TestModbusReports::connectionText = QStringLiteral(
    "Failed to connect to network coupler. Please check field of IP is correct. Target: Line 1 "
    "(192.168.1.3).");
const QString TestModbusReports::firmwareText = QStringLiteral(
    "Operation failed. Current firmware version of this coupler is '1.0.0.9'. Please update the "
    "firmware of coupler to version above '1.0.1.0' for supporting analog and temperature "
    "module.");

QTEST_MAIN(TestModbusReports)
#include "tst_modbus_reports.moc"
