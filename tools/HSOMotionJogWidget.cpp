/*
 * Sets the values of a jog run, starts and stops it, and follows it by polling. Numeric entries go
 * through hso_numeric_entry with a writer and a reader of the handle, while a direction click
 * writes at once. A run click reads the state first and sends the opposite command; a start also
 * sets the timer going, and its tick shows state and speed until the jog no longer runs. Until
 * set_ip has made a handle, these actions do nothing.
 */
#include "tools/HSOMotionJogWidget.h"
#include "ui_HSOMotionJogWidget.h"

#include "tools/KSTHSOMotionJogHandle.h"
#include "tools/hso_numeric_entry.h"
#include "tools/hso_poll.h"
#include "tools/hso_state_look.h"

#include <QRegularExpressionValidator>
#include <QTimer>

namespace {

constexpr int PollMs = 100;
constexpr int ButtonHoldMs = 1000;
constexpr unsigned int MinSpeed = 20;
constexpr unsigned int MaxSpeed = 40000;
constexpr unsigned short JogRunning = 1;
constexpr unsigned short JogStart = 1;
constexpr unsigned short JogStop = 2;

} // namespace

// The validator pattern also matches an empty text, so editingFinished still fires for an emptied
// field. The timer gets its tick connection from the first start or not at all.
HSOMotionJogWidget::HSOMotionJogWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HSOMotionJogWidget>())
{
    ui->setupUi(this);
    timer = std::make_shared<QTimer>();
    const QRegularExpression digits(QStringLiteral("[0-9]*"));
    for (QLineEdit *edit : {ui->TargetSpeedEdit, ui->ACCDCCEdit})
        edit->setValidator(new QRegularExpressionValidator(digits, edit));
}

HSOMotionJogWidget::~HSOMotionJogWidget() = default;

void HSOMotionJogWidget::set_ip(const std::string &ip)
{
    handle = std::make_shared<KSTHSOMotionJogHandle>(ip);
}

void HSOMotionJogWidget::hideEvent(QHideEvent *event)
{
    hidden_pause.pause(*timer);
    QWidget::hideEvent(event);
}

void HSOMotionJogWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    hidden_pause.resume(this, *timer, [this] { on_jog_state_change(); });
}

void HSOMotionJogWidget::show_state(unsigned short state, unsigned int speed)
{
    hso_state_look::show(ui->JogState, hso_state_look::jog_state(state));
    ui->SpeedText->setText(QString::number(speed));
    running = state == JogRunning;
}

void HSOMotionJogWidget::refresh()
{
    if (!handle)
        return;
    unsigned int target = 0;
    unsigned short acc = 0;
    unsigned short state = 0;
    unsigned int speed = 0;
    unsigned short direction = 0;
    if (!handle->get_target_speed(target) || !handle->get_acc_dcc(acc) || !handle->get_jog_state(state)
        || !handle->get_current_speed(speed) || !handle->get_direction(direction))
        return;
    // All five reads have succeeded by now, so a failed one leaves the page as it was. setText and
    // setChecked emit neither editingFinished nor clicked, so showing the values writes none of
    // them back.
    ui->TargetSpeedEdit->setText(QString::number(target));
    ui->ACCDCCEdit->setText(QString::number(acc));
    show_state(state, speed);
    if (direction == 0)
        ui->ForwardButton->setChecked(true);
    else if (direction == 1)
        ui->ReverseButton->setChecked(true);
}

void HSOMotionJogWidget::on_TargetSpeedEdit_editingFinished()
{
    if (!handle)
        return;
    using H = KSTHSOMotionJogHandle;
    hso_numeric_entry::finish(ui->TargetSpeedEdit,
                              {MinSpeed, MaxSpeed, true,
                               hso_numeric_entry::pair_writer(handle, &H::set_target_speed),
                               hso_numeric_entry::pair_reader(handle, &H::get_target_speed)});
}

void HSOMotionJogWidget::on_ACCDCCEdit_editingFinished()
{
    if (!handle)
        return;
    using H = KSTHSOMotionJogHandle;
    hso_numeric_entry::finish(ui->ACCDCCEdit,
                              {MinSpeed, MaxSpeed, true,
                               hso_numeric_entry::word_writer(handle, &H::set_acc_dcc),
                               hso_numeric_entry::word_reader(handle, &H::get_acc_dcc)});
}

void HSOMotionJogWidget::on_ForwardButton_clicked()
{
    if (handle)
        handle->set_direction_forward();
}

void HSOMotionJogWidget::on_ReverseButton_clicked()
{
    if (handle)
        handle->set_direction_reverse();
}

void HSOMotionJogWidget::on_RunButton_clicked()
{
    unsigned short state = 0;
    if (!handle || !handle->get_jog_state(state))
        return;
    // The command follows the state just read, not the button's text, which changes only in the
    // tick: state 1 sends 2, any other state sends 1.
    if (state == JogRunning) {
        handle->set_run_command(JogStop);
    } else {
        handle->set_run_command(JogStart);
        // Connecting on each start would run the tick several times per timeout, so the flag keeps
        // it to one connection.
        if (!tick_connected) {
            connect(timer.get(), &QTimer::timeout, this, &HSOMotionJogWidget::on_jog_state_change);
            tick_connected = true;
        }
        timer->start(PollMs);
    }
    // Whatever the write did, the button rests for a second.
    ui->RunButton->setEnabled(false);
    // With this as context, the call is dropped if the page is destroyed within the second.
    QTimer::singleShot(ButtonHoldMs, this, &HSOMotionJogWidget::enable_run_stop_button);
}

void HSOMotionJogWidget::enable_run_stop_button() { ui->RunButton->setEnabled(true); }

void HSOMotionJogWidget::on_jog_state_change()
{
    if (!handle)
        return;
    // The copy keeps the handle alive through the read even if set_ip replaces the member
    // meanwhile.
    const std::shared_ptr<KSTHSOMotionJogHandle> keep = handle;
    bool read = false;
    unsigned short state = 0;
    unsigned int speed = 0;
    if (!hso_poll::run(this, busy, [&] { read = keep->get_jog_state(state) && keep->get_current_speed(speed); }))
        return;
    // A failed read counts as not running: the button offers Start again and the timer stops,
    // while the state label and speed keep what they last showed.
    if (read)
        show_state(state, speed);
    else
        running = false;
    if (read && state == JogRunning) {
        ui->RunButton->setText(tr("Stop"));
    } else {
        ui->RunButton->setText(tr("Start"));
        timer->stop();
    }
}
