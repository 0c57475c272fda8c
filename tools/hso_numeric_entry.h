#pragma once

#include <QString>

#include <functional>

class QLineEdit;

// The numeric line edits of the high-speed output pages.
namespace hso_numeric_entry {

// The text as an unsigned number limited to [minimum, maximum]: an empty or unreadable text
// counts as 0, a number too long for any register as the maximum.
unsigned int limited(const QString &text, unsigned int minimum, unsigned int maximum);

// Runs `write_and_show` once for a finished entry (Return, or leaving an edit whose text was
// changed), then takes the focus away from the edit. The focus loss that follows a Return
// may finish the entry again; that call does nothing.
void finish(QLineEdit *edit, const std::function<void()> &write_and_show);

} // namespace hso_numeric_entry
