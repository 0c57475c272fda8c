/*
 * Converts a parameter's register words to text and back, and answers questions about the
 * parameter from its fields and attributes. toText() formats words, fromText() parses with strict
 * ranges, and textToRaw() goes mostly through the shared parsers and covers more display types,
 * such as Bin, Menu and MotionGroup. All three work on a bare word pointer, so the caller must
 * supply enough words; rawWordCount() gives a sufficient number. Values of two words are held low
 * word first.
 */
#include "model/ModbusParameterAddress.h"

#include "model/no_such_element_exception.h"
#include "model/parser_exception.h"
#include "model/remote_io_utils_convert.h"
#include "model/remote_io_utils_parse.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

struct DisplayTypeName
{
    const char *text;
    ModbusParameterAddress::DisplayType type;
};

// A display type needs an entry here before a text can select it; the search ignores case.
const DisplayTypeName display_names[] = {
    {"Text", ModbusParameterAddress::Text},
    {"Hex", ModbusParameterAddress::Hex},
    {"Dec", ModbusParameterAddress::Dec},
    {"Short", ModbusParameterAddress::Short},
    {"Bin", ModbusParameterAddress::Bin},
    {"Group", ModbusParameterAddress::Group},
    {"Float", ModbusParameterAddress::Float},
    {"FirmwareVersion", ModbusParameterAddress::FirmwareVersion},
    {"Version", ModbusParameterAddress::Version},
    {"Menu", ModbusParameterAddress::Menu},
    {"ErrorCode", ModbusParameterAddress::ErrorCode},
    {"U8", ModbusParameterAddress::U8},
    {"S8", ModbusParameterAddress::S8},
    {"U16", ModbusParameterAddress::U16},
    {"S16", ModbusParameterAddress::S16},
    {"U32", ModbusParameterAddress::U32},
    {"S32", ModbusParameterAddress::S32},
    {"MotionGroup", ModbusParameterAddress::MotionGroup},
    {"Value", ModbusParameterAddress::Value},
};

bool same(const QString &text, const char *name)
{
    return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Words 0 and 1 as one 32-bit value, word 0 low.
quint32 double_word(const quint16 *raw)
{
    // The cast comes before the shift so that the high word moves within 32 unsigned bits: words
    // 0x5678 and 0x1234 give 0x12345678.
    return quint32(raw[0]) | (quint32(raw[1]) << 16);
}

void put_double_word(quint16 *raw, quint32 value)
{
    raw[0] = quint16(value & 0xFFFFu);
    raw[1] = quint16(value >> 16);
}

// The first `count` words (at most two) as one value, word 0 low.
quint32 low_words(const quint16 *raw, int count)
{
    return count >= 2 ? double_word(raw) : quint32(raw[0]);
}

void put_low_words(quint16 *raw, int count, quint32 value)
{
    // A count of zero or less writes nothing and leaves the buffer as it was.
    if (count >= 2)
        put_double_word(raw, value);
    else if (count == 1)
        raw[0] = quint16(value & 0xFFFFu);
}

// A decimal text within [lowest, highest], or a parser_exception with the range message.
qint64 decimal_in_range(const QString &text, qint64 lowest, qint64 highest)
{
    bool ok = false;
    // Parsing in 64 bits lets the full signed and unsigned 32-bit ranges be checked before a
    // caller narrows the result.
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok || value < lowest || value > highest) {
        throw remote_io_utils::parser_exception(
            ModbusParameterAddress::tr("Value is not valid decimal format or range is out of %1~%2").arg(lowest).arg(highest));
    }
    return value;
}

// Float registers hold the value times 1000 as a signed integer, as the device reports it.
constexpr double float_scale = 1000.0;

// The scaled integer of a float text, or false when the text is no number or out of range.
bool scaled_float(const QString &text, qint64 lowest, qint64 highest, qint64 *scaled)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // A text such as "nan" can parse successfully, and NaN would pass both range comparisons
    // below, so it is refused here.
    if (!ok || !std::isfinite(value))
        return false;
    // The range applies to the rounded, scaled number: 1.2346 becomes 1234.6 and then 1235.
    const double rounded = std::round(value * float_scale);
    if (rounded < double(lowest) || rounded > double(highest))
        return false;
    *scaled = qint64(rounded);
    return true;
}

} // namespace

void ModbusParameterAddress::setAccess(const QString &text)
{
    // An unknown text keeps the current access; setDisplay() and setIO() treat unknown texts the
    // same way.
    if (same(text, "R"))
        Access = R;
    else if (same(text, "W"))
        Access = W;
    else if (same(text, "RW"))
        Access = RW;
}

int ModbusParameterAddress::displayFromText(const QString &text)
{
    for (const DisplayTypeName &entry : display_names) {
        if (same(text, entry.text))
            return entry.type;
    }
    return -1;
}

