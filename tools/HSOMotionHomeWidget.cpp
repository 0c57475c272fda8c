/*
 * Shows and controls a homing run on the coupler: its mode, speed, ACC and DCC are edited here,
 * and one button starts, stops or resets it. set_ip has to come first, since without a handle the
 * other actions do nothing. refresh fills the whole page once. After a start, a timer rereads the
 * registers into a Snapshot until the state is no longer running or a read fails. Hiding the page
 * pauses that timer and showing it resumes.
 */
#include "tools/HSOMotionHomeWidget.h"
#include "ui_HSOMotionHomeWidget.h"

#include "tools/KSTHSOMotionHomeHandle.h"
#include "tools/QtEventFilterForLabelInformation.h"
#include "tools/hso_numeric_entry.h"
#include "tools/hso_poll.h"
#include "tools/hso_state_look.h"

#include <QRegularExpressionValidator>
#include <QTimer>

#include <utility>

namespace {

constexpr int PollMs = 100;
constexpr int ButtonHoldMs = 1000;
// Upper limit for speed, ACC and DCC alike. 40000 fits an unsigned 16-bit word but not a signed
// one.
constexpr unsigned int MaxRate = 40000;
constexpr unsigned short ModePositiveSide = 23;
constexpr unsigned short ModeNegativeSide = 26;
constexpr unsigned short HomeRun = 1;
constexpr unsigned short HomeStop = 0;
constexpr unsigned short StateRunning = 1;
constexpr unsigned short ProgressComplete = 1;

} // namespace

HSOMotionHomeWidget::HSOMotionHomeWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HSOMotionHomeWidget>())
{
    ui->setupUi(this);
    // Neither connected nor started here; the first homing started from this page does both.
    timer = std::make_shared<QTimer>();
    // Keeps out signs and decimal points but sets no upper limit and accepts an empty field. The
    // range 0 to MaxRate is handed over when editing finishes.
    const QRegularExpression digits(QStringLiteral("[0-9]*"));
    for (QLineEdit *edit : {ui->HomeSpeedEdit, ui->HomeACCEdit, ui->HomeDCCEdit})
        edit->setValidator(new QRegularExpressionValidator(digits, edit));
    install_information_label(
        ui->SideTips,
        tr("23: \"At the negative side of the Home sensor for motion control homing completion.\"\n"
           "26: \"At the positive side of the Home sensor for motion control homing completion.\""),
        Qt::transparent);
}

// Defined here, where the generated Ui class is complete, because the unique_ptr must be able to
// delete it.
HSOMotionHomeWidget::~HSOMotionHomeWidget() = default;

void HSOMotionHomeWidget::set_ip(std::string ip)
{
    handle = std::make_shared<KSTHSOMotionHomeHandle>(std::move(ip));
}

void HSOMotionHomeWidget::hideEvent(QHideEvent *event)
{
    hidden_pause.pause(*timer);
    QWidget::hideEvent(event);
}

void HSOMotionHomeWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    hidden_pause.resume(this, *timer, [this] { on_home_state_change(); });
}

// The && chain stops at the first failed read, so a silent station costs one failed request
// instead of eight. The snapshot may then be half filled, so callers must not use it after false.
bool HSOMotionHomeWidget::read_snapshot(KSTHSOMotionHomeHandle &h, Snapshot &s)
{
    return h.get_home_mode(s.mode) && h.get_home_state(s.state) && h.get_home_process(s.progress)
           && h.get_current_speed(s.current_speed) && h.get_home_direction(s.direction)
           && h.get_home_speed(s.speed) && h.get_home_acc(s.acc) && h.get_home_dcc(s.dcc);
}

void HSOMotionHomeWidget::show_status(const Snapshot &s)
{
    hso_state_look::show(ui->HomeStatusText, hso_state_look::home_state(s.state));
    ui->ProcessText->setText(hso_state_look::home_progress(s.progress));
    ui->HomeCurrentSpeedText->setText(QString::number(s.current_speed));
    ui->DirectText->setText(hso_state_look::home_direction(s.direction));
    running = s.state == StateRunning;
}

void HSOMotionHomeWidget::refresh()
{
    Snapshot s;
    if (!handle || !read_snapshot(*handle, s))
        return;
    // Any other mode value leaves the two buttons as they are.
    if (s.mode == ModePositiveSide)
        ui->Mode23Button->setChecked(true);
    else if (s.mode == ModeNegativeSide)
        ui->Mode26Button->setChecked(true);
    show_status(s);
    // The entry fields are filled here and not in show_status, so polling does not overwrite a
    // number being typed.
    ui->HomeSpeedEdit->setText(QString::number(s.speed));
    ui->HomeACCEdit->setText(QString::number(s.acc));
    ui->HomeDCCEdit->setText(QString::number(s.dcc));
}

