/*
 * Stores a parameter's value as register words and reads or changes it by word, by bit field or as
 * text. Positions are checked against the current vector length, per word or through holdsBits,
 * and the setters that take an index leave that length as it is. The text setters and setDefault
 * rebuild the vector instead, so the text length or the requested count decides its new size.
 * deepCopy makes separate objects where a copied map would share them.
 */
#include "model/ProjectValue.h"

#include "model/ModbusParameterAddress.h"
#include "model/parser_exception.h"
#include "model/remote_io_utils_convert.h"
#include "model/remote_io_utils_parse.h"

#include <algorithm>
#include <boost/make_shared.hpp>

ProjectValue::ProjectValue(std::vector<quint16> words) : m_words(std::move(words)) {}

quint16 ProjectValue::word(int index) const
{
    return index >= 0 && index < size() ? m_words[index] : 0;
}

void ProjectValue::setWord(int index, quint16 value)
{
    if (index >= 0 && index < size())
        m_words[index] = value;
}

void ProjectValue::copyWords(quint16 *destination, int start, int count) const
{
    for (int i = 0; i < count; ++i)
        destination[i] = word(start + i);
}

void ProjectValue::setWords(int start, int count, const quint16 *source)
{
    // Each source word is read even when its position is then dropped, so the source must hold
    // count words.
    for (int i = 0; i < count; ++i)
        setWord(start + i, source[i]);
}

bool ProjectValue::holdsBits(int bitOffset, int width) const
{
    // The sum is widened first so that a large offset cannot overflow int. Two words hold 32 bits:
    // offset 28 with width 4 passes, with width 5 it does not.
    return bitOffset >= 0 && width >= 0 && qint64(bitOffset) + width <= qint64(size()) * 16;
}

bool ProjectValue::bit(int bitIndex) const
{
    // The range test runs first, so the vector is not indexed for a bit it lacks. Bit 19 is bit 3
    // of word 1.
    return holdsBits(bitIndex, 1) && ((m_words[bitIndex / 16] >> (bitIndex % 16)) & 1u);
}

quint16 ProjectValue::bits(int bitOffset, int width) const
{
    if (holdsBits(bitOffset, width))
        return remote_io_utils::get_bits(m_words.data(), bitOffset, width);
    // Partly outside: collect the bits singly and leave the rest 0. With two words, offset 28 and
    // width 8, bits 28 to 31 become bits 0 to 3 of the result.
    quint16 value = 0;
    for (int i = 0; i < width && i < 16; ++i) {
        if (bit(bitOffset + i))
            value |= quint16(1u << i);
    }
    return value;
}

void ProjectValue::setBits(int bitOffset, int width, quint32 value)
{
    if (holdsBits(bitOffset, width)) {
        remote_io_utils::set_bits(m_words.data(), bitOffset, width, value);
        return;
    }
    // Partly outside: write only the bits the vector holds.
    for (int i = 0; i < width; ++i) {
        const int index = bitOffset + i;
        if (!holdsBits(index, 1))
            continue;
        const quint16 mask = quint16(1u << (index % 16));
        // In this branch positions from 16 up are cleared whatever value holds, which also keeps
        // the shift below the 32 bits of value.
        if (i < 16 && ((value >> i) & 1u))
            m_words[index / 16] |= mask;
        else
            m_words[index / 16] &= quint16(~mask);
    }
}

quint16 ProjectValue::toggleBit(int bitIndex)
{
    // A result of 0 can therefore mean a bit that was just cleared or one the vector does not
    // hold.
    if (!holdsBits(bitIndex, 1))
        return 0;
    return remote_io_utils::toggle_bit(m_words.data(), bitIndex);
}

QString ProjectValue::toHexText(int count) const
{
    // A count beyond the end is cut to the size, so this text is not padded, whereas toBitText
    // fills up with '0'.
    if (count < 0 || count > size())
        count = size();
    return remote_io_utils::words_to_hex_text(m_words.data(), count);
}

QString ProjectValue::toBitText(int count) const
{
    QString text;
    text.reserve(qMax(count, 0));
    for (int i = 0; i < count; ++i)
        text += bit(i) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

void ProjectValue::setFromHexText(const QString &text)
{
    // The division drops an incomplete last group: six characters give one word.
    m_words.assign(text.size() / 4, 0);
    remote_io_utils::hex_text_to_words(text, m_words.data(), size());
}

void ProjectValue::setFromBitText(const QString &text)
{
    // Rounded up, so 17 characters give two words.
    m_words.assign((text.size() + 15) / 16, 0);
    if (!m_words.empty())
        remote_io_utils::text_to_word_bits(text, m_words.data());
}

void ProjectValue::setDefault(const ModbusParameterAddress &record, int count)
{
    count = qMax(count, 0);
    std::vector<quint16> raw;
    try {
        raw = record.defaultWords();
    } catch (const remote_io_utils::parser_exception &) {
        // The profile reader refuses such defaults; an edited profile still gets zeros.
        raw.assign(record.rawWordCount(), 0);
    }
    const int rawCount = static_cast<int>(raw.size());

    // count means words here except for MotionGroup, where it means children: 3 of them give 6
    // words.
    switch (record.Display) {
    case ModbusParameterAddress::Bin:
        // One bit per channel: all set or all clear, by the boolean rule ("OFF" is off).
        m_words.assign(count, remote_io_utils::parse_bool(record.DefaultValue) ? 0xFFFF : 0x0000);
        break;
    case ModbusParameterAddress::Text:
        // The whole text with its terminating zero, as far as the value reaches.
        m_words.assign(count, 0);
        std::copy_n(raw.begin(), std::min(count, rawCount), m_words.begin());
        break;
    case ModbusParameterAddress::MotionGroup:
        // One 32-bit slot per child, low word first, as the views and transfers use it.
        m_words.assign(2 * count, 0);
        std::copy_n(raw.begin(), std::min(2 * count, rawCount), m_words.begin());
        break;
    case ModbusParameterAddress::U32:
    case ModbusParameterAddress::S32:
        m_words.assign(count, 0);
        std::copy_n(raw.begin(), std::min({count, 2, rawCount}), m_words.begin());
        break;
    default: {
        // Each channel word repeats the default. A value that is the record's own two-word
        // number (Hex, Dec, Float of Length 2) takes both words, so its high word is not a
        // copy of the low.
        const bool twoWordNumber = record.Length >= 2 && count == record.Length
                                   && (record.Display == ModbusParameterAddress::Hex
                                       || record.Display == ModbusParameterAddress::Dec
                                       || record.Display == ModbusParameterAddress::Float);
        // With raw words 0x1234, 0x0001 and Length 2, a count of 2 takes both, while a count of 4
        // repeats 0x1234 four times. An empty raw gives block 0, which the loop condition catches
        // before the modulo.
        const int block = std::min(twoWordNumber ? 2 : 1, rawCount);
        m_words.assign(count, 0);
        for (int i = 0; i < count && block > 0; ++i)
            m_words[i] = raw[i % block];
        break;
    }
    }

    if (record.Reverse)
        remote_io_utils::swap_bytes(m_words.data(), std::min(count, size()));
}

ProjectValueMap deepCopy(const ProjectValueMap &values)
{
    ProjectValueMap copy;
    // A null value keeps its key. Copying the map alone would copy pointers, and a write through
    // the copy would then change the original.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        copy.insert(it.key(), it.value() ? boost::make_shared<ProjectValue>(*it.value())
                                         : ProjectValue::project_value_t());
    return copy;
}
