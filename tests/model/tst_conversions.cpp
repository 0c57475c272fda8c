/*
 * Checks free functions that convert between register words, bits, hexadecimal and binary text,
 * and numbers typed as text. Bit positions count from the lowest bit of the first word, and in bit
 * texts the first character is the lowest bit. The buffers are plain arrays whose length the
 * functions cannot know, so the offsets and counts passed here stay within them. Results that are
 * cut, wrapped or rejected are pinned next to the ordinary ones, since callers can depend on them.
 */
#include "model/parser_exception.h"
#include "model/remote_io_utils_convert.h"
#include "model/remote_io_utils_parse.h"

#include <QCoreApplication>
#include <QtTest>

using namespace remote_io_utils;

class TestConversions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bytesToBits()
    {
        // Element i supplies bit i, so 1, 0, 1, 1 reads as 0b1101, the reverse of the order in the
        // array.
        const quint8 bytes[] = {1, 0, 1, 1};
        QCOMPARE(bytes_to_bits(bytes, 4), quint32(0b1101));
        quint8 many[33] = {};
        many[32] = 1;  // position 32 wraps onto bit 0
        QCOMPARE(bytes_to_bits(many, 33), quint32(1));
    }

    void getBits_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("across words") << 15 << 2 << 3;
        QTest::newRow("one bit") << 0 << 1 << 1;
        QTest::newRow("whole first word") << 0 << 16 << 0x8001;
        // The field covers bit 16, which is set, but the result holds only 16 bits, so it equals
        // the row above.
        QTest::newRow("beyond 16 bits lost") << 0 << 20 << 0x8001;
        QTest::newRow("second word") << 16 << 4 << 1;
    }
    void getBits()
    {
        QFETCH(int, offset);
        QFETCH(int, count);
        QFETCH(int, expected);
        const quint16 words[] = {0x8001, 0x0001};
        QCOMPARE(int(get_bits(words, offset, count)), expected);
    }

    void setBits()
    {
        quint16 words[] = {0xFFFF, 0xFFFF};
        // The buffer starts with all bits set, so the zeros written to bits 28 to 31 are visible
        // as the cleared top digit of the second word.
        set_bits(words, 12, 20, 0xFFFFFFFF);
        // Bits 12..27 take the value's low 16 bits, bits 28..31 get zeros.
        QCOMPARE(words[0], quint16(0xFFFF));
        QCOMPARE(words[1], quint16(0x0FFF));
        // Only the second hexadecimal digit changes, from F to 5; the bits around the field are
        // kept.
        set_bits(words, 4, 4, 0x5);
        QCOMPARE(words[0], quint16(0xFF5F));
    }

    void toggleBit()
    {
        quint16 words[] = {0x0000, 0x0010};
        // Bit 20 is bit 4 of the second word, mask 0x0010. The return value is the state after the
        // change.
        QCOMPARE(int(toggle_bit(words, 20)), 0);
        QCOMPARE(words[1], quint16(0));
        QCOMPARE(int(toggle_bit(words, 20)), 1);
        QCOMPARE(words[1], quint16(0x0010));
        QCOMPARE(words[0], quint16(0));
    }

    void swapping()
    {
        quint16 words[] = {0x1234, 0xABCD};
        // A count of 0 changes nothing, and a count of 1 below swaps the first word only.
        swap_bytes(words, 0);
        QCOMPARE(words[0], quint16(0x1234));
        swap_bytes(words, 1);
        QCOMPARE(words[0], quint16(0x3412));
        QCOMPARE(words[1], quint16(0xABCD));
        quint16 copy[2] = {};
        copy_swapped(copy, words, 2);
        QCOMPARE(copy[0], quint16(0x1234));
        QCOMPARE(copy[1], quint16(0xCDAB));
        // Larger numbers are cut to their low 16 bits instead of being limited to the range, so -1
        // becomes 0xFFFF.
        QCOMPARE(to_register_value(0x12345), quint16(0x2345));
        QCOMPARE(to_register_value(-1), quint16(0xFFFF));
    }

    void hexTexts()
    {
        const quint16 words[] = {0x00AB, 0x1234};
        QCOMPARE(words_to_hex_text(words, 2), QStringLiteral("00ab1234"));
        quint16 out[3] = {9, 9, 9};
        // The incomplete last group "12" is read as 0x0012 here, whereas
        // ProjectValue::setFromHexText drops such a group.
        hex_text_to_words(QStringLiteral("00ab12"), out, 2);
        QCOMPARE(out[0], quint16(0x00AB));
        QCOMPARE(out[1], quint16(0x0012));
        // The text has two groups for three words; the word without a group is cleared too, so no
        // old 9 remains.
        hex_text_to_words(QStringLiteral("zz12-123"), out, 3);
        QCOMPARE(out[0], quint16(0));  // not hexadecimal
        QCOMPARE(out[1], quint16(0));  // a sign is no digit
        QCOMPARE(out[2], quint16(0));  // missing
    }

    void bitTexts()
    {
        QCOMPARE(text_to_bits(QStringLiteral("101")), quint32(5));
        QCOMPARE(text_to_bits(QStringLiteral("1x1")), quint32(5));
        QCOMPARE(bits_to_text(5, 4), QStringLiteral("1010"));
        // Positions past 31 wrap around: character 32 shows bit 0 again, hence the second 1, and
        // character 33 shows bit 1.
        QCOMPARE(bits_to_text(1, 34), QStringLiteral("1") + QString(31, QLatin1Char('0')) + QStringLiteral("10"));
        quint16 words[] = {0x0000, 0xFFFF};
        // A dash leaves its bit alone and still takes a position. The 0 therefore clears bit 16,
        // bit 17 keeps its 1, and the 1 sets bit 18, which gives 0xFFFE.
        text_to_word_bits(QString(16, QLatin1Char('-')) + QStringLiteral("0-1"), words);
        QCOMPARE(words[0], quint16(0));
        QCOMPARE(words[1], quint16(0xFFFE));
        QCOMPARE(word_bits_to_text(words, 18), QString(16, QLatin1Char('0')) + QStringLiteral("01"));
    }

    void hexFormats()
    {
        // The second argument counts bytes and sets a minimum of two digits for each; a wider
        // number such as 0x12345 is never shortened. to_hex4 differs in using four digits and
        // lower case.
        QCOMPARE(to_hex(26, 1), QStringLiteral("0x1A"));
        QCOMPARE(to_hex(26, 2), QStringLiteral("0x001A"));
        QCOMPARE(to_hex(0x12345, 1), QStringLiteral("0x12345"));
        QCOMPARE(to_hex(0xDEADBEEF, 4), QStringLiteral("0xDEADBEEF"));
        QCOMPARE(to_hex4(26), QStringLiteral("0x001a"));
        QCOMPARE(to_hex4(0x12345), QStringLiteral("0x12345"));
    }

    // Menu choices and code-list keys against register words: the low 16 bits, and only
    // values one register can hold.
    void registerWords_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<bool>("meets");
        QTest::newRow("zero") << qint64(0) << 0 << true << true;
        QTest::newRow("minus one is 0xFFFF") << qint64(-1) << 0xFFFF << true << true;
        QTest::newRow("lowest signed") << qint64(-32768) << 0x8000 << true << true;
        QTest::newRow("highest unsigned") << qint64(0xFFFF) << 0xFFFF << true << true;
        QTest::newRow("other word") << qint64(5) << 6 << true << false;
        // -32769 has the low bits 0x7FFF and 0x10001 has the low bits 1, so both words would match
        // after cutting. They must still be refused, because the number does not fit one register
        // as either signed or unsigned.
        QTest::newRow("below signed range") << qint64(-32769) << 0x7FFF << false << false;
        QTest::newRow("above unsigned range") << qint64(0x10001) << 1 << false << false;
    }

    void registerWords()
    {
        QFETCH(qint64, value);
        QFETCH(int, word);
        QFETCH(bool, fits);
        QFETCH(bool, meets);
        QCOMPARE(fits_register(value), fits);
        QCOMPARE(meets_word(value, quint16(word)), meets);
    }

    void parseNumbers_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("int hex") << "int" << "0x10" << true << qint64(16);
        // The hexadecimal prefix is accepted in lower case only. In rows marked invalid the
        // expected number is a filler and is not compared.
        QTest::newRow("int upper X") << "int" << "0X10" << false << qint64(0);
        QTest::newRow("int word") << "int" << "ten" << false << qint64(0);
        QTest::newRow("int empty") << "int" << "" << false << qint64(0);
        QTest::newRow("int bare prefix") << "int" << "0x" << false << qint64(0);
        QTest::newRow("int negative") << "int" << "-2147483648" << true << qint64(-2147483648LL);
        QTest::newRow("int too big") << "int" << "2147483648" << false << qint64(0);
        QTest::newRow("int hex too big") << "int" << "0x80000000" << false << qint64(0);
        QTest::newRow("int hex sign") << "int" << "0x-1" << false << qint64(0);
        // Hexadecimal text is range-checked as a positive number, not taken as a bit pattern:
        // 0xFFFF is 65535, too big for a short but valid for a ushort.
        QTest::newRow("short 0xFFFF") << "short" << "0xFFFF" << false << qint64(0);
        QTest::newRow("short min") << "short" << "-32768" << true << qint64(-32768);
        QTest::newRow("short 32768") << "short" << "32768" << false << qint64(0);
        QTest::newRow("ushort 0xFFFF") << "ushort" << "0xFFFF" << true << qint64(65535);
        QTest::newRow("ushort -1") << "ushort" << "-1" << false << qint64(0);
        QTest::newRow("ushort 65536") << "ushort" << "65536" << false << qint64(0);
    }
    void parseNumbers()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, expected);
        try {
            qint64 value = 0;
            if (kind == QLatin1String("int"))
                value = parse_int(text);
            else if (kind == QLatin1String("short"))
                value = parse_short(text);
            else
                value = parse_ushort(text);
            // Reaching this line means the parser accepted the text, so a row marked invalid fails
            // here with the number it produced.
            QVERIFY2(valid, qPrintable(QStringLiteral("accepted as %1").arg(value)));
            QCOMPARE(value, expected);
        } catch (const parser_exception &error) {
            QVERIFY2(!valid, qPrintable(error.message));
            // Bad syntax and values out of range give the same message.
            QCOMPARE(error.message, QStringLiteral("illegal value"));
        }
    }

    void parseBool_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("on") << "on" << true;
        QTest::newRow("ON") << "ON" << true;
        QTest::newRow("1") << "1" << true;
        // Only "0" and "off", in either case, mean false; an empty or unknown text counts as true.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("anything") << "yes" << true;
        QTest::newRow("Off") << "Off" << false;
        QTest::newRow("0") << "0" << false;
    }
    void parseBool()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(parse_bool(text), expected);
    }

    void dataTypePath()
    {
        // The path starts at the executable's directory, so it does not depend on the current
        // working directory.
        QCOMPARE(data_type_file_path(QStringLiteral("Kesto.xml")),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/Data Type/Kesto.xml"));
    }
};

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_conversions.moc"