void HSOMotionHomeWidget::on_HomeSpeedEdit_editingFinished()
{
    if (!handle)
        return;
    using H = KSTHSOMotionHomeHandle;
    // Speed goes through the pair writer and reader, while ACC and DCC below use the word ones;
    // the helper has to match the handle's method.
    hso_numeric_entry::finish(ui->HomeSpeedEdit,
                              {0, MaxRate, false, hso_numeric_entry::pair_writer(handle, &H::set_home_speed),
                               hso_numeric_entry::pair_reader(handle, &H::get_home_speed)});
}

void HSOMotionHomeWidget::on_HomeACCEdit_editingFinished()
{
    if (!handle)
        return;
    using H = KSTHSOMotionHomeHandle;
    hso_numeric_entry::finish(ui->HomeACCEdit,
                              {0, MaxRate, false, hso_numeric_entry::word_writer(handle, &H::set_home_acc),
                               hso_numeric_entry::word_reader(handle, &H::get_home_acc)});
}

void HSOMotionHomeWidget::on_HomeDCCEdit_editingFinished()
{
    if (!handle)
        return;
    using H = KSTHSOMotionHomeHandle;
    hso_numeric_entry::finish(ui->HomeDCCEdit,
                              {0, MaxRate, false, hso_numeric_entry::word_writer(handle, &H::set_home_dcc),
                               hso_numeric_entry::word_reader(handle, &H::get_home_dcc)});
}

void HSOMotionHomeWidget::on_Mode23Button_clicked()
{
    if (handle)
        handle->set_home_mode(ModePositiveSide);
}

void HSOMotionHomeWidget::on_Mode26Button_clicked()
{
    if (handle)
        handle->set_home_mode(ModeNegativeSide);
}

void HSOMotionHomeWidget::on_HomeRunButton_clicked()
{
    if (!handle)
        return;
    // A running homing is stopped whatever its progress register says; otherwise a finished
    // homing is reset (run register 0) and any other one started.
    unsigned short state = 0;
    if (!handle->get_home_state(state))
        return;
    // State 1 writes 0 without reading the progress. State 0 with progress 1 also writes 0, a
    // reset; state 0 with progress 0 writes 1, a start. If a read fails, nothing is written.
    bool start = false;
    if (state != StateRunning) {
        unsigned short progress = 0;
        if (!handle->get_home_process(progress))
            return;
        start = progress != ProgressComplete;
    }
    if (!handle->set_home_run(start ? HomeRun : HomeStop))
        return;
    if (start) {
        // Connected once only: a second connection would make every timeout poll twice.
        if (!tick_connected) {
            connect(timer.get(), &QTimer::timeout, this, &HSOMotionHomeWidget::on_home_state_change);
            tick_connected = true;
        }
        // Only a start touches the timer. After a stop, polling already under way ends by itself
        // when a tick reads a state other than running.
        timer->start(PollMs);
    }
    // Blocks a second click for one second. The single shot is bound to this widget, so it does
    // not fire if the page is destroyed first.
    ui->HomeRunButton->setEnabled(false);
    QTimer::singleShot(ButtonHoldMs, this, &HSOMotionHomeWidget::enable_run_stop_button);
}

void HSOMotionHomeWidget::enable_run_stop_button() { ui->HomeRunButton->setEnabled(true); }

void HSOMotionHomeWidget::on_home_state_change()
{
    if (!handle)
        return;
    // This copy keeps the handle alive through the read even if set_ip replaces the member
    // meanwhile.
    const std::shared_ptr<KSTHSOMotionHomeHandle> keep = handle;
    Snapshot s;
    bool read = false;
    // Two results are kept apart: false from run ends this tick with the page unchanged, while a
    // failed register read is reported through read and handled below.
    if (!hso_poll::run(this, busy, [&] { read = read_snapshot(*keep, s); }))
        return;
    if (!read) {
        // A station that stopped answering is not polled on: each connect to a silent station
        // blocks the window. Run reads the state again.
        ui->HomeRunButton->setText(tr("Run"));
        timer->stop();
        return;
    }
    show_status(s);
    // The button names what the next click does, so it says Stop while homing runs. Any other
    // state ends the polling, with the last values left on the page.
    if (s.state == StateRunning) {
        ui->HomeRunButton->setText(tr("Stop"));
    } else {
        ui->HomeRunButton->setText(tr("Run"));
        timer->stop();
    }
}
