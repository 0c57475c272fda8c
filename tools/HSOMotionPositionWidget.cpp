/*
 * Sets up a positioning move, starts or stops it, and follows it by polling. The control state
 * read from the station drives the page: a click reads it to choose between start and stop, and
 * each tick reads a whole snapshot, shows it and sets the run button from it. The timer runs from
 * a successful start until a tick finds the move idle or cannot read. Entries, direction and
 * blending are written as they are made, apart from the run command. The page needs set_ip before
 * any of this works.
 */
#include "tools/HSOMotionPositionWidget.h"
#include "ui_HSOMotionPositionWidget.h"

#include "tools/KSTHSOMotionPositionHandle.h"
#include "tools/hso_numeric_entry.h"
#include "tools/hso_poll.h"
#include "tools/hso_registers.h"
#include "tools/hso_state_look.h"

#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

using namespace hso_registers;

constexpr int PollMs = 100;
constexpr int ButtonHoldMs = 1000;
// The largest 32-bit unsigned value, 2^32 - 1, so an amount may use the whole range of its
// unsigned int.
constexpr unsigned int MaxPulseAmount = 4294967295u;
constexpr unsigned int MinSpeed = 20;
constexpr unsigned int MaxRate = 40000;
constexpr unsigned short PositionStart = 1;
constexpr unsigned short PositionStop = 2;


// The states in which a click starts a move and a tick ends the polling. ControlStopping belongs
// neither here nor to moving(), so callers must treat it as a third case.
bool idle(unsigned short control) { return control == ControlStop || control == ControlFinish; }

bool moving(unsigned short control)
{
    return control == ControlAccelerating || control == ControlAtSpeed || control == ControlDecelerating;
}

} // namespace

HSOMotionPositionWidget::HSOMotionPositionWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HSOMotionPositionWidget>())
{
    ui->setupUi(this);
    timer = std::make_shared<QTimer>();
    const QRegularExpression digits(QStringLiteral("[0-9]*"));
    for (QLineEdit *edit : {ui->PulseAmountEdit, ui->PulseSpeedEdit, ui->PulseACCEdit, ui->PulseDCCEdit})
        edit->setValidator(new QRegularExpressionValidator(digits, edit));
}

HSOMotionPositionWidget::~HSOMotionPositionWidget() = default;

void HSOMotionPositionWidget::set_ip(const std::string &ip)
{
    handle = std::make_shared<KSTHSOMotionPositionHandle>(ip);
}

void HSOMotionPositionWidget::hideEvent(QHideEvent *event)
{
    hidden_pause.pause(*timer);
    QWidget::hideEvent(event);
}

void HSOMotionPositionWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    hidden_pause.resume(this, *timer, [this] { on_pulse_state_change(); });
}

// The chain ends at the first false and the later fields keep their zero defaults. Both callers
// drop the snapshot then, so those zeros are not shown as values read.
bool HSOMotionPositionWidget::read_snapshot(KSTHSOMotionPositionHandle &h, Snapshot &s)
{
    return h.get_buff_status(s.buffer_status) && h.get_buff_response(s.response)
           && h.get_control_state(s.control) && h.get_pulse_number(s.pulse_number)
           && h.get_current_speed(s.current_speed) && h.get_pulse_amount(s.pulse_amount)
           && h.get_pulse_speed(s.speed) && h.get_pulse_acc(s.acc) && h.get_pulse_dcc(s.dcc)
           && h.get_direction(s.direction) && h.get_blend(s.blend);
}

void HSOMotionPositionWidget::show_status(const Snapshot &s)
{
    ui->BuffStatusText->setText(hso_state_look::position_buffer(s.buffer_status));
    hso_state_look::show(ui->BuffResponseText, hso_state_look::position_response(s.response));
    hso_state_look::show(ui->ControlStateText, hso_state_look::position_control(s.control));
    ui->PulseNumberText->setText(QString::number(s.pulse_number));
    ui->PulseCurrentSpeedText->setText(QString::number(s.current_speed));
    // Stopping still counts as running, but it is left out of moving() because that also decides
    // whether a click may send a stop.
    running = moving(s.control) || s.control == ControlStopping;
}

void HSOMotionPositionWidget::refresh()
{
    Snapshot s;
    if (!handle || !read_snapshot(*handle, s))
        return;
    show_status(s);
    ui->PulseAmountEdit->setText(QString::number(s.pulse_amount));
    ui->PulseSpeedEdit->setText(QString::number(s.speed));
    ui->PulseACCEdit->setText(QString::number(s.acc));
    ui->PulseDCCEdit->setText(QString::number(s.dcc));
    // A direction other than 0 or 1 leaves both buttons as they are. Blending differs: 1 ticks the
    // box and any other value clears it.
    if (s.direction == 0)
        ui->ForwardButton->setChecked(true);
    else if (s.direction == 1)
        ui->ReverseButton->setChecked(true);
    ui->BlendCheck->setChecked(s.blend == 1);
}

