/*
 * Switches one coupler's assembly size enhancement through two holding registers and tells the
 * user about each outcome that needs attention. apply reads the current word and picks enable,
 * disable, a notice or nothing. Both switches go through change, which asks first and then writes.
 * Connection failures are caught here and become a false result or a warning box, so callers see
 * no connection_exception from isOnline or apply.
 */
#include "export/AssemblySizeEnhancement.h"

#include "base/message_utils.h"
#include "comm/modbus/connection_exception.h"

#include <QCoreApplication>
#include <QMessageBox>

AssemblySizeEnhancement::AssemblySizeEnhancement(const NetworkAdapter::network_adapter_t &coupler,
                                                 QWidget *parent)
    : coupler(coupler), parent(parent)
{
}

QString AssemblySizeEnhancement::coupler_name() const
{
    return QString::fromStdString(coupler->name);
}

QString AssemblySizeEnhancement::coupler_ip() const
{
    return QString::fromStdString(coupler->ip);
}

// The class has no tr() of its own, so the texts are looked up under the dialog's translation
// context. Changing that name would lose their translations.
QString AssemblySizeEnhancement::offlineText() const
{
    return QCoreApplication::translate("ExportTagDlg",
                                       "%1(%2): Is offline, device need use special commands to enable.")
        .arg(coupler_name(), coupler_ip());
}

// The returned pointer is dropped at once, which closes the test connection again. The call blocks
// until the coupler answers or the attempt fails.
bool AssemblySizeEnhancement::isOnline() const
{
    try {
        tvr_modbus::connect(coupler->ip);
        return true;
    } catch (const connection_exception &) {
        return false;
    }
}

void AssemblySizeEnhancement::apply(bool enabled) const
{
    // Declared outside the try block so that the connection used for reading stays open for the
    // write that may follow.
    tvr_modbus::ptr connection;
    uint16_t word = 0;
    try {
        connection = tvr_modbus::connect(coupler->ip);
        connection->read_registers(RegEnhancement, 1, &word);
    } catch (const connection_exception &) {
        remote_io_utils::show_message(parent, QMessageBox::Warning, offlineText());
        return;
    }
    // Any word other than 1 counts as off. With a word of 0, apply(true) asks and writes 1, while
    // apply(false) does nothing.
    const bool isEnabled = word == EnableWord;
    if (enabled && isEnabled) {
        remote_io_utils::show_message(
            parent, QMessageBox::Information,
            QCoreApplication::translate("ExportTagDlg", "%1(%2): Is already enable EIP assembly size enhancement.")
                .arg(coupler_name(), coupler_ip()));
    } else if (enabled) {
        enable(*connection);
    } else if (isEnabled) {
        disable(*connection);
    }
}

void AssemblySizeEnhancement::enable(tvr_modbus &connection) const
{
    change(connection, EnableWord,
           QCoreApplication::translate("ExportTagDlg", "Enable EIP Assembly Size Enhancement for the Kesto."),
           QCoreApplication::translate("ExportTagDlg", "Enable EIP assembly size enhancement failed. Target: %1(%2)"));
}

void AssemblySizeEnhancement::disable(tvr_modbus &connection) const
{
    change(connection, 0,
           QCoreApplication::translate("ExportTagDlg", "Disable EIP assembly size enhancement?"),
           QCoreApplication::translate("ExportTagDlg", "Disable EIP assembly size enhancement failed. Target: %1(%2)"));
}

void AssemblySizeEnhancement::change(tvr_modbus &connection, quint16 word, const QString &question,
                                     const QString &failure) const
{
    // Any answer but Yes leaves both registers untouched.
    if (remote_io_utils::ask_question(parent, QMessageBox::Question, question) != QMessageBox::Yes)
        return;
    try {
        // The command applies the word already in 1201, so it must be written second. If the first
        // write throws, the command is not sent.
        connection.write_register(RegEnhancement, word);
        connection.write_register(RegCommand, ApplyCommandWord);
    } catch (const connection_exception &) {
        remote_io_utils::show_message(parent, QMessageBox::Warning, failure.arg(coupler_name(), coupler_ip()));
    }
}
