#include "tools/hso_numeric_entry.h"

#include <QLineEdit>
#include <QPointer>
#include <QVariant>

namespace hso_numeric_entry {

unsigned int limited(const QString &text, unsigned int minimum, unsigned int maximum)
{
    const QString digits = text.trimmed();
    bool ok = false;
    unsigned long long value = digits.toULongLong(&ok);
    if (!ok) {
        bool all_digits = !digits.isEmpty();
        for (QChar c : digits)
            all_digits = all_digits && c.isDigit();
        value = all_digits ? ~0ull : 0; // digits only, but longer than 64 bits
    }
    if (value < minimum)
        return minimum;
    if (value > maximum)
        return maximum;
    return (unsigned int)value;
}

void finish(QLineEdit *edit, const std::function<void()> &write_and_show)
{
    static const char *const finishing = "hso_entry_finishing";
    if (edit->property(finishing).toBool())
        return;
    // Focus passing through an edit finishes it too; with nothing typed that is no entry.
    // (Return, with the focus still in the edit, always is.)
    if (!edit->hasFocus() && !edit->isModified())
        return;
    QPointer<QLineEdit> guard(edit);
    edit->setProperty(finishing, true);
    write_and_show(); // a failure box runs an event loop
    if (!guard)
        return;
    edit->clearFocus();
    edit->setProperty(finishing, false);
}

void finish(QLineEdit *edit, const Field &field)
{
    const QPointer<QLineEdit> alive(edit);
    finish(edit, [&] {
        const unsigned int value = limited(edit->text(), field.minimum, field.maximum);
        const unsigned int fallback = field.entry_after_failed_read ? value : 0;
        const std::function<bool(unsigned int)> write = field.write;
        const std::function<bool(unsigned int &)> read = field.read;
        write(value);
        unsigned int read_back = fallback;
        if (!read(read_back))
            read_back = fallback;
        if (alive)
            edit->setText(QString::number(read_back));
    });
}

} // namespace hso_numeric_entry
