/*
 * Pins down how one parameter record turns raw 16-bit words into text and back. Three conversions
 * are covered: toText for display, fromText for typed input, which refuses bad text with a
 * message, and textToRaw for profile or file texts, which follows different rules. Most tests
 * build a record in code and run it on a pre-filled buffer, so that a stray write shows up. The
 * rest cover defaults, attributes, model matching, address arithmetic and the lookup of code
 * texts. No profile is loaded in this program, and emptyCollection depends on that.
 */
#include "model/ModbusAddressCollection.h"
#include "model/ModbusParameterAddress.h"
#include "model/ModbusParameterGroup.h"
#include "model/no_such_element_exception.h"
#include "model/parser_exception.h"

#include <QtTest>

#include <boost/make_shared.hpp>

using Words = QList<quint16>;
using Record = ModbusParameterAddress;

namespace {

// Sets just the three fields the conversions here need; the others keep what the record's
// constructor gives them. The length counts 16-bit words, not bytes.
Record record(Record::DisplayType display, int length, const QString &unit = QString())
{
    Record r;
    r.Display = display;
    r.Length = length;
    r.Unit = unit;
    return r;
}

// A buffer wider than any record here, pre-filled so that untouched words show.
Words buffer(const Words &start = Words(), quint16 fill = 0)
{
    // Eight words leave room behind the longest record for checking that nothing is written past
    // it. The start list must not be longer than that.
    Words words(8, fill);
    for (int i = 0; i < start.size(); ++i)
        words[i] = start.at(i);
    return words;
}

} // namespace

