/*
 * Checks the word buffer behind a project value: its text forms, bit fields that cross words,
 * access past its end, defaults taken from a parameter record, and deep copies of a map of values.
 * Most tests start from a small literal value, apply one operation and compare all the words, so
 * an unwanted change elsewhere shows too. Defaults are table-driven: the data slot builds records
 * with the helpers, and the test slot applies each one over old content.
 */
#include "model/ModbusParameterAddress.h"
#include "model/ProjectValue.h"

#include <boost/make_shared.hpp>

#include <QtTest>

using Words = std::vector<quint16>;
// Qt Test stores column values in QVariant, so both types must be declared as metatypes before
// addColumn and QFETCH use them.
Q_DECLARE_METATYPE(Words)
Q_DECLARE_METATYPE(ModbusParameterAddress)

static ModbusParameterAddress record(ModbusParameterAddress::DisplayType display, int length,
                                     const QString &defaultValue, bool reverse = false)
{
    ModbusParameterAddress r;
    r.TextId = QStringLiteral("P");
    r.Display = display;
    r.Length = length;
    r.Access = ModbusParameterAddress::RW;
    r.DefaultValue = defaultValue;
    r.Reverse = reverse;
    return r;
}

static ModbusParameterAddress motionChild(ModbusParameterAddress::DisplayType display, const QString &defaultValue)
{
    // A child's length follows from its type: two registers for U32, one for anything else.
    return record(display, display == ModbusParameterAddress::U32 ? 2 : 1, defaultValue);
}

class tst_ProjectValue : public QObject
{
    Q_OBJECT

private slots:
    void hexText()
    {
        // Each word becomes four lower-case digits in word order, without swapping bytes; the
        // argument limits how many words are written.
        ProjectValue value({0x00AB, 0x1234});
        QCOMPARE(value.toHexText(), QStringLiteral("00ab1234"));
        QCOMPARE(value.toHexText(1), QStringLiteral("00ab"));

        ProjectValue read;
        read.setFromHexText(QStringLiteral("00ab1234"));
        QCOMPARE(read.words(), (Words{0x00AB, 0x1234}));
        // Only complete groups of four digits count, so the trailing "123" is dropped. A complete
        // group that is not hexadecimal still takes its place, as a zero word.
        read.setFromHexText(QStringLiteral("00ab123"));
        QCOMPARE(read.words(), Words{0x00AB});
        read.setFromHexText(QStringLiteral("zz12"));
        QCOMPARE(read.words(), Words{0});
    }

    void bitText()
    {
        ProjectValue value;
        // The first character is bit 0, so the last of these 17 lands in bit 0 of a second word.
        // Without a count, toBitText gives a single bit.
        value.setFromBitText(QStringLiteral("10000000000000001"));
        QCOMPARE(value.words(), (Words{0x0001, 0x0001}));
        QCOMPARE(value.toBitText(17), QStringLiteral("10000000000000001"));
        QCOMPARE(value.toBitText(), QStringLiteral("1"));
        // A character other than 1 counts as 0 but keeps its position, giving bits 0 and 2.
        value.setFromBitText(QStringLiteral("1x1"));
        QCOMPARE(value.words(), Words{0x0005});
    }

    void bitFieldsCrossWords()
    {
        ProjectValue value({0x8001, 0x0001});
        // Bit 15 is the top of the first word and bit 16 the bottom of the second; both are set,
        // so the field reads 3.
        QCOMPARE(value.bits(15, 2), quint16(3));
        QVERIFY(value.bit(16));
        QVERIFY(!value.bit(1));
        // 0x5 puts 1, 0, 1, 0 into bits 14 to 17: bit 14 is set and bit 15 cleared in the first
        // word, bit 16 stays set and bit 17 clear in the second.
        value.setBits(14, 4, 0x5);
        QCOMPARE(value.words(), (Words{0x4001, 0x0001}));
        // toggleBit returns the new state, not the old one.
        QCOMPARE(value.toggleBit(14), quint16(0));
        QCOMPARE(value.toggleBit(14), quint16(1));
        QCOMPARE(value.words(), (Words{0x4001, 0x0001}));
    }

    // A short value is never read or written past its end.
    void accessOutsideTheValue()
    {
        ProjectValue value({0x1111, 0x2222});
        QCOMPARE(value.word(2), quint16(0));
        QCOMPARE(value.word(-1), quint16(0));
        value.setWord(5, 0xFFFF);
        const quint16 source[4] = {1, 2, 3, 4};
        // Of four words offered at index 1 only the first fits; the value does not grow.
        value.setWords(1, 4, source);
        QCOMPARE(value.words(), (Words{0x1111, 0x0001}));
        quint16 destination[3] = {9, 9, 9};
        // The part of the destination beyond the value is filled with zeros, so the old 9s must
        // not survive.
        value.copyWords(destination, 1, 3);
        QCOMPARE(Words(destination, destination + 3), (Words{0x0001, 0, 0}));
        // Only bits 30 and 31 exist, so 0x0001 becomes 0xC001 and reading the same field gives 3.
        value.setBits(30, 4, 0xF);
        QCOMPARE(value.words(), (Words{0x1111, 0xC001}));
        QCOMPARE(value.bits(30, 4), quint16(0x3));
        QCOMPARE(value.toggleBit(40), quint16(0));
        QCOMPARE(value.size(), 2);
    }

