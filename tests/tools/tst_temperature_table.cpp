// Temperature table files: the reader's and the checks' messages, the writer's layout,
// exact read-back of written floats, and the shipped predefined tables and template.

#include "model/ModbusAddressCollection.h"
#include "model/parser_exception.h"
#include "tests/tools/tool_fixture.h"
#include "tools/TemperatureDlg.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

// Runs the static reader, checks and writer of TemperatureDlg on in-memory text, with no dialog
// and no station. readAndCheck() parses and then checks, turning a parser exception into its
// message, while written() returns the writer's bytes; the round-trip test joins writer and
// reader. The shipped files go through the same reader. The profile has to be loaded first, since
// the accepted modes, their limits and the list the writer appends come from it. The metatype
// declared here lets whole tables travel in data columns.
Q_DECLARE_METATYPE(TemperatureTable)

namespace {

// The reader and checks on a file's text; the failure's message, empty on success.
QString readAndCheck(const QByteArray &text, qint16 &mode, TemperatureTable &table)
{
    QBuffer buffer;
    // Set before opening, as QBuffer ignores setData() on an open buffer.
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    try {
        // Assigned before the checks run: after a failed check the caller's table holds the parsed
        // points, while after a failed parse it is unchanged. Callers should therefore look at it
        // only when the message is empty.
        table = TemperatureDlg::parse_csv(buffer, mode);
        TemperatureDlg::check_table(mode, table);
    } catch (const remote_io_utils::parser_exception &failure) {
        return failure.message;
    }
    return QString();
}

QByteArray written(qint16 mode, const TemperatureTable &table)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TemperatureDlg::write_csv(buffer, mode, table);
    return buffer.data();
}

quint32 bits(float value)
{
    quint32 image = 0;
    std::memcpy(&image, &value, sizeof image);
    return image;
}

} // namespace