void ModbusParameterAddress::setDisplay(const QString &text)
{
    const int type = displayFromText(text);
    if (type >= 0)
        Display = DisplayType(type);
}

void ModbusParameterAddress::setIO(const QString &text)
{
    if (same(text, "DI"))
        IO = DI;
    else if (same(text, "DO"))
        IO = DO;
    else if (same(text, "AI"))
        IO = AI;
    else if (same(text, "AO"))
        IO = AO;
}

bool ModbusParameterAddress::isNumber() const
{
    // The fixed-width types U8 to S32 do not count as numbers here.
    return Display == Hex || Display == Dec || Display == Short || Display == Float;
}

bool ModbusParameterAddress::hasResetCommand() const
{
    return Attributes.contains(QStringLiteral("ResetCommand"));
}

quint16 ModbusParameterAddress::resetCommand()
{
    return Attributes[QStringLiteral("ResetCommand")].toUShort();
}

bool ModbusParameterAddress::hasValidRange() const
{
    // One bound alone counts as no range, and isOutOfRange() then accepts every value.
    return Attributes.contains(QStringLiteral("ValidLowerBound"))
        && Attributes.contains(QStringLiteral("ValidUpperBound"));
}

qint16 ModbusParameterAddress::validLowerBound() const
{
    return Attributes.value(QStringLiteral("ValidLowerBound")).toShort();
}

qint16 ModbusParameterAddress::validUpperBound() const
{
    return Attributes.value(QStringLiteral("ValidUpperBound")).toShort();
}

bool ModbusParameterAddress::isOutOfRange(quint16 value) const
{
    if (!hasValidRange())
        return false;
    // The register is compared as signed: 0xFFFF is -1 and lies within bounds of -200 and 1000.
    const qint16 signed_value = qint16(value);
    return signed_value < validLowerBound() || signed_value > validUpperBound();
}

bool ModbusParameterAddress::isUnion() const
{
    return Attributes.contains(QStringLiteral("Union"));
}

bool ModbusParameterAddress::isBroadcast() const
{
    return Attributes.contains(QStringLiteral("Broadcast"));
}

QString ModbusParameterAddress::listenParameter() const
{
    return Attributes.value(QStringLiteral("ListenParameter"));
}

QString ModbusParameterAddress::listenResetKey() const
{
    return Attributes.value(QStringLiteral("ListenResetKey"));
}

bool ModbusParameterAddress::coupleTypeFits(quint16 couple_type, int coupler_model)
{
    // The match is one-way: type 2675 also fits coupler 2673, but type 2673 does not fit coupler
    // 2675. A type not listed fits no coupler.
    switch (couple_type) {
    case 0:
        return true;
    case 2675:  // every coupler with built-in modules
        return coupler_model == 2675 || coupler_model == 2673;
    case 2673:
        return coupler_model == 2673;
    case 1794:
        return coupler_model == 1794;
    default:
        return false;
    }
}

int ModbusParameterAddress::rawWordCount() const
{
    // At least two words, because U32 and S32 access the second word whatever Length says.
    int words = qMax(Length, 2);
    if (Display == MotionGroup && Children)
        words = qMax(words, 2 * int(Children->size()));
    return words;
}

int ModbusParameterAddress::motionObjectSize() const
{
    // Size in bytes; 0 marks a display type without a fixed object size.
    switch (Display) {
    case U8:
    case S8:
        return 1;
    case U16:
    case S16:
        return 2;
    case U32:
    case S32:
        return 4;
    default:
        return 0;
    }
}