void HSOMotionPositionWidget::on_PulseAmountEdit_editingFinished()
{
    if (!handle)
        return;
    using H = KSTHSOMotionPositionHandle;
    // The amount is an unsigned int and takes the pair accessors, as the speed does. Acceleration
    // and deceleration are unsigned short and take the word ones; their limit of 40000 fits, as a
    // word holds up to 65535.
    hso_numeric_entry::finish(ui->PulseAmountEdit,
                              {0, MaxPulseAmount, false,
                               hso_numeric_entry::pair_writer(handle, &H::set_pulse_amount),
                               hso_numeric_entry::pair_reader(handle, &H::get_pulse_amount)});
}

void HSOMotionPositionWidget::on_PulseSpeedEdit_editingFinished()
{
    if (!handle)
        return;
    using H = KSTHSOMotionPositionHandle;
    hso_numeric_entry::finish(ui->PulseSpeedEdit,
                              {MinSpeed, MaxRate, false,
                               hso_numeric_entry::pair_writer(handle, &H::set_pulse_speed),
                               hso_numeric_entry::pair_reader(handle, &H::get_pulse_speed)});
}

void HSOMotionPositionWidget::on_PulseACCEdit_editingFinished()
{
    if (!handle)
        return;
    using H = KSTHSOMotionPositionHandle;
    hso_numeric_entry::finish(ui->PulseACCEdit,
                              {0, MaxRate, false, hso_numeric_entry::word_writer(handle, &H::set_pulse_acc),
                               hso_numeric_entry::word_reader(handle, &H::get_pulse_acc)});
}

void HSOMotionPositionWidget::on_PulseDCCEdit_editingFinished()
{
    if (!handle)
        return;
    using H = KSTHSOMotionPositionHandle;
    hso_numeric_entry::finish(ui->PulseDCCEdit,
                              {0, MaxRate, false, hso_numeric_entry::word_writer(handle, &H::set_pulse_dcc),
                               hso_numeric_entry::word_reader(handle, &H::get_pulse_dcc)});
}

void HSOMotionPositionWidget::on_ForwardButton_clicked()
{
    if (handle)
        handle->set_direction(0);
}

void HSOMotionPositionWidget::on_ReverseButton_clicked()
{
    if (handle)
        handle->set_direction(1);
}

void HSOMotionPositionWidget::on_BlendCheck_clicked()
{
    // The box has already changed when clicked is emitted, so isChecked gives the new choice:
    // ticking writes 1, clearing writes 0.
    if (handle)
        handle->set_blend(ui->BlendCheck->isChecked() ? 1 : 0);
}

void HSOMotionPositionWidget::on_PulseRunButton_clicked()
{
    unsigned short control = ControlStop;
    if (!handle || !handle->get_control_state(control))
        return;
    // The state just read picks the command: ControlFinish sends 1, ControlAtSpeed sends 2. A
    // failed write returns before the timer is started or the button disabled, so the click can be
    // repeated at once.
    if (idle(control)) {
        if (!handle->set_run_command(PositionStart))
            return;
        // The connection outlasts each stop of the timer, so later starts only restart it; a
        // second connect would run the tick twice per timeout.
        if (!tick_connected) {
            connect(timer.get(), &QTimer::timeout, this, &HSOMotionPositionWidget::on_pulse_state_change);
            tick_connected = true;
        }
        timer->start(PollMs);
    } else if (moving(control)) {
        if (!handle->set_run_command(PositionStop))
            return;
    } else {
        return; // stopping, or a status without a command
    }
    // Reached only after a command was written. Ticks set this button too, so one that reads a
    // moving state can enable it before the second is over.
    ui->PulseRunButton->setEnabled(false);
    QTimer::singleShot(ButtonHoldMs, this, &HSOMotionPositionWidget::enable_run_stop_button);
}

void HSOMotionPositionWidget::enable_run_stop_button() { ui->PulseRunButton->setEnabled(true); }

void HSOMotionPositionWidget::on_pulse_state_change()
{
    if (!handle)
        return;
    // A second owner for the length of the read: set_ip may replace the member without freeing the
    // handle in use.
    const std::shared_ptr<KSTHSOMotionPositionHandle> keep = handle;
    Snapshot s;
    bool read = false;
    // On false there is no result to act on and the tick leaves the page alone. Otherwise read
    // tells whether all eleven values arrived.
    if (!hso_poll::run(this, busy, [&] { read = read_snapshot(*keep, s); }))
        return;
    if (!read) {
        // A station that stopped answering is not polled on: each connect to a silent station
        // blocks the window. Start reads the state again.
        ui->PulseRunButton->setEnabled(true);
        ui->PulseRunButton->setText(tr("Start"));
        // show_status is skipped on this path, so the status fields and running keep the values
        // last read.
        timer->stop();
        return;
    }
    show_status(s);
    // Idle ends the polling and moving offers Stop. Stopping disables the button but polls on, so
    // that a later tick can find the move idle and offer Start. A state outside these groups
    // changes neither button nor timer.
    if (idle(s.control)) {
        ui->PulseRunButton->setEnabled(true);
        ui->PulseRunButton->setText(tr("Start"));
        timer->stop();
    } else if (moving(s.control)) {
        ui->PulseRunButton->setEnabled(true);
        ui->PulseRunButton->setText(tr("Stop"));
    } else if (s.control == ControlStopping) {
        ui->PulseRunButton->setEnabled(false);
        ui->PulseRunButton->setText(tr("Stop"));
    }
}
