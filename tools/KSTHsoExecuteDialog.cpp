/*
 * Loads the coupler's current settings into the dialog, then turns each user choice into a
 * register write through the handle. The combo box selects the output function and the page
 * together, and a page is read anew when it is shown. The operation state controls whether the
 * function may be changed. Programmatic index changes run the same slots as a user's, so loading
 * also passes through the handlers below.
 */
#include "tools/KSTHsoExecuteDialog.h"
#include "ui_KSTHsoExecuteDialog.h"

#include "base/message_utils.h"
#include "tools/KSTHsoHandle.h"

namespace {

// Pages of the stacked widget and items of the combo box alike.
constexpr int CoilPage = 0;
constexpr int PwmPage = 1;
constexpr int MotionPage = 2;

constexpr unsigned short StateInit = 0;
constexpr unsigned short StatePreOperation = 1;
constexpr unsigned short StateOperation = 2;

} // namespace

KSTHsoExecuteDialog::KSTHsoExecuteDialog(const std::string &ip, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(new Ui_KSTHsoExecuteDialog)
{
    ui->setupUi(this);
    // The handle and the pages' addresses must be in place before load_state, which already reads
    // registers and can refresh pages through the slots.
    handle = std::make_shared<KSTHsoHandle>(ip);
    ui->CoilOnOff->set_ip(ip);
    ui->PulseOutput->set_ip(ip);
    ui->Motion->set_ip(ip);
    load_state();
}

KSTHsoExecuteDialog::~KSTHsoExecuteDialog()
{
    // Only the holder of the widget pointers is freed here; the widgets themselves are children of
    // the dialog and go with it.
    delete ui;
}

void KSTHsoExecuteDialog::load_state()
{
    // setChecked emits no clicked signal, so showing the state does not write it back. A value
    // such as 3 matches no branch and leaves buttons and combo as they were.
    unsigned short state = StateInit;
    if (!handle->get_operation_state(state)) {
        ui->InitMide->setChecked(true);
    } else if (state == StateInit || state == StatePreOperation) {
        (state == StateInit ? ui->InitMide : ui->PreOperationMode)->setChecked(true);
        ui->CurrentModeCombo->setEnabled(true);
    } else if (state == StateOperation) {
        ui->OperatioMode->setChecked(true);
        ui->CurrentModeCombo->setEnabled(false);
    }

    // A failed read shows LedToHSO just as routing 1 does; any other value read, such as 0, shows
    // LedToInput.
    unsigned short routing = 0;
    const bool routing_read = handle->get_led_routing(routing);
    (routing_read && routing != 1 ? ui->LedToInput : ui->LedToHSO)->setChecked(true);

    unsigned short function = 0;
    if (!handle->get_output_function(function)) {
        // Nothing known: show the first page and write nothing.
        ui->FunctionWidget->setCurrentIndex(CoilPage);
        return;
    }
    // Functions 2 and 3 share the motion page; an unknown function such as 4 leaves -1 and the
    // page as it was.
    int page = -1;
    if (function == 0)
        page = CoilPage;
    else if (function == 1)
        page = PwmPage;
    else if (function == 2 || function == 3)
        page = MotionPage;
    if (page < 0)
        return;
    // As a user's choice would: a new page is refreshed, a new combo index writes the
    // output function again and refreshes the page once more.
    ui->FunctionWidget->setCurrentIndex(page);
    // Comes after the page change for a reason: with function 3, page is 2, and if both indexes
    // change, Motion is refreshed before the combo's slot writes its output_type.
    ui->CurrentModeCombo->setCurrentIndex(page);
    // The coil page already shown at index 0 is read too, so its buttons show the coils.
    if (page == CoilPage)
        ui->CoilOnOff->refresh();
}

void KSTHsoExecuteDialog::on_InitMide_clicked()
{
    handle->set_operation_state(StateInit);
    ui->CurrentModeCombo->setEnabled(true);
    ui->Motion->set_output_type_locked(false);
}

void KSTHsoExecuteDialog::on_PreOperationMode_clicked()
{
    handle->set_operation_state(StatePreOperation);
    ui->CurrentModeCombo->setEnabled(true);
    ui->Motion->set_output_type_locked(false);
}

void KSTHsoExecuteDialog::on_OperatioMode_clicked()
{
    handle->set_operation_state(StateOperation);
    // In the operation state the output function is locked, here and in Motion; the other two
    // states release it.
    ui->CurrentModeCombo->setEnabled(false);
    ui->Motion->set_output_type_locked(true);
}

void KSTHsoExecuteDialog::on_LedToInput_clicked() { handle->set_led_routing(0); }

void KSTHsoExecuteDialog::on_LedToHSO_clicked() { handle->set_led_routing(1); }

void KSTHsoExecuteDialog::on_CurrentModeCombo_currentIndexChanged(int index)
{
    switch (index) {
    case CoilPage:
        handle->set_output_function_coil();
        ui->FunctionWidget->setCurrentIndex(CoilPage);
        ui->CoilOnOff->refresh();
        break;
    case PwmPage:
        handle->set_output_function_pwm();
        ui->FunctionWidget->setCurrentIndex(PwmPage);
        ui->PulseOutput->refresh();
        break;
    case MotionPage:
        // Two functions belong to this page, so Motion supplies the value to write.
        handle->set_output_function(ui->Motion->output_type());
        ui->FunctionWidget->setCurrentIndex(MotionPage);
        // Needed even though a page change refreshes too: if the page is already shown,
        // setCurrentIndex emits nothing.
        ui->Motion->refresh();
        break;
    default:
        break;
    }
}

// Only reads the page; writing the output function is left to the combo's slot.
void KSTHsoExecuteDialog::on_FunctionWidget_currentChanged(int index)
{
    switch (index) {
    case CoilPage:
        ui->CoilOnOff->refresh();
        break;
    case PwmPage:
        ui->PulseOutput->refresh();
        break;
    case MotionPage:
        ui->Motion->refresh();
        break;
    default:
        break;
    }
}

void KSTHsoExecuteDialog::on_OkButton_clicked() { accept(); }

// Accepting and rejecting both end here, so OK and Escape get the same question.
void KSTHsoExecuteDialog::done(int result)
{
    // Closing writes nothing, so a running output would go on unattended.
    if (ui->PulseOutput->output_running() || ui->Motion->output_running()) {
        const QMessageBox::StandardButton answer = remote_io_utils::ask_question(
            this, QMessageBox::Question,
            tr("A high speed output is still running. Close and leave it running?"));
        // Anything but Yes returns before QDialog::done, so the dialog stays open.
        if (answer != QMessageBox::Yes)
            return;
    }
    QDialog::done(result);
}