QString ModbusParameterAddress::toText(const quint16 *raw) const
{
    // Used by Hex, Dec and Float: a Length below 1 still reads one word and a Length above 2 reads
    // two. The other types have their own widths.
    const int words = qBound(1, Length, 2);
    QString text;
    switch (Display) {
    case Text: {
        QByteArray bytes;
        for (int i = 0; i < 2 * Length; ++i) {
            // The low byte of each word comes first, so 0x4241 reads "AB". The text ends at a zero
            // byte or, when the registers are full, after Length words.
            const char byte = char((raw[i / 2] >> (8 * (i % 2))) & 0xFF);
            if (byte == 0)
                break;
            bytes.append(byte);
        }
        return QString::fromUtf8(bytes);
    }
    case Version:
        return QStringLiteral("%1.%2.%3.%4")
            .arg(raw[0] >> 12).arg((raw[0] >> 8) & 0xF).arg((raw[0] >> 4) & 0xF).arg(raw[0] & 0xF);
    case FirmwareVersion:
        return QStringLiteral("%1.%2%3.%4")
            .arg(raw[0] >> 12).arg((raw[0] >> 8) & 0xF).arg((raw[0] >> 4) & 0xF).arg(raw[0] & 0xF);
    case Bin:
        // The high byte is ignored and only 1 means on: 0x0101 shows the true text, 2 the false
        // text.
        if ((raw[0] & 0xFF) == 1)
            return TrueText.isEmpty() ? QStringLiteral("ON") : TrueText;
        return FalseText.isEmpty() ? QStringLiteral("OFF") : FalseText;
    case Hex:
        text = remote_io_utils::to_hex(low_words(raw, words), 2 * words);
        break;
    case Dec:
        // One word shows unsigned and two words signed: 0xFFFF is 65535, while two words of 0xFFFF
        // are -1. fromText() accepts the same ranges.
        text = QString::number(qint32(low_words(raw, words)));
        break;
    case Short:
    case S16:
        text = QString::number(qint16(raw[0]));
        break;
    case Float:
        // Six significant digits are shown, so a stored 1234567 reads 1234.57.
        text = QString::number(qint32(low_words(raw, words)) / float_scale, 'g', 6);
        break;
    case U8:
        text = QString::number(raw[0] & 0xFF);
        break;
    case S8:
        text = QString::number(qint8(raw[0] & 0xFF));
        break;
    case U16:
        text = QString::number(raw[0]);
        break;
    case U32:
        text = QString::number(double_word(raw));
        break;
    case S32:
        text = QString::number(qint32(double_word(raw)));
        break;
    default:
        return QString();
    }
    // Text, version and Bin values have returned before this point and never carry the unit.
    if (!Unit.isEmpty())
        text += QLatin1Char(' ') + Unit;
    return text;
}

void ModbusParameterAddress::fromText(const QString &text, quint16 *raw) const
{
    using remote_io_utils::parser_exception;
    // Each check that can throw runs before the first write of its case, so a refused text leaves
    // the words unchanged. Numbers must come without the unit that toText() appends.
    const int words = qBound(1, Length, 2);
    switch (Display) {
    case Text: {
        const QByteArray bytes = text.toUtf8();
        const int capacity = 2 * qMax(Length, 0);
        // The limit counts UTF-8 bytes, not characters. A text that fills the registers exactly is
        // accepted and has no terminating zero.
        if (bytes.size() > capacity)
            throw parser_exception(tr("Length should be less than %1").arg(capacity));
        if (bytes.isEmpty())
            throw parser_exception(tr("Text should not be empty."));
        // The whole register block is written, so no byte of a longer old text survives.
        for (int i = 0; i < Length; ++i)
            raw[i] = 0;
        // The cast to quint8 keeps a byte of 0x80 or more from being sign-extended into the other
        // half of the word. The OR relies on the words having been cleared above.
        for (int i = 0; i < bytes.size(); ++i)
            raw[i / 2] |= quint16(quint8(bytes.at(i))) << (8 * (i % 2));
        return;
    }
    case Hex: {
        QString digits = text.trimmed();
        if (digits.startsWith(QLatin1String("0x")))
            digits = digits.mid(2);
        bool ok = remote_io_utils::is_hex_digits(digits);
        // The conversion sets ok again, so a number too long for 64 bits is refused along with one
        // above the register width.
        const quint64 value = ok ? digits.toULongLong(&ok, 16) : 0;
        const quint64 highest = words == 2 ? 0xFFFFFFFFull : 0xFFFFull;
        if (!ok || value > highest)
            throw parser_exception(tr("Value should be Hex format."));
        put_low_words(raw, words, quint32(value));
        return;
    }
    case Dec:
        if (words == 2)
            put_double_word(raw, quint32(qint32(decimal_in_range(text, std::numeric_limits<qint32>::min(),
                                                                 std::numeric_limits<qint32>::max()))));
        else
            raw[0] = quint16(decimal_in_range(text, 0, 65535));
        return;
    case Short:
    case S16:
        // Negative numbers are stored in two's complement: -1 becomes 0xFFFF.
        raw[0] = quint16(qint16(decimal_in_range(text, -32768, 32767)));
        return;
    case Float: {
        // One word holds what it shows: the scaled value as an unsigned 16-bit number.
        const qint64 lowest = words == 2 ? std::numeric_limits<qint32>::min() : 0;
        const qint64 highest = words == 2 ? std::numeric_limits<qint32>::max() : 65535;
        qint64 scaled = 0;
        if (!scaled_float(text, lowest, highest, &scaled))
            throw parser_exception(tr("Value should be float format."));
        // With two words, -0.5 scales to -500 and is stored as 0xFE0C, then 0xFFFF.
        put_low_words(raw, words, quint32(qint32(scaled)));
        return;
    }
    case U8:
        raw[0] = quint16(decimal_in_range(text, 0, 255));
        return;
    case S8:
        // The sign fills the high byte too, so -1 is stored as 0xFFFF; toText() looks at the low
        // byte and shows -1 again.
        raw[0] = quint16(qint16(decimal_in_range(text, -128, 127)));
        return;
    case U16:
        raw[0] = quint16(decimal_in_range(text, 0, 65535));
        return;
    case U32:
        put_double_word(raw, quint32(decimal_in_range(text, 0, std::numeric_limits<quint32>::max())));
        return;
    case S32:
        put_double_word(raw, quint32(qint32(decimal_in_range(text, std::numeric_limits<qint32>::min(),
                                                             std::numeric_limits<qint32>::max()))));
        return;
    // The remaining types, among them Bin, Menu and Group, are left unwritten and raise no error.
    default:
        return;
    }
}