    void profileDefault_data()
    {
        using R = ModbusParameterAddress;
        QTest::addColumn<ModbusParameterAddress>("record");
        QTest::addColumn<int>("count");
        QTest::addColumn<Words>("words");

        // Bin defaults follow the boolean rule: OFF and 0 clear every channel bit.
        QTest::newRow("Bin OFF") << record(R::Bin, 1, "OFF") << 2 << Words{0, 0};
        QTest::newRow("Bin off") << record(R::Bin, 1, "off") << 1 << Words{0};
        QTest::newRow("Bin 0") << record(R::Bin, 1, "0") << 1 << Words{0};
        QTest::newRow("Bin ON") << record(R::Bin, 1, "ON") << 2 << Words{0xFFFF, 0xFFFF};
        QTest::newRow("Bin 1") << record(R::Bin, 1, "1") << 1 << Words{0xFFFF};
        // 65537 is 0x10001, stored low word first as 1, 1. A wider count pads with zero instead of
        // repeating the number, unlike the one-word types.
        QTest::newRow("U32 65537") << record(R::U32, 2, "65537") << 2 << Words{0x0001, 0x0001};
        QTest::newRow("U32 wider value") << record(R::U32, 2, "65537") << 3 << Words{0x0001, 0x0001, 0};
        QTest::newRow("U16 repeated per word") << record(R::U16, 1, "100") << 3 << Words{100, 100, 100};
        QTest::newRow("Dec") << record(R::Dec, 1, "7") << 1 << Words{7};
        QTest::newRow("Hex repeated per word") << record(R::Hex, 1, "0x1a") << 2 << Words{0x1A, 0x1A};
        // A two-word number keeps its high word.
        QTest::newRow("Dec of two words") << record(R::Dec, 2, "5") << 2 << Words{5, 0};
        // Count equals the record's length here, so the number is split over both words. With a
        // count of 4 the same kind of record repeats its low word for each channel.
        QTest::newRow("Hex of two words") << record(R::Hex, 2, "0x12345678") << 2 << Words{0x5678, 0x1234};
        // Float defaults are stored in thousandths: 1.5 becomes 1500.
        QTest::newRow("Float of two words") << record(R::Float, 2, "1.5") << 2 << Words{1500, 0};
        // One word per channel when the count is a channel count.
        QTest::newRow("Hex of two words per channel") << record(R::Hex, 2, "0x11") << 4 << Words{0x11, 0x11, 0x11, 0x11};
        QTest::newRow("count 0") << record(R::U16, 1, "100") << 0 << Words{};
        // Both swaps meet: the words end up in the order of an unreversed record.
        QTest::newRow("Hex reversed") << record(R::Hex, 1, "0x1234", true) << 1 << Words{0x1234};
        // The whole text, not only its first `count` bytes.
        QTest::newRow("Text longer than count bytes")
            << record(R::Text, 8, "Kesto-Station01") << 8
            << Words{0x654B, 0x7473, 0x2D6F, 0x7453, 0x7461, 0x6F69, 0x306E, 0x0031};
        // Text packs two characters per word, the first in the low byte: "AB" is 0x4241, and the
        // remaining words are zero.
        QTest::newRow("Text short") << record(R::Text, 4, "AB") << 4 << Words{0x4241, 0, 0, 0};

        // The children need 2 + 1 + 2 = 5 registers, but the value holds two words for each unit
        // of count, 10 in all. The three children fill six of them and the rest stay zero.
        R group = record(R::MotionGroup, 5, "0");
        group.Children = boost::make_shared<ModbusParameterAddressVector>();
        group.Children->append(motionChild(R::U32, "10000"));
        group.Children->append(motionChild(R::U16, "20"));
        group.Children->append(motionChild(R::U32, "70000"));
        // One 32-bit slot per child, every child's default in place.
        QTest::newRow("MotionGroup") << group << 5 << Words{10000, 0, 20, 0, 0x1170, 0x0001, 0, 0, 0, 0};
    }

    void profileDefault()
    {
        QFETCH(ModbusParameterAddress, record);
        QFETCH(int, count);
        QFETCH(Words, words);
        // The old word makes sure that setDefault replaces the content, even with an empty result
        // for count 0.
        ProjectValue value({0xDEAD});
        value.setDefault(record, count);
        QCOMPARE(value.words(), words);
    }

    void deepCopyOwnsItsValues()
    {
        ProjectValueMap values;
        values.insert("A", boost::make_shared<ProjectValue>(Words{1, 2}));
        // A null value has nothing to clone; its key must survive the copy and still hold null.
        values.insert("Empty", ProjectValue::project_value_t());
        ProjectValueMap copy = deepCopy(values);
        copy["A"]->setWord(0, 9);
        QCOMPARE(values["A"]->word(0), quint16(1));
        QCOMPARE(copy["A"]->words(), (Words{9, 2}));
        QVERIFY(copy.contains("Empty") && !copy["Empty"]);
    }
};

QTEST_GUILESS_MAIN(tst_ProjectValue)
#include "tst_ProjectValue.moc"
