#pragma once

#include <QString>

// Texts a project file must carry as they are: XML 1.0 holds tab, line feed, carriage
// return and the code points from U+0020 on, except the surrogates and U+FFFE/U+FFFF.
namespace remote_io_utils {

// True when every character of `text` is one XML 1.0 can hold (an empty text is).
bool is_xml_text(const QString &text);

// `text` with every character XML 1.0 cannot hold replaced by U+FFFD.
QString to_xml_text(const QString &text);

// The translated warning for a name that holds such a character.
QString xml_invalid_name_text();

} // namespace remote_io_utils
