/*
 * Overrides done() so that an accepted name is checked as XML text before the dialog closes.
 */
#include "ui/NameInputDialog.h"

#include "base/message_utils.h"
#include "model/remote_io_utils_xml_text.h"

NameInputDialog::NameInputDialog(QWidget *parent) : QInputDialog(parent)
{
    setInputMode(QInputDialog::TextInput);
}

void NameInputDialog::done(int result)
{
    // Cancelling skips the check, so a refused text cannot hold the user here.
    if (result == QDialog::Accepted && !remote_io_utils::is_xml_text(textValue())) {
        remote_io_utils::show_message(this, QMessageBox::Warning, remote_io_utils::xml_invalid_name_text());
        return;
    }
    QInputDialog::done(result);
}
