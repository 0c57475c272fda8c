/*
 * Decides whether a text can go into XML 1.0 and replaces what can't. Both public functions walk
 * the text by code point instead of by QChar, because a surrogate pair is one valid character
 * while a lone surrogate is none.
 */
#include "model/remote_io_utils_xml_text.h"

#include <QCoreApplication>
#include <QStringView>

namespace remote_io_utils {
namespace {

bool is_xml_char(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

// Calls `visit(code point, first UTF-16 index, length in UTF-16 units)` for each character;
// an unpaired surrogate comes as itself, which is_xml_char refuses.
template <typename Visit>
void for_each_code_point(const QString &text, Visit visit)
{
    for (qsizetype i = 0; i < text.size();) {
        const QChar unit = text.at(i);
        // The bounds check comes before the look ahead, so a high surrogate at the very end of the
        // text is visited alone, with length 1.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(unit, text.at(i + 1)), i, 2);
            i += 2;
        } else {
            visit(char32_t(unit.unicode()), i, 1);
            ++i;
        }
    }
}

} // namespace

bool is_xml_text(const QString &text)
{
    bool valid = true;
    for_each_code_point(text, [&valid](char32_t c, qsizetype, qsizetype) { valid = valid && is_xml_char(c); });
    return valid;
}

QString to_xml_text(const QString &text)
{
    if (is_xml_text(text))
        return text;
    QString result;
    result.reserve(text.size());
    for_each_code_point(text, [&](char32_t c, qsizetype at, qsizetype length) {
        // mid() copies both halves of a pair: U+1F600 adds its two units unchanged, while a lone
        // 0xD83D adds one U+FFFD.
        if (is_xml_char(c))
            result += QStringView(text).mid(at, length);
        else
            result += QChar(QChar::ReplacementCharacter);
    });
    return result;
}

QString xml_invalid_name_text()
{
    return QCoreApplication::translate("remote_io_utils",
                                       "The name holds a character that a project file cannot store "
                                       "(a control character). Please remove it.");
}

} // namespace remote_io_utils
