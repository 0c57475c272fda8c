/*
 * Writes byte sequences to numbered files in a temporary folder and checks the rows that
 * readCsvFile() makes of them, along with the flag that tells whether the file could be opened.
 * The table covers line ends, the byte-order mark and quoting; separate tests take a missing file
 * and blank rows.
 */
#include "model/readCsvFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Rows = QList<QStringList>;

class tst_readCsvFile : public QObject
{
    Q_OBJECT

private:
    // Ends the program on failure with qFatal(), because QVERIFY returns without a value and so
    // cannot stand in a function that returns a path. The QFile closes on return, before the
    // caller reads the file.
    QString writeFile(const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("file%1.csv").arg(m_count++));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

    QTemporaryDir m_dir;
    int m_count = 0;

private slots:
    void rows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Rows>("rows");

        const Rows two = {{"a", "b"}, {"c", "d"}};
        QTest::newRow("LF") << QByteArray("a,b\nc,d\n") << two;
        QTest::newRow("CR LF") << QByteArray("a,b\r\nc,d\r\n") << two;
        QTest::newRow("no final line feed") << QByteArray("a,b\nc,d") << two;
        // The literal is split after the mark, since the letter a that follows would otherwise be
        // read as another hexadecimal digit of the escape.
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "a,b\nc,d\n") << two;
        QTest::newRow("empty file") << QByteArray() << Rows{{""}};
        QTest::newRow("blank line") << QByteArray("a\n\nb\n") << Rows{{"a"}, {""}, {"b"}};
        QTest::newRow("quoted comma and line feed")
            << QByteArray("\"x,y\",\"line1\nline2\"\n") << Rows{{"x,y", "line1\nline2"}};
        QTest::newRow("doubled quote inside quoting") << QByteArray("\"say \"\"hi\"\"\"\n") << Rows{{"say \"hi\""}};
        QTest::newRow("two quotes outside quoting") << QByteArray("a,\"\",b\n") << Rows{{"a", "", "b"}};
        QTest::newRow("quote opening mid-field") << QByteArray("ab\"c,d\"e\n") << Rows{{"abc,de"}};
        QTest::newRow("fields not trimmed") << QByteArray(" a , b\n") << Rows{{" a ", " b"}};
        QTest::newRow("lone carriage return kept") << QByteArray("a\rb\n") << Rows{{"a\rb"}};
        QTest::newRow("UTF-8") << QByteArray("\"Temp \xC2\xB0" "C\"\n") << Rows{{QString::fromUtf8("Temp \xC2\xB0" "C")}};
        QTest::newRow("unclosed quote keeps the last row")
            << QByteArray("a\n\"b,c\n") << Rows{{"a"}, {"b,c"}};
    }

    void rows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Rows, rows);
        // Starts with the opposite of the expected result, so a flag that is never set fails the
        // test.
        bool opened = false;
        QCOMPARE(readCsvFile(writeFile(bytes), &opened), rows);
        QVERIFY(opened);
    }

    void missingFileReadsAsEmptyText()
    {
        bool opened = true;
        QCOMPARE(readCsvFile(m_dir.filePath("absent.csv"), &opened), Rows{{""}});
        QVERIFY(!opened);
    }

    void blankRows()
    {
        QVERIFY(isBlankCsvRow({""}));
        QVERIFY(isBlankCsvRow({" ", "", "\t"}));
        QVERIFY(!isBlankCsvRow({"", "x"}));
    }
};

QTEST_GUILESS_MAIN(tst_readCsvFile)
#include "tst_readCsvFile.moc"