void ModbusParameterAddress::textToRaw(const QString &text, quint16 *raw) const
{
    // The lower limit is 0 here, not 1 as in fromText(): without a Length, Hex and Dec write
    // nothing, while Float raises the count to one word itself.
    const int words = qMin(qMax(Length, 0), 2);
    switch (Display) {
    case Text: {
        const QByteArray bytes = text.toUtf8();
        // A text beyond this capacity is cut instead of refused, and an empty text clears the
        // registers.
        const int capacity = 2 * qMax(Length, 0);
        for (int i = 0; i < qMax(Length, 0); ++i)
            raw[i] = 0;
        // The zero bytes after the text terminate it when there is room.
        for (int i = 0; i < bytes.size() && i < capacity; ++i)
            raw[i / 2] |= quint16(quint8(bytes.at(i))) << (8 * (i % 2));
        break;
    }
    case Hex:
    case Dec:
        put_low_words(raw, words, quint32(remote_io_utils::parse_int(text)));
        break;
    case Short:
    case Group:
    case Menu:
    case S8:
    case S16:
        raw[0] = quint16(remote_io_utils::parse_short(text));
        break;
    case U8:
    case U16:
        raw[0] = remote_io_utils::parse_ushort(text);
        break;
    case Bin:
        raw[0] = remote_io_utils::parse_bool(text) ? 1 : 0;
        break;
    case U32:
    case S32:
        put_double_word(raw, quint32(remote_io_utils::parse_int(text)));
        break;
    case Float: {
        const qint64 lowest = words == 2 ? std::numeric_limits<qint32>::min() : 0;
        const qint64 highest = words == 2 ? std::numeric_limits<qint32>::max() : 65535;
        qint64 scaled = 0;
        // The limits match fromText(), but the failure carries the general illegal-value message.
        if (!scaled_float(text, lowest, highest, &scaled))
            throw remote_io_utils::parser_exception(remote_io_utils::illegal_value_text());
        put_low_words(raw, qMax(words, 1), quint32(qint32(scaled)));
        break;
    }
    case MotionGroup:
        // The text argument is not used; each child's own default fills two words, the second
        // child starting at word 2. The buffer must hold all children, as rawWordCount() provides
        // for.
        if (Children) {
            int word = 0;
            for (const ModbusParameterAddress &child : *Children) {
                put_double_word(raw + word, quint32(remote_io_utils::parse_int(child.DefaultValue)));
                word += 2;
            }
        }
        break;
    default:
        break;
    }
    // Comes last because it works on the finished words. fromText() and toText() do no such swap.
    if (Reverse)
        remote_io_utils::swap_bytes(raw, Length);
}

std::vector<quint16> ModbusParameterAddress::defaultWords() const
{
    // Starting from zeros gives words that the default does not cover a defined value.
    std::vector<quint16> words(size_t(rawWordCount()), 0);
    defaultToRaw(words.data());
    return words;
}

int ModbusParameterAddressVector::indexOfTextId(const QString &text_id) const
{
    // The comparison is case-sensitive, and of several records with the same TextId the first is
    // returned.
    for (int i = 0; i < size(); ++i) {
        if (at(i).TextId == text_id)
            return i;
    }
    return -1;
}

ModbusParameterAddress &ModbusParameterAddressVector::find(const QString &text_id)
{
    // An unknown name throws instead of giving an empty record; use indexOfTextId() where a record
    // may be absent. The result refers into the vector, so do not keep it across changes to the
    // vector.
    const int index = indexOfTextId(text_id);
    if (index < 0)
        throw no_such_element_exception("Non-exist tag name in ModbusParameterAddress");
    return (*this)[index];
}

const ModbusParameterAddress &ModbusParameterAddressVector::find(const QString &text_id) const
{
    const int index = indexOfTextId(text_id);
    if (index < 0)
        throw no_such_element_exception("Non-exist tag name in ModbusParameterAddress");
    return at(index);
}