// Holds no data of its own: each test builds its records and buffers afresh, and only the profile
// singleton outlives a test.
class TestParameterRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every display type: raw words to text, and the text typed back gives the same words.
    void bothWays_data()
    {
        // The display type travels through the table as an int and is cast back in the test, so
        // the enum needs no metatype registration.
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<Words>("raw");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typedBack");  // fromText of the text gives the raw words

        // The first character is in the low byte: 'a' is 0x61 and 'b' is 0x62, giving 0x6261. The
        // unit "mm" is not appended to a text.
        QTest::newRow("Text") << int(Record::Text) << 4 << "mm" << Words{0x6261, 0x0063, 0, 0} << "abc" << true;
        // The record is one word long, so the 'c' in the second word lies outside it and must not
        // be shown. This is text that fills its record without a closing zero.
        QTest::newRow("Text full") << int(Record::Text) << 1 << "" << Words{0x6261, 0x0063} << "ab" << false;
        // The bytes are UTF-8, so one character can take a whole word: C2 in the low byte and A9
        // in the high byte.
        QTest::newRow("Text utf8") << int(Record::Text) << 2 << "" << Words{0xA9C2, 0} << QString::fromUtf8("\xC2\xA9") << true;
        // Each hexadecimal digit of the word becomes one part of the version.
        QTest::newRow("Version") << int(Record::Version) << 1 << "" << Words{0x1234} << "1.2.3.4" << false;
        // The same word splits differently here: the two middle digits stay together as 23.
        QTest::newRow("FirmwareVersion") << int(Record::FirmwareVersion) << 1 << "" << Words{0x1234} << "1.23.4" << false;
        QTest::newRow("Hex 1") << int(Record::Hex) << 1 << "" << Words{0x1A2B} << "0x1A2B" << true;
        // The low word comes first: 0x5678 followed by 0x1234 is the number 0x12345678.
        QTest::newRow("Hex 2") << int(Record::Hex) << 2 << "" << Words{0x5678, 0x1234} << "0x12345678" << true;
        QTest::newRow("Hex unit") << int(Record::Hex) << 1 << "ms" << Words{0x001A} << "0x001A ms" << false;
        // One word is read as unsigned, while the next row reads two words of the same bits as
        // signed and gives -1.
        QTest::newRow("Dec 1") << int(Record::Dec) << 1 << "" << Words{0xFFFF} << "65535" << true;
        QTest::newRow("Dec 2") << int(Record::Dec) << 2 << "" << Words{0xFFFF, 0xFFFF} << "-1" << true;
        QTest::newRow("Dec 2 large") << int(Record::Dec) << 2 << "" << Words{0x0001, 0x0001} << "65537" << true;
        QTest::newRow("Short") << int(Record::Short) << 1 << "" << Words{0xFFFB} << "-5" << true;
        // Floats are stored as whole thousandths: -12.345 becomes -12345, which is 0xFFFFCFC7 and
        // is stored with the low word first.
        QTest::newRow("Float 2") << int(Record::Float) << 2 << "" << Words{0xCFC7, 0xFFFF} << "-12.345" << true;
        // 0x000F4240 is 1000000 thousandths, so 1000 is shown, without decimals and followed by
        // the unit.
        QTest::newRow("Float 2 big") << int(Record::Float) << 2 << "V" << Words{0x4240, 0x000F} << "1000 V" << false;
        QTest::newRow("Float 1") << int(Record::Float) << 1 << "" << Words{1500} << "1.5" << true;
        QTest::newRow("Bin on") << int(Record::Bin) << 1 << "" << Words{1} << "ON" << false;
        // The high byte plays no part, so 0x0101 is shown like 1. The next row shows that this is
        // not a plain test for non-zero, as 2 gives OFF.
        QTest::newRow("Bin low byte") << int(Record::Bin) << 1 << "" << Words{0x0101} << "ON" << false;
        QTest::newRow("Bin 2") << int(Record::Bin) << 1 << "" << Words{2} << "OFF" << false;
        QTest::newRow("Bin off") << int(Record::Bin) << 1 << "" << Words{0} << "OFF" << false;
        QTest::newRow("U8") << int(Record::U8) << 1 << "" << Words{0x00FF} << "255" << true;
        // Only the low byte counts: 0x1205 is shown as 5. Typing 5 would give 0x0005, so the row
        // cannot go both ways.
        QTest::newRow("U8 high byte ignored") << int(Record::U8) << 1 << "" << Words{0x1205} << "5" << false;
        // Typing -5 fills the whole word with the sign, giving 0xFFFB and not 0x00FB.
        QTest::newRow("S8") << int(Record::S8) << 1 << "" << Words{0xFFFB} << "-5" << true;
        QTest::newRow("U16") << int(Record::U16) << 1 << "rpm" << Words{0xFFFF} << "65535 rpm" << false;
        QTest::newRow("S16") << int(Record::S16) << 1 << "" << Words{0x8000} << "-32768" << true;
        // The same two words that Dec shows as -1 are the largest unsigned value here.
        QTest::newRow("U32") << int(Record::U32) << 2 << "" << Words{0xFFFF, 0xFFFF} << "4294967295" << true;
        QTest::newRow("S32") << int(Record::S32) << 2 << "" << Words{0xFFFE, 0xFFFF} << "-2" << true;
        // This row and the four after it have no text form: whatever the word holds, the result is
        // empty.
        QTest::newRow("Group") << int(Record::Group) << 1 << "" << Words{7} << "" << false;
        QTest::newRow("Menu") << int(Record::Menu) << 1 << "" << Words{7} << "" << false;
        QTest::newRow("ErrorCode") << int(Record::ErrorCode) << 1 << "" << Words{7} << "" << false;
        QTest::newRow("MotionGroup") << int(Record::MotionGroup) << 1 << "" << Words{7} << "" << false;
        QTest::newRow("Value") << int(Record::Value) << 1 << "" << Words{7} << "" << false;
    }
    void bothWays()
    {
        QFETCH(int, display);
        QFETCH(int, length);
        QFETCH(QString, unit);
        QFETCH(Words, raw);
        QFETCH(QString, text);
        QFETCH(bool, typedBack);
        const Record r = record(Record::DisplayType(display), length, unit);
        const Words shown = buffer(raw);
        QCOMPARE(r.toText(shown.constData()), text);
        if (typedBack) {
            Words typed = buffer(Words(), 0x5555);
            // Cuts the text at the first space, since a unit is shown after the number but is not
            // part of what is typed.
            r.fromText(text.section(QLatin1Char(' '), 0, 0), typed.data());
            QCOMPARE(typed.mid(0, raw.size()), raw);
            // In the rows typed back, the raw list is as long as the record, so this is the first
            // word behind it and must still hold the fill value.
            QCOMPARE(typed.at(raw.size()), quint16(0x5555));  // nothing past the record
        }
    }

    void binTexts()
    {
        Record r = record(Record::Bin, 1);
        r.TrueText = QStringLiteral("Enable");
        r.FalseText = QStringLiteral("Disable");
        // The record is one word long, so the address of a single variable is enough of a buffer.
        const quint16 on = 1, off = 0;
        QCOMPARE(r.toText(&on), QStringLiteral("Enable"));
        QCOMPARE(r.toText(&off), QStringLiteral("Disable"));
    }

    // Refused texts leave the buffer as it was and say why.
    void fromTextRefused_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The message names the permitted range, so each row fills in the limits that belong to
        // its type and length.
        const QString dec = QStringLiteral("Value is not valid decimal format or range is out of %1");
        // Two words hold four bytes, and the text has five.
        QTest::newRow("Text too long") << int(Record::Text) << 2 << "abcde" << "Length should be less than 4";
        QTest::newRow("Text empty") << int(Record::Text) << 2 << "" << "Text should not be empty.";
        QTest::newRow("Hex over 16 bits") << int(Record::Hex) << 1 << "12345" << "Value should be Hex format.";
        QTest::newRow("Hex over 32 bits") << int(Record::Hex) << 2 << "123456789" << "Value should be Hex format.";
        QTest::newRow("Hex not hex") << int(Record::Hex) << 1 << "0xg1" << "Value should be Hex format.";
        QTest::newRow("Hex sign") << int(Record::Hex) << 1 << "-1" << "Value should be Hex format.";
        QTest::newRow("Dec negative") << int(Record::Dec) << 1 << "-1" << dec.arg("0~65535");
        // This is one more than the largest signed 32-bit number; two-word Dec is signed, whereas
        // U32 below accepts up to 4294967295.
        QTest::newRow("Dec 2 over") << int(Record::Dec) << 2 << "2147483648" << dec.arg("-2147483648~2147483647");
        QTest::newRow("Short over") << int(Record::Short) << 1 << "32768" << dec.arg("-32768~32767");
        QTest::newRow("Float word") << int(Record::Float) << 2 << "abc" << "Value should be float format.";
        // The limit applies after scaling: 2147484 times 1000 is 2147484000, which is more than
        // the signed maximum of 2147483647.
        QTest::newRow("Float over") << int(Record::Float) << 2 << "2147484" << "Value should be float format.";
        // A one-word float has no room for a sign, while the two-word form takes negative numbers
        // such as -12.345.
        QTest::newRow("Float 1 negative") << int(Record::Float) << 1 << "-1" << "Value should be float format.";
        QTest::newRow("U8 negative") << int(Record::U8) << 1 << "-5" << dec.arg("0~255");
        QTest::newRow("U8 over") << int(Record::U8) << 1 << "256" << dec.arg("0~255");
        QTest::newRow("S8 over") << int(Record::S8) << 1 << "128" << dec.arg("-128~127");
        QTest::newRow("U16 word") << int(Record::U16) << 1 << "abc" << dec.arg("0~65535");
        QTest::newRow("S16 over") << int(Record::S16) << 1 << "-32769" << dec.arg("-32768~32767");
        QTest::newRow("U32 over") << int(Record::U32) << 2 << "4294967296" << dec.arg("0~4294967295");
        QTest::newRow("S32 under") << int(Record::S32) << 2 << "-2147483649" << dec.arg("-2147483648~2147483647");
    }
    void fromTextRefused()
    {
        QFETCH(int, display);
        QFETCH(int, length);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const Record r = record(Record::DisplayType(display), length);
        Words raw = buffer(Words(), 0x5555);
        try {
            r.fromText(text, raw.data());
            // Returning without an exception counts as a failure, because a silently accepted text
            // would not be reported to the user.
            QFAIL("accepted");
        } catch (const remote_io_utils::parser_exception &error) {
            QCOMPARE(error.message, message);
        }
        // The whole buffer is compared, so a text has to be checked completely before its first
        // word is written.
        QCOMPARE(raw, buffer(Words(), 0x5555));
    }

    void fromTextDetails()
    {
        // Hex takes the text with or without its prefix.
        const Record hex = record(Record::Hex, 1);
        quint16 word = 0;
        hex.fromText(QStringLiteral("1a2b"), &word);
        QCOMPARE(word, quint16(0x1A2B));
        // A shorter text replaces a longer one completely.
        const Record text = record(Record::Text, 3);
        Words raw = buffer(Words{0x6261, 0x6463, 0x6665});
        text.fromText(QStringLiteral("xyz"), raw.data());
        // The new text needs two words, and the third word of the record is cleared. Without that,
        // the old 0x6665 would be shown after "xyz".
        QCOMPARE(raw.mid(0, 4), (Words{0x7978, 0x007A, 0, 0}));
        QCOMPARE(text.toText(raw.constData()), QStringLiteral("xyz"));
        // Types without a typed form write nothing.
        Words menu = buffer(Words(), 9);
        // The call returns without an exception and leaves the buffer alone, so a caller gets no
        // sign that the text was not used.
        record(Record::Menu, 1).fromText(QStringLiteral("3"), menu.data());
        QCOMPARE(menu, buffer(Words(), 9));
    }

    // Texts from the profile or a file.
    void textToRaw_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("reverse");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Words>("raw");  // the first words of a buffer filled with 0x5555
        // The text fills one word and the second is cleared; 0x5555 in third place shows that
        // writing stops at the end of the record.
        QTest::newRow("Text") << int(Record::Text) << 2 << false << "ab" << Words{0x6261, 0, 0x5555};
        // An overlong text is cut to fit here, where fromText would refuse it.
        QTest::newRow("Text cut") << int(Record::Text) << 1 << false << "abc" << Words{0x6261, 0x5555};
        // The number needs more than 16 bits; a one-word record keeps the low 16, giving 0x2345,
        // instead of refusing it as fromText does.
        QTest::newRow("Hex low word") << int(Record::Hex) << 1 << false << "0x12345" << Words{0x2345, 0x5555};
        // Reverse swaps the two bytes of the word after it has been cut: 0x2345 becomes 0x4523.
        QTest::newRow("Hex swapped") << int(Record::Hex) << 1 << true << "0x12345" << Words{0x4523, 0x5555};
        // 65537 is 65536 + 1, so both the low and the high word are 1.
        QTest::newRow("Dec two words") << int(Record::Dec) << 2 << false << "65537" << Words{1, 1, 0x5555};
        QTest::newRow("Short") << int(Record::Short) << 1 << false << "-1" << Words{0xFFFF, 0x5555};
        // A Menu record takes a number from a file, although fromText writes nothing for it.
        QTest::newRow("Menu") << int(Record::Menu) << 1 << false << "3" << Words{3, 0x5555};
        QTest::newRow("U16") << int(Record::U16) << 1 << false << "0xFFFF" << Words{0xFFFF, 0x5555};
        QTest::newRow("Bin OFF") << int(Record::Bin) << 1 << false << "OFF" << Words{0, 0x5555};
        // The word is matched without regard to case; "0" in the next row shows that a digit is
        // accepted as well.
        QTest::newRow("Bin on") << int(Record::Bin) << 1 << false << "on" << Words{1, 0x5555};
        QTest::newRow("Bin 0") << int(Record::Bin) << 1 << false << "0" << Words{0, 0x5555};
        QTest::newRow("U32") << int(Record::U32) << 2 << false << "65537" << Words{1, 1, 0x5555};
        QTest::newRow("Float") << int(Record::Float) << 2 << false << "-12.345" << Words{0xCFC7, 0xFFFF, 0x5555};
        // A version has no way back into words: the buffer stays untouched and no exception is
        // thrown.
        QTest::newRow("Version") << int(Record::Version) << 1 << false << "1.2.3.4" << Words{0x5555};
    }
    void textToRaw()
    {
        QFETCH(int, display);
        QFETCH(int, length);
        QFETCH(bool, reverse);
        QFETCH(QString, text);
        QFETCH(Words, raw);
        Record r = record(Record::DisplayType(display), length);
        r.Reverse = reverse;
        Words out = buffer(Words(), 0x5555);
        r.textToRaw(text, out.data());
        // The expected list is shorter than the buffer, so just its leading words are compared; it
        // ends with a fill word to mark where writing must stop.
        QCOMPARE(out.mid(0, raw.size()), raw);
    }

    void textToRawRefused_data()
    {
        QTest::addColumn<int>("display");
        QTest::addColumn<QString>("text");
        // The prefix has to be a lower-case "0x"; with a capital X the text is not taken as a
        // number.
        QTest::newRow("Hex") << int(Record::Hex) << "0X10";
        // Short takes decimal numbers only, unlike U16, which accepts "0xFFFF".
        QTest::newRow("Short") << int(Record::Short) << "0xFFFF";
        QTest::newRow("U16") << int(Record::U16) << "-1";
        QTest::newRow("Float") << int(Record::Float) << "fast";
    }
    void textToRawRefused()
    {
        QFETCH(int, display);
        QFETCH(QString, text);
        const Record r = record(Record::DisplayType(display), 2);
        Words out = buffer(Words(), 0x5555);
        try {
            r.textToRaw(text, out.data());
            QFAIL("accepted");
        } catch (const remote_io_utils::parser_exception &error) {
            QCOMPARE(error.message, QStringLiteral("illegal value"));
        }
        // A refused text leaves the buffer unchanged here as well, so a caller can keep the value
        // it had before.
        QCOMPARE(out, buffer(Words(), 0x5555));
    }

    // Float: what a user types, what a profile default gives and what is shown agree.
    void floatOneEncoding()
    {
        const Record r = record(Record::Float, 2, QStringLiteral("mA"));
        Words typed = buffer(), stored = buffer();
        r.fromText(QStringLiteral("3.25"), typed.data());
        r.textToRaw(QStringLiteral("3.25"), stored.data());
        // Compares all eight words, so the two ways of writing must also agree on leaving the rest
        // of the buffer alone.
        QCOMPARE(typed, stored);
        // 3.25 times 1000 is 3250, which fits in the low word and leaves the high word 0.
        QCOMPARE(typed.mid(0, 2), (Words{3250, 0}));
        QCOMPARE(r.toText(typed.constData()), QStringLiteral("3.25 mA"));
    }

    void motionGroupDefault()
    {
        // The length of the group itself is 0; its size comes from its members.
        Record group = record(Record::MotionGroup, 0);
        group.Children = boost::make_shared<ModbusParameterAddressVector>();
        Record a = record(Record::U32, 2), b = record(Record::S16, 1), c = record(Record::U8, 1);
        a.DefaultValue = QStringLiteral("65537");
        b.DefaultValue = QStringLiteral("-1");
        c.DefaultValue = QStringLiteral("bad");
        *group.Children << a << b;
        // Each member takes two words in the group, even the one-word S16, so two members make
        // four.
        QCOMPARE(group.rawWordCount(), 4);
        const std::vector<quint16> words = group.defaultWords();
        // 65537 gives 1, 1 and the S16 value -1 is widened with its sign to 0xFFFF, 0xFFFF.
        QCOMPARE(Words(words.begin(), words.end()), (Words{1, 1, 0xFFFF, 0xFFFF}));
        // A bad member keeps those written before it.
        group.Children->append(c);
        Words raw = buffer(Words(), 0x5555);
        QVERIFY_THROWS_EXCEPTION(remote_io_utils::parser_exception, group.defaultToRaw(raw.data()));
        // Members are written one after another, so an error in the third leaves the first two in
        // place and its own two words untouched. A caller that catches the exception has a partly
        // filled buffer.
        QCOMPARE(raw.mid(0, 6), (Words{1, 1, 0xFFFF, 0xFFFF, 0x5555, 0x5555}));
    }

    void defaultReverse()
    {
        Record r = record(Record::Hex, 1);
        r.DefaultValue = QStringLiteral("0x123456");
        r.Reverse = true;
        // The default is first cut to its low word, 0x3456, and then its bytes are swapped, giving
        // 0x5634.
        QCOMPARE(r.defaultWords().at(0), quint16(0x5634));
    }

    void enumerationTexts()
    {
        Record r;
        // Names are matched without regard to case.
        r.setDisplay(QStringLiteral("hex"));
        QCOMPARE(r.Display, Record::Hex);
        r.setDisplay(QStringLiteral("motiongroup"));
        QCOMPARE(r.Display, Record::MotionGroup);
        // An unknown name is ignored without an error and the earlier setting stays, as the access
        // text "X" does below.
        r.setDisplay(QStringLiteral("Decimal"));
        QCOMPARE(r.Display, Record::MotionGroup);
        r.setAccess(QStringLiteral("rw"));
        QCOMPARE(r.Access, Record::RW);
        r.setAccess(QStringLiteral("X"));
        QCOMPARE(r.Access, Record::RW);
        r.setIO(QStringLiteral("ao"));
        QVERIFY(r.isAnalogOutput() && r.isOutput() && !r.isInput());
        QVERIFY(r.isWritable());
    }

    void attributes()
    {
        Record r;
        QVERIFY(!r.hasResetCommand());
        // The order of these three checks matters: asking for the command gives 0 when it is
        // absent but also creates the entry, so hasResetCommand answers differently afterwards.
        QCOMPARE(r.resetCommand(), quint16(0));
        QVERIFY(r.hasResetCommand());  // the lookup inserts the key
        r.Attributes.insert(QStringLiteral("ResetCommand"), QStringLiteral("258"));
        QCOMPARE(r.resetCommand(), quint16(258));

        // Without bounds no value counts as out of range.
        QVERIFY(!r.isOutOfRange(0x8000));
        r.Attributes.insert(QStringLiteral("ValidLowerBound"), QStringLiteral("0"));
        r.Attributes.insert(QStringLiteral("ValidUpperBound"), QStringLiteral("100"));
        QVERIFY(!r.isOutOfRange(0));
        // Both bounds belong to the valid range: 0 and 100 pass, and 101 is the first value
        // refused above it.
        QVERIFY(!r.isOutOfRange(100));
        QVERIFY(r.isOutOfRange(101));
        // 0x8000 lies outside 0 to 100 whether it is read as 32768 or as -32768.
        QVERIFY(r.isOutOfRange(0x8000));
        r.Attributes.insert(QStringLiteral("ListenParameter"), QStringLiteral("Mode"));
        QCOMPARE(r.listenParameter(), QStringLiteral("Mode"));
        QCOMPARE(r.listenResetKey(), QString());
        QVERIFY(!r.isUnion());
    }

    void coupleType_data()
    {
        QTest::addColumn<int>("coupleType");
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("fits");
        // A type of 0 places no restriction on the model.
        QTest::newRow("0 any") << 0 << 1794 << true;
        // The match works in one direction: a 2675 record also fits model 2673, but a 2673 record
        // does not fit model 2675.
        QTest::newRow("2675 on P") << 2675 << 2673 << true;
        QTest::newRow("2675 on R") << 2675 << 2675 << true;
        QTest::newRow("2675 on base") << 2675 << 1794 << false;
        QTest::newRow("2673 on R") << 2673 << 2675 << false;
        QTest::newRow("2673 on P") << 2673 << 2673 << true;
        QTest::newRow("1794 on base") << 1794 << 1794 << true;
        QTest::newRow("1794 on P") << 1794 << 2673 << false;
        // An unlisted type fits nothing, not even a model with the same number.
        QTest::newRow("other") << 5 << 5 << false;
    }
    void coupleType()
    {
        QFETCH(int, coupleType);
        QFETCH(int, model);
        QFETCH(bool, fits);
        Record r;
        r.CoupleType = quint16(coupleType);
        QCOMPARE(r.appliesToModel(model), fits);
    }

    void groupsAndLookups()
    {
        ModbusParameterGroup group;
        group.Offset = 100;
        group.Interval = 50;
        // The address is the offset plus the index times the interval plus the position: 100 + 2 *
        // 50 + 5 = 205.
        QCOMPARE(group.address(2, 5), 205);

        ModbusParameterAddressVector list;
        Record a;
        a.TextId = QStringLiteral("LifeGuardTime");
        list << a;
        QCOMPARE(list.find(QStringLiteral("LifeGuardTime")).TextId, a.TextId);
        // Ids are compared with regard to case, and a miss gives -1, whereas find() throws.
        QCOMPARE(list.indexOfTextId(QStringLiteral("lifeguardtime")), -1);
        try {
            list.find(QStringLiteral("Missing"));
            QFAIL("found");
        } catch (const no_such_element_exception &error) {
            QCOMPARE(QString::fromLatin1(error.message), QStringLiteral("Non-exist tag name in ModbusParameterAddress"));
        }
    }

    // Copies of a record share its children.
    void childrenShared()
    {
        Record group = record(Record::Group, 1);
        group.Children = boost::make_shared<ModbusParameterAddressVector>();
        const Record copy = group;
        // Appended after the copy was made, so a copy with children of its own would still have
        // none.
        group.Children->append(Record());
        QCOMPARE(copy.Children->size(), 1);
    }

    void emptyCollection()
    {
        // Nothing in this program parses a profile, so the singleton is seen in its initial state.
        // A test that fills it earlier in the same run would break the checks below.
        const auto profile = ModbusAddressCollection::instance();
        QCOMPARE(profile.get(), ModbusAddressCollection::instance().get());
        QVERIFY(profile->couplerParameters.isEmpty());
        // -1 marks a command block without an address, as 0 could be a real one.
        QCOMPARE(profile->couplerCommands.Address, -1);
        QCOMPARE(profile->analogCommands.Address, -1);
        QVERIFY(profile->monitorRegistry);
        // Looking up an unknown name does not fail: it creates an entry with address 0 and length
        // 0 and returns it, as the last check of this test confirms.
        const monitor_address &m = profile->monitorRegistry->monitor(QStringLiteral("CouplerErrorCode"));
        QCOMPARE(m.Address, 0);
        QCOMPARE(m.Length, 0);
        QCOMPARE(m.CodeKind, int(monitor_address::ValueCoded));
        QVERIFY(profile->monitorRegistry->monitors.contains(QStringLiteral("CouplerErrorCode")));
    }

    void codeTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inserted");  // the code (value or bit) was added to the list
        QTest::newRow("value known") << int(monitor_address::ValueCoded) << 2 << "two" << false;
        // A value missing from the list gives an empty text and is added to the list by the
        // lookup.
        QTest::newRow("value unknown") << int(monitor_address::ValueCoded) << 7 << "" << true;
        // 5 has bits 0 and 2 set, so the texts stored under 0 and 2 are joined.
        QTest::newRow("bits 0 and 2") << int(monitor_address::BitCoded) << 5 << "bit0 | two" << false;
        // 9 has bits 0 and 3 set. Bit 3 has no text, but its separator is still written and an
        // empty entry is added.
        QTest::newRow("bit 3 missing") << int(monitor_address::BitCoded) << 9 << "bit0 | " << true;
        // No bit is set, so nothing is looked up, even though the list has an entry under 0.
        QTest::newRow("zero") << int(monitor_address::BitCoded) << 0 << "" << false;
        QTest::newRow("bit 15") << int(monitor_address::BitCoded) << 0x8000 << "bit15" << false;
        // The text column is not used for this row; the test checks the result by its shape
        // instead.
        QTest::newRow("all bits") << int(monitor_address::BitCoded) << 0xFFFF << "" << true;
        // A kind that is neither value nor bit coded gives no text and leaves the list alone.
        QTest::newRow("other kind") << 4 << 1 << "" << false;
    }
    void codeTexts()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(bool, inserted);
        // Built anew for each row, because a lookup can add entries that would change the outcome
        // of the next row.
        monitor_address_coll registry;
        registry.codeLists[QStringLiteral("T")] = {{0, QStringLiteral("bit0")}, {2, QStringLiteral("two")},
                                                   {15, QStringLiteral("bit15")}};
        monitor_address m;
        m.ErrorCodeTable = QStringLiteral("T");
        m.CodeKind = kind;
        const QString result = registry.codeText(m, quint16(code));
        if (code == 0xFFFF) {
            // Every bit from 0 to 15, each once, and the lookup ends.
            QCOMPARE(result.count(QStringLiteral(" | ")), 15);
            QVERIFY(result.startsWith(QStringLiteral("bit0 | ")));
            QVERIFY(result.endsWith(QStringLiteral(" | bit15")));
            QCOMPARE(registry.codeLists.value(QStringLiteral("T")).size(), 16);
            return;
        }
        QCOMPARE(result, text);
        // The list starts with three entries, so a larger size means that the lookup added one.
        QCOMPARE(registry.codeLists.value(QStringLiteral("T")).size() > 3, inserted);
    }
};

// Provides main() without a GUI application, as converting words and texts needs no display.
QTEST_GUILESS_MAIN(TestParameterRecord)
#include "tst_parameter_record.moc"
