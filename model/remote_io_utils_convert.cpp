/*
 * Converts register words to and from bits, hexadecimal text and "1"/"0" text. Bit access on word
 * arrays goes through bit_at and put_bit, which hold the one rule for where a bit lies. Neither
 * checks bounds, so offsets must not be negative and the caller's array must cover the whole
 * range.
 */
#include "model/remote_io_utils_convert.h"

#include "model/remote_io_utils_parse.h"

namespace remote_io_utils {

quint32 bytes_to_bits(const quint8 *bytes, int count)
{
    quint32 value = 0;
    // Byte 32 falls on bit 0 again and is ORed with byte 0. A byte above 1 would spill into
    // neighbouring bits.
    for (int i = 0; i < count; ++i)
        value |= quint32(bytes[i]) << (i % 32);
    return value;
}

static bool bit_at(const quint16 *words, int bit)
{
    // Bit 21 is bit 5 of word 1.
    return (words[bit / 16] >> (bit % 16)) & 1u;
}

static void put_bit(quint16 *words, int bit, bool set)
{
    const quint16 mask = quint16(1u << (bit % 16));
    if (set)
        words[bit / 16] |= mask;
    else
        words[bit / 16] &= quint16(~mask);
}

quint16 get_bits(const quint16 *words, int bit_offset, int count)
{
    quint16 value = 0;
    // With offset 14 and count 4 the result takes bits 14 and 15 of word 0, then bits 0 and 1 of
    // word 1, as its bits 0 to 3.
    for (int i = 0; i < count && i < 16; ++i) {
        if (bit_at(words, bit_offset + i))
            value |= quint16(1u << i);
    }
    return value;
}

void set_bits(quint16 *words, int bit_offset, int count, quint32 value)
{
    // Every bit of the count is written, even past 16. The test i < 16 comes before the shift
    // because shifting a 32-bit value by 32 or more is undefined.
    for (int i = 0; i < count; ++i)
        put_bit(words, bit_offset + i, i < 16 && ((value >> i) & 1u));
}

quint16 toggle_bit(quint16 *words, int bit_offset)
{
    const bool now_set = !bit_at(words, bit_offset);
    put_bit(words, bit_offset, now_set);
    return now_set ? 1 : 0;
}

quint16 to_register_value(qint32 value)
{
    // Keeps the low 16 bits: -1 gives 0xFFFF and 65541 gives 5.
    return quint16(quint32(value) & 0xFFFFu);
}

bool fits_register(qint64 value)
{
    return value >= -32768 && value <= 0xFFFF;
}

bool meets_word(qint64 value, quint16 word)
{
    // The range check must come first, or 65536 would be cut to 0 and meet a word of 0.
    return fits_register(value) && quint16(value) == word;
}

void swap_bytes(quint16 *words, int count)
{
    // 0x1234 becomes 0x3412; the shift works on an int, and the cast drops the bits above 16.
    for (int i = 0; i < count; ++i)
        words[i] = quint16((words[i] << 8) | (words[i] >> 8));
}

void copy_swapped(quint16 *destination, const quint16 *source, int count)
{
    // Each word is read before its place is written, so source and destination may be the same
    // array.
    for (int i = 0; i < count; ++i)
        destination[i] = quint16((source[i] << 8) | (source[i] >> 8));
}

QString words_to_hex_text(const quint16 *words, int count)
{
    QString text;
    text.reserve(count * 4);
    // The fixed width of four digits lets hex_text_to_words cut the text by position: 0x1F is
    // written as 001f.
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("%1").arg(words[i], 4, 16, QLatin1Char('0'));
    return text;
}

void hex_text_to_words(const QString &text, quint16 *words, int count)
{
    for (int i = 0; i < count; ++i) {
        // Past the end of the text mid gives an empty group, which reads as 0; a short last group
        // "12" reads as 0x0012.
        const QString group = text.mid(4 * i, 4);
        bool ok = false;
        // toUShort would accept signs and blanks; a group must be hexadecimal digits only.
        const quint16 value = is_hex_digits(group) ? group.toUShort(&ok, 16) : 0;
        words[i] = ok ? value : 0;
    }
}

QString bits_to_text(quint32 value, int count)
{
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i)
        text += ((value >> (i % 32)) & 1u) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

quint32 text_to_bits(const QString &text)
{
    quint32 value = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('1'))
            value |= 1u << (i % 32);
    }
    return value;
}

QString word_bits_to_text(const quint16 *words, int count)
{
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i)
        text += bit_at(words, i) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

void text_to_word_bits(const QString &text, quint16 *words)
{
    // The length of the text sets how far the array is written: 17 characters reach into a second
    // word.
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('1'))
            put_bit(words, i, true);
        else if (text.at(i) == QLatin1Char('0'))
            put_bit(words, i, false);
    }
}

QString to_hex(quint32 value, int byte_count)
{
    // The width is a minimum, so 0x1FF with one byte still shows three digits. Only the digits are
    // upper-cased, since the number parsers accept no "0X" prefix.
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 2 * byte_count, 16, QLatin1Char('0')).toUpper();
}

QString to_hex4(quint32 value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

} // namespace remote_io_utils
