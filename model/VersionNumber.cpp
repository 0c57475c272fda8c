/*
 * Turns dotted text into four signed 32-bit parts and back, and orders two versions by them.
 * Parsing walks one position through the text: read_number moves it past each number, so
 * fromString finds the dot, if there is one, right at that position. The comparison operators of
 * the class all rest on compare.
 */
#include "model/VersionNumber.h"

#include <limits>

VersionNumber::VersionNumber(qint32 major, qint32 minor, qint32 patch, qint32 build)
    : parts{major, minor, patch, build}
{
}

namespace {

// One "%d" conversion: optional leading blanks, an optional sign, at least one digit.
// A number that does not fit 32 bits does not read.
bool read_number(const QString &text, int &pos, qint32 &value)
{
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text.at(pos) == QLatin1Char('+') || text.at(pos) == QLatin1Char('-'))) {
        negative = text.at(pos) == QLatin1Char('-');
        ++pos;
    }
    const int digits_start = pos;
    qint64 magnitude = 0;
    while (pos < text.size() && text.at(pos) >= QLatin1Char('0') && text.at(pos) <= QLatin1Char('9')) {
        magnitude = magnitude * 10 + (text.at(pos).unicode() - '0');
        // The bound is one above the largest qint32 so that 2147483648 survives for -2147483648.
        // Stopping here also keeps a long run of digits from overflowing the 64-bit magnitude.
        if (magnitude > qint64(std::numeric_limits<qint32>::max()) + 1)
            return false;
        ++pos;
    }
    if (pos == digits_start)
        return false;
    const qint64 signed_value = negative ? -magnitude : magnitude;
    // Without a minus sign, 2147483648 passes the loop and is refused here.
    if (signed_value > std::numeric_limits<qint32>::max())
        return false;
    value = qint32(signed_value);
    return true;
}

} // namespace

VersionNumber VersionNumber::fromString(const QString &text, bool *ok)
{
    VersionNumber version;
    int pos = 0;
    int read = 0;
    for (; read < 4; ++read) {
        if (read > 0) {
            if (pos >= text.size() || text.at(pos) != QLatin1Char('.'))
                break;
            ++pos;
        }
        if (!read_number(text, pos, version.parts[read]))
            break;
    }
    if (ok)
        *ok = read == 4;
    return version;
}

QString VersionNumber::toString() const
{
    return QString::asprintf("%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
}

int VersionNumber::compare(const VersionNumber &other) const
{
    for (int i = 0; i < 4; ++i) {
        if (parts[i] != other.parts[i])
            return parts[i] < other.parts[i] ? -1 : 1;
    }
    return 0;
}