class TestTemperatureTable : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QString error;
        QVERIFY2(tool_fixture::loadShippedProfile(error), qPrintable(error));
        // Mode 1 is 0..500 Ohm in the shipped profile; the cases below rely on it.
        const auto &modes = ModbusAddressCollection::instance()->temperatureModes;
        // Checked first because first() on an empty list is undefined.
        QVERIFY(!modes.isEmpty());
        QCOMPARE(modes.first().Mode, qint16(1));
        QCOMPARE(modes.first().ValidUpperBound, 500.0f);
    }

    // File rows read temperature, then analog, while the expected tables are {analog,
    // temperature}, so "0, 100" becomes {100, 0}. Rows that expect a message carry an empty table
    // that is not compared.
    void readerAndChecks_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<TemperatureTable>("table");

        // Reading ends at the Mode line, so neither the mode list nor a malformed row after it
        // matters.
        QTest::newRow("three points, mode list ignored")
            << QByteArray("Temperature, Analog\r\n0, 100\r\n10, 103.9\r\n20, 107.79\r\n\r\n\r\nMode, 1\r\n\r\n"
                          "Voltage, 99\r\nnot a row\r\n")
            << QString() << TemperatureTable{{100, 0}, {103.9f, 10}, {107.79f, 20}};
        // The first line is skipped whatever it says. Empty fields are dropped and fields past the
        // second ignored, so "  5 ,, 1e2 , extra" gives 5 and 100, and ",," counts as a blank
        // line.
        QTest::newRow("LF line ends, blanks and doubled commas")
            << QByteArray("whatever\n\n  5 ,, 1e2 , extra\n\n,,\nMode,  1 \n")
            << QString() << TemperatureTable{{100, 5}};
        // A table without points is valid as long as a mode is named.
        QTest::newRow("mode right after the header") << QByteArray("T, A\nMode, 1\n") << QString()
                                                     << TemperatureTable{};
        QTest::newRow("header only") << QByteArray("Temperature, Analog\n")
                                     << QStringLiteral("Mode not found in csv file") << TemperatureTable{};
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("Mode not found in csv file")
                                    << TemperatureTable{};
        QTest::newRow("mode -1 reads as no mode") << QByteArray("h\n1, 2\nMode, -1\n")
                                                  << QStringLiteral("Unrecognized mode =  -1")
                                                  << TemperatureTable{};
        // The value is quoted as it stands in the file, so the blank after the comma follows the
        // message's own and two appear.
        QTest::newRow("unknown mode keeps its blank") << QByteArray("h\n1, 2\nMode, 9\n")
                                                      << QStringLiteral("Unrecognized mode =  9")
                                                      << TemperatureTable{};
        QTest::newRow("mode not a number") << QByteArray("h\nMode,x1\n")
                                           << QStringLiteral("Unrecognized mode = x1") << TemperatureTable{};
        QTest::newRow("mode line without a value") << QByteArray("h\nMode\n")
                                                   << QStringLiteral("Unrecognized mode = ") << TemperatureTable{};
        // The keyword is case-sensitive: "mode" is taken for a temperature and fails as a number.
        QTest::newRow("lower-case mode is a data row") << QByteArray("h\nmode, 1\n")
                                                       << QStringLiteral("Failed to parse float number mode")
                                                       << TemperatureTable{};
        // The number in the message counts data rows, not lines of the file: "7" is the third row
        // but the eighth line.
        QTest::newRow("third row one number, after blank lines")
            << QByteArray("h\n\n1, 2\n\n2, 3\n\n\n7\nMode, 1\n")
            << QStringLiteral("Error in line 3. Should contain two float in each row.") << TemperatureTable{};
        QTest::newRow("temperature not a number") << QByteArray("h\nabc, 5\nMode, 1\n")
                                                  << QStringLiteral("Failed to parse float number abc")
                                                  << TemperatureTable{};
        QTest::newRow("analog value not a number keeps its blank")
            << QByteArray("h\n5, 1x\nMode, 1\n") << QStringLiteral("Failed to parse float number  1x")
            << TemperatureTable{};
        // Refused while reading, because comparisons with NaN are false and the range and order
        // checks could not judge it.
        QTest::newRow("nan refused") << QByteArray("h\n5, nan\nMode, 1\n")
                                     << QStringLiteral("Failed to parse float number  nan") << TemperatureTable{};
        QTest::newRow("inf refused") << QByteArray("h\ninf, 5\nMode, 1\n")
                                     << QStringLiteral("Failed to parse float number inf") << TemperatureTable{};
        // The largest float is about 3.4e38, so 1e39 has no finite value in single precision.
        QTest::newRow("beyond single precision refused") << QByteArray("h\n1e39, 5\nMode, 1\n")
                                                         << QStringLiteral("Failed to parse float number 1e39")
                                                         << TemperatureTable{};
        // Only commas separate fields, so "1;5" stays one field and fails as a number.
        QTest::newRow("decimal comma refused") << QByteArray("h\n1;5, 2\nMode, 1\n")
                                               << QStringLiteral("Failed to parse float number 1;5")
                                               << TemperatureTable{};
        // Both limits belong to the range: 0 and 500 are accepted.
        QTest::newRow("upper bound passes") << QByteArray("h\n0, 0\n1, 500\nMode, 1\n") << QString()
                                            << TemperatureTable{{0, 0}, {500, 1}};
        QTest::newRow("above the upper bound")
            << QByteArray("h\n0, 0\n1, 500.5\nMode, 1\n")
            << QStringLiteral("Abnormal value 500.5. Analog values must between 0 and 500") << TemperatureTable{};
        QTest::newRow("below the lower bound")
            << QByteArray("h\n0, -0.25\nMode, 1\n")
            << QStringLiteral("Abnormal value -0.25. Analog values must between 0 and 500") << TemperatureTable{};
        // The temperatures already fall from 10 to 5 in the second row, yet the 600 in the third
        // is reported: the range check covers the whole table before any order check.
        QTest::newRow("range checked before order")
            << QByteArray("h\n10, 1\n5, 2\n6, 600\nMode, 1\n")
            << QStringLiteral("Abnormal value 600. Analog values must between 0 and 500") << TemperatureTable{};
        QTest::newRow("temperatures falling")
            << QByteArray("h\n10, 1\n5, 2\nMode, 1\n")
            << QStringLiteral("Abnormal value 10 and 5. Temperature values must be ascending series")
            << TemperatureTable{};
        // Temperatures may repeat, analog values may not: the next row shows 2 and 2 being
        // refused.
        QTest::newRow("equal temperatures pass") << QByteArray("h\n10, 1\n10, 2\nMode, 1\n") << QString()
                                                 << TemperatureTable{{1, 10}, {2, 10}};
        QTest::newRow("equal analog values")
            << QByteArray("h\n1, 1\n2, 2\n3, 2\nMode, 1\n")
            << QStringLiteral("Abnormal value 2 and 2. Analog values can not be the same value")
            << TemperatureTable{};
        // The first pair sets the direction, here rising from 1 to 3, and the step from 3 to 2
        // breaks it. A table that falls all the way passes, as the next row shows.
        QTest::newRow("analog values turning")
            << QByteArray("h\n1, 1\n2, 3\n3, 2\nMode, 1\n")
            << QStringLiteral("Abnormal value 3 and 2. Analog values must be ascending or decreasing series")
            << TemperatureTable{};
        QTest::newRow("falling analog values pass")
            << QByteArray("h\n1, 3\n2, 2\n3, 1.5\nMode, 1\n") << QString()
            << TemperatureTable{{3, 1}, {2, 2}, {1.5f, 3}};
        // With one point there is no pair to compare, so only the range applies.
        QTest::newRow("one point passes") << QByteArray("h\n-5, 0.125\nMode, 1\n") << QString()
                                          << TemperatureTable{{0.125f, -5}};
        // The row after the Mode line is not read, so two points remain.
        QTest::newRow("message numbers have six digits")
            << QByteArray("h\n0, 1\n1, 0.1234567\nMode, 1\n2, 0\n") << QString()
            << TemperatureTable{{1, 0}, {0.1234567f, 1}};
        // Numbers in messages switch to exponent form when small: 0.00001 is shown as 1e-05.
        QTest::newRow("message numbers in exponent form")
            << QByteArray("h\n0, 0.00001\n1, 0.00001\nMode, 1\n")
            << QStringLiteral("Abnormal value 1e-05 and 1e-05. Analog values can not be the same value")
            << TemperatureTable{};
    }

    void readerAndChecks()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        QFETCH(TemperatureTable, table);
        qint16 mode = 0;
        TemperatureTable read;
        QCOMPARE(readAndCheck(text, mode, read), message);
        // After a failure mode and table are left unchecked, as they depend on how far the reader
        // got.
        if (message.isEmpty()) {
            QCOMPARE(mode, qint16(1));
            QCOMPARE(read, table);
        }
    }

    void writerLayout()
    {
        // The values show that the shorter form is chosen: 1000000 becomes 1e+06, while 1234567
        // keeps all seven digits instead of being rounded to six.
        const QByteArray text = written(3, {{100, 0.5f}, {0.00001f, 1e6f}, {-2.25f, 1234567.0f}});
        QByteArray expected = "Temperature, Analog\n"
                              "0.5, 100\n"
                              "1e+06, 1e-05\n"
                              "1234567, -2.25\n"
                              "\n\n"
                              "Mode, 3\n"
                              "\n";
        // The mode list comes from the loaded profile, in its order, so a new profile entry needs
        // no change here.
        for (const TemperatureModeEntry &entry : ModbusAddressCollection::instance()->temperatureModes)
            expected += entry.Description.toUtf8() + ", " + QByteArray::number(quint16(entry.Mode)) + "\n";
        QCOMPARE(text, expected);
        // One line as fixed text, since the loop above would also agree with an empty mode list.
        QVERIFY(text.contains("Voltage -62.5 mV to 62.5 mV, 8\n"));
    }

    void negativeModeWrittenSigned()
    {
        // The line breaks on both sides tie the match to the whole line.
        QVERIFY(written(-2, {}).contains("\nMode, -2\n"));
    }

    void writtenFloatsReadBackBitExact_data()
    {
        QTest::addColumn<TemperatureTable>("table");
        // In six digits 138.50554 and 138.50555 would both be written as 138.506.
        QTest::newRow("six digits are not enough")
            << TemperatureTable{{138.50554f, -200.00001f}, {138.50555f, 0.1f}, {499.99997f, 3.3333333f}};
        // The floats right after 1 and 2 differ from them in the last bit only, the hardest case
        // for the text form.
        QTest::newRow("smallest steps") << TemperatureTable{{std::nextafter(1.0f, 2.0f), 1.0f / 3},
                                                            {std::nextafter(2.0f, 3.0f), 2.0f / 3}};
        QTest::newRow("tiny and huge") << TemperatureTable{{1e-30f, -3.4e38f}, {123.456789f, 3.4e38f}};
        // The two zeros are equal as numbers, so only the bit comparison shows whether the sign
        // survived.
        QTest::newRow("zero and negative zero") << TemperatureTable{{0.0f, -0.0f}, {1.0f, 0.0f}};
    }

    void writtenFloatsReadBackBitExact()
    {
        QFETCH(TemperatureTable, table);
        QBuffer buffer;
        buffer.setData(written(1, table));
        buffer.open(QIODevice::ReadOnly);
        qint16 mode = 0;
        // Only the reader is used: values such as 3.4e38 lie far outside mode 1's range and
        // check_table() would refuse them.
        const TemperatureTable read = TemperatureDlg::parse_csv(buffer, mode);
        QCOMPARE(mode, qint16(1));
        QCOMPARE(read.size(), table.size());
        for (int i = 0; i < table.size(); ++i) {
            QCOMPARE(bits(read[i].analog), bits(table[i].analog));
            QCOMPARE(bits(read[i].temperature), bits(table[i].temperature));
        }
    }

    void shippedTablesLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("minimumPoints");
        const QDir folder(QStringLiteral(ONDRIX_SOURCE_DATA "/Predefined Table"));
        const QStringList names = folder.entryList({QStringLiteral("*.csv")}, QDir::Files);
        // Without files the loop would add no rows, and a wrong folder could go unnoticed.
        QVERIFY(names.size() >= 3);
        // The -1 means that no mode is expected; the test then checks only that the file loads and
        // has at least 10 points.
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << folder.filePath(name) << -1 << 10;
        // The template has to be in mode 1, the 0 to 500 Ohm range, and hold at least five points.
        QTest::newRow("template") << QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/pt100_mode.csv") << 1 << 5;
    }

    void shippedTablesLoad()
    {
        QFETCH(QString, path);
        QFETCH(int, mode);
        QFETCH(int, minimumPoints);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        qint16 read_mode = 0;
        TemperatureTable table;
        // An empty message means the file passed both the reader and the checks.
        QCOMPARE(readAndCheck(file.readAll(), read_mode, table), QString());
        QVERIFY(table.size() >= minimumPoints);
        if (mode >= 0)
            QCOMPARE(int(read_mode), mode);
    }

    // Published reference values of the shipped tables.
    void shippedTablesHoldReferenceValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<float>("temperature");
        QTest::addColumn<float>("analog");
        QTest::newRow("Pt100 0 C") << "Pt100 IEC 60751" << 0.0f << 100.0f;
        QTest::newRow("Pt100 100 C") << "Pt100 IEC 60751" << 100.0f << 138.51f;
        QTest::newRow("Pt100 -200 C") << "Pt100 IEC 60751" << -200.0f << 18.52f;
        QTest::newRow("Pt100 850 C") << "Pt100 IEC 60751" << 850.0f << 390.48f;
        QTest::newRow("Pt1000 100 C") << "Pt1000 IEC 60751" << 100.0f << 1385.1f;
        QTest::newRow("type K 100 C") << "Type K IEC 60584" << 100.0f << 4.096f;
        QTest::newRow("type K 1000 C") << "Type K IEC 60584" << 1000.0f << 41.276f;
        QTest::newRow("type K -200 C") << "Type K IEC 60584" << -200.0f << -5.891f;
    }

    void shippedTablesHoldReferenceValues()
    {
        QFETCH(QString, name);
        QFETCH(float, temperature);
        QFETCH(float, analog);
        QFile file(QStringLiteral(ONDRIX_SOURCE_DATA "/Predefined Table/%1.csv").arg(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        qint16 mode = 0;
        const TemperatureTable table = TemperatureDlg::parse_csv(file, mode);
        bool found = false;
        for (const TemperaturePoint &point : table) {
            // Exact comparison works because the temperatures looked up are whole numbers, which a
            // float holds exactly.
            if (point.temperature == temperature) {
                QCOMPARE(point.analog, analog);
                found = true;
            }
        }
        // Without this a table lacking the temperature would pass, as the loop would have compared
        // nothing.
        QVERIFY(found);
    }
};

QTEST_MAIN(TestTemperatureTable)
#include "tst_temperature_table.moc"
