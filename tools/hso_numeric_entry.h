#pragma once

#include <QString>

#include <functional>
#include <memory>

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

// One register field behind a line edit: its limits, its accessors and what it shows after a
// failed read-back (the limited entry, or 0).
struct Field
{
    unsigned int minimum;
    unsigned int maximum;
    bool entry_after_failed_read;
    std::function<bool(unsigned int)> write;
    std::function<bool(unsigned int &)> read;
};

// The whole entry rule: on a finished entry the limited value is written (its result is not
// examined), read back and shown, and the focus taken away.
void finish(QLineEdit *edit, const Field &field);

// Accessors of a 16-bit register as a field's; they keep the handle alive.
template <typename Handle>
std::function<bool(unsigned int)> word_writer(std::shared_ptr<Handle> handle,
                                              bool (Handle::*set)(unsigned short))
{
    return [handle, set](unsigned int value) { return (handle.get()->*set)((unsigned short)value); };
}
template <typename Handle>
std::function<bool(unsigned int &)> word_reader(std::shared_ptr<Handle> handle,
                                                bool (Handle::*get)(unsigned short &))
{
    return [handle, get](unsigned int &value) {
        unsigned short word = 0;
        if (!(handle.get()->*get)(word))
            return false;
        value = word;
        return true;
    };
}

// Accessors of a 32-bit register pair as a field's.
template <typename Handle>
std::function<bool(unsigned int)> pair_writer(std::shared_ptr<Handle> handle,
                                              bool (Handle::*set)(unsigned int))
{
    return [handle, set](unsigned int value) { return (handle.get()->*set)(value); };
}
template <typename Handle>
std::function<bool(unsigned int &)> pair_reader(std::shared_ptr<Handle> handle,
                                                bool (Handle::*get)(unsigned int &))
{
    return [handle, get](unsigned int &value) { return (handle.get()->*get)(value); };
}

} // namespace hso_numeric_entry
