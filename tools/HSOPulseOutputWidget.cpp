/*
 * Runs two PWM slots with the same code, each described by a Slot that holds its widgets, register
 * accessors, timer and handlers. The Qt slots at the page's edge only pick a Slot and call the
 * shared method. Starting one sets its timer going; each tick reads the state once, updates label
 * and buttons, and stops the timer when the slot is no longer active. Start, stop and pause
 * disable the buttons for a while, and a delayed handler reads the state again before it enables
 * them. The slots share the handle, which set_ip must make first, and the time base.
 */
#include "tools/HSOPulseOutputWidget.h"
#include "ui_HSOPulseOutputWidget.h"

#include "tools/KSTHSOPWMHandle.h"
#include "tools/hso_numeric_entry.h"
#include "tools/hso_poll.h"
#include "tools/hso_registers.h"
#include "tools/hso_state_look.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

namespace {

constexpr int Slot1PollMs = 100;
constexpr int Slot2PollMs = 500;
constexpr int ButtonHoldMs = 1000;
constexpr unsigned int MinTimeBase = 1;
constexpr unsigned int MaxTimeBase = 40;
// The largest value of an unsigned short, the type in which cycle, width and pulse number are
// written.
constexpr unsigned int MaxWord = 65535;

using Get = bool (KSTHSOPWMHandle::*)(unsigned short &);
using Set = bool (KSTHSOPWMHandle::*)(unsigned short);
using Command = bool (KSTHSOPWMHandle::*)();
using Handler = void (HSOPulseOutputWidget::*)();

} // namespace

// One PWM slot: its widgets, its registers' accessors and its polling.
struct HSOPulseOutputWidget::Slot
{
    // The constructor fills the members by position, so their order must match both of its
    // initializer lists. The widgets belong to the form and are not deleted from here.
    QPushButton *start_button;
    QPushButton *stop_button;
    QPushButton *pause_button;
    QLabel *state_label;
    // edits, get and set share one index, so the same field must stand at the same place in all
    // three: for slot 1, index 1 is Slot1WidthEdit, get_slot1_width and set_slot1_width.
    std::array<QLineEdit *, 3> edits; // by Field
    std::array<Get, 3> get;
    std::array<Set, 3> set;
    Command start;
    Command stop;
    Command pause;
    Command resume;
    Get get_state;
    // Owned by the page through slot1_timer or slot2_timer; this is a plain pointer to it.
    QTimer *timer;
    int poll_ms;
    // The page's own methods for this slot. They take no argument, so connect and singleShot can
    // use them directly, and each leads back to the shared code with the right Slot.
    Handler tick;
    Handler enable_start;
    Handler enable_stop_pause;
    bool tick_connected = false;
    bool busy = false;    // a timed read of this slot is under way
    bool running = false; // as the last state read shows it
    hso_poll::HiddenPause hidden_pause{};
};

HSOPulseOutputWidget::HSOPulseOutputWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HSOPulseOutputWidget>())
{
    ui->setupUi(this);
    // The timers must be made before the slots, which store their raw pointers.
    slot1_timer = std::make_shared<QTimer>();
    slot2_timer = std::make_shared<QTimer>();
    using H = KSTHSOPWMHandle;
    using W = HSOPulseOutputWidget;
    slot_parts[0].reset(new Slot{ui->Slot1StartButton, ui->Slot1StopButton, ui->Slot1PauseButton,
                            ui->Slot1State,
                            {ui->Slot1CycleEdit, ui->Slot1WidthEdit, ui->Slot1PulesNuberEdit},
                            {&H::get_slot1_cycle, &H::get_slot1_width, &H::get_slot1_pulse_number},
                            {&H::set_slot1_cycle, &H::set_slot1_width, &H::set_slot1_pulse_number},
                            &H::slot1_start, &H::slot1_stop, &H::slot1_pause, &H::slot1_continue,
                            &H::get_slot1_state, slot1_timer.get(), Slot1PollMs,
                            &W::on_slot1_state_change, &W::enable_slot1_start_button,
                            &W::enable_slot1_stop_pause_button});
    slot_parts[1].reset(new Slot{ui->Slot2StartButton, ui->Slot2StopButton, ui->Slot2PauseButton,
                            ui->Slot2State,
                            {ui->Slot2CycleEdit, ui->Slot2WidthEdit, ui->Slot2PulesNuberEdit},
                            {&H::get_slot2_cycle, &H::get_slot2_width, &H::get_slot2_pulse_number},
                            {&H::set_slot2_cycle, &H::set_slot2_width, &H::set_slot2_pulse_number},
                            &H::slot2_start, &H::slot2_stop, &H::slot2_pause, &H::slot2_continue,
                            &H::get_slot2_state, slot2_timer.get(), Slot2PollMs,
                            &W::on_slot2_state_change, &W::enable_slot2_start_button,
                            &W::enable_slot2_stop_pause_button});

    const QRegularExpression digits(QStringLiteral("[0-9]*"));
    ui->PWMTimeBaseEdit->setValidator(new QRegularExpressionValidator(digits, ui->PWMTimeBaseEdit));
    for (const auto &s : slot_parts) {
        for (QLineEdit *edit : s->edits)
            edit->setValidator(new QRegularExpressionValidator(digits, edit));
    }
}

// Stands below the definition of Slot, because deleting the slots needs the complete type.
HSOPulseOutputWidget::~HSOPulseOutputWidget() = default;

void HSOPulseOutputWidget::set_ip(std::string ip)
{
    // A timed read holds its own share of the old handle, so replacing it here does not free it
    // during that read.
    handle = std::make_shared<KSTHSOPWMHandle>(std::move(ip));
}

// The index must be 0 or 1; it is not checked.
HSOPulseOutputWidget::Slot &HSOPulseOutputWidget::slot(int index) { return *slot_parts[size_t(index)]; }

bool HSOPulseOutputWidget::output_running() const
{
    return slot_parts[0]->running || slot_parts[1]->running;
}

void HSOPulseOutputWidget::hideEvent(QHideEvent *event)
{
    for (const auto &s : slot_parts)
        s->hidden_pause.pause(*s->timer);
    QWidget::hideEvent(event);
}

void HSOPulseOutputWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    for (const auto &s : slot_parts) {
        // Copied so that the lambda holds the handler itself and not the loop's reference, which
        // ends with the loop.
        const Handler tick = s->tick;
        s->hidden_pause.resume(this, *s->timer, [this, tick] { (this->*tick)(); });
    }
}

bool HSOPulseOutputWidget::show_state(Slot &s, unsigned short &state)
{
    // Reads directly, without the busy flag that timed_state_read uses. The handle must be set:
    // refresh and stop both test it before they get here.
    const bool read = (handle.get()->*s.get_state)(state);
    show_read_state(s, read, state);
    return read;
}

void HSOPulseOutputWidget::show_read_state(Slot &s, bool read, unsigned short state)
{
    hso_state_look::show(s.state_label, read ? hso_state_look::pwm_slot(state)
                                             : hso_state_look::pwm_slot_unknown());
    // A failed read counts as not running, and the label takes the unknown look in place of a
    // stale state.
    s.running = read && hso_state_look::pwm_slot_active(state);
}

void HSOPulseOutputWidget::show_idle_buttons(Slot &s)
{
    s.start_button->setEnabled(true);
    s.stop_button->setEnabled(false);
    s.pause_button->setEnabled(false);
}

void HSOPulseOutputWidget::show_running_buttons(Slot &s)
{
    s.start_button->setEnabled(false);
    s.stop_button->setEnabled(true);
    s.pause_button->setEnabled(true);
}

// Blocks further commands until a delayed handler or a tick sets the buttons from a new read.
void HSOPulseOutputWidget::hold_buttons(Slot &s)
{
    s.start_button->setEnabled(false);
    s.stop_button->setEnabled(false);
    s.pause_button->setEnabled(false);
}

void HSOPulseOutputWidget::refresh()
{
    // Done before the handle is tested, so a page without one still offers Start alone.
    for (const auto &s : slot_parts)
        show_idle_buttons(*s);
    if (!handle)
        return;
    for (const auto &s : slot_parts)
        refresh_slot(*s);
    // Read on its own, so a slot whose reads failed does not keep the time base from being shown.
    unsigned short time_base = 0;
    if (handle->get_time_base(time_base))
        ui->PWMTimeBaseEdit->setText(QString::number(time_base));
}

void HSOPulseOutputWidget::refresh_slot(Slot &s)
{
    // The three values are gathered first: if one read fails, the fields, the state label and
    // running all stay as they were.
    std::array<unsigned short, 3> values{};
    for (size_t field = 0; field < values.size(); ++field) {
        if (!(handle.get()->*s.get[field])(values[field]))
            return;
    }
    // One named blocker per field, alive to the end of the method, keeps setText from signalling a
    // change the user did not make.
    const QSignalBlocker block_cycle(s.edits[0]);
    const QSignalBlocker block_width(s.edits[1]);
    const QSignalBlocker block_pulses(s.edits[2]);
    for (size_t field = 0; field < values.size(); ++field)
        s.edits[field]->setText(QString::number(values[field]));
    unsigned short state = 0;
    show_state(s, state);
}

void HSOPulseOutputWidget::finish_entry(Slot &s, Field field)
{
    if (!handle)
        return;
    // One index picks the field, its writer and its reader together, so all six entry handlers
    // share this method.
    const size_t index = size_t(field);
    hso_numeric_entry::finish(s.edits[index],
                              {0, MaxWord, false,
                               hso_numeric_entry::word_writer(handle, s.set[index]),
                               hso_numeric_entry::word_reader(handle, s.get[index])});
}

void HSOPulseOutputWidget::on_PWMTimeBaseEdit_editingFinished()
{
    if (!handle)
        return;
    hso_numeric_entry::finish(ui->PWMTimeBaseEdit,
                              {MinTimeBase, MaxTimeBase, true,
                               hso_numeric_entry::word_writer(handle, &KSTHSOPWMHandle::set_time_base),
                               hso_numeric_entry::word_reader(handle, &KSTHSOPWMHandle::get_time_base)});
}

void HSOPulseOutputWidget::on_Slot1CycleEdit_editingFinished() { finish_entry(slot(0), Field::Cycle); }
void HSOPulseOutputWidget::on_Slot1WidthEdit_editingFinished() { finish_entry(slot(0), Field::Width); }
void HSOPulseOutputWidget::on_Slot1PulesNuberEdit_editingFinished() { finish_entry(slot(0), Field::PulseNumber); }
void HSOPulseOutputWidget::on_Slot2CycleEdit_editingFinished() { finish_entry(slot(1), Field::Cycle); }
void HSOPulseOutputWidget::on_Slot2WidthEdit_editingFinished() { finish_entry(slot(1), Field::Width); }
void HSOPulseOutputWidget::on_Slot2PulesNuberEdit_editingFinished() { finish_entry(slot(1), Field::PulseNumber); }

void HSOPulseOutputWidget::start(Slot &s)
{
    if (!handle || !(handle.get()->*s.start)())
        return;
    // Set ahead of the first state read, so output_running is true as soon as the start command
    // has succeeded.
    s.running = true;
    // Stopping the timer does not undo the connection. Without the flag, a second start would make
    // every timeout poll the slot twice.
    if (!s.tick_connected) {
        connect(s.timer, &QTimer::timeout, this, s.tick);
        s.tick_connected = true;
    }
    s.timer->start(s.poll_ms);
    hold_buttons(s);
    // Stop and Pause come back after a second if the slot is then active or cannot be read. A tick
    // may set them earlier: slot 1's first is due after 100 ms, slot 2's after 500 ms.
    QTimer::singleShot(ButtonHoldMs, this, s.enable_stop_pause);
}

void HSOPulseOutputWidget::stop(Slot &s)
{
    if (!handle || !(handle.get()->*s.stop)())
        return;
    unsigned short state = 0;
    // Updates the label and running at once. The timer is left alone here; the next tick that
    // finds the slot inactive stops it.
    show_state(s, state);
    hold_buttons(s);
    QTimer::singleShot(ButtonHoldMs, this, s.enable_start);
}

void HSOPulseOutputWidget::pause(Slot &s)
{
    if (!handle)
        return;
    unsigned short state = 0;
    // Without a state there is no telling whether to pause or continue, so no command is sent and
    // the buttons are not held.
    if (!(handle.get()->*s.get_state)(state)) {
        s.pause_button->setText(tr("Pause"));
        return;
    }
    // The state read decides, not the button's text: outputting pauses and offers Continue, paused
    // resumes and offers Pause. Any other state sends nothing, yet the buttons are still held
    // below.
    if (state == hso_registers::PwmStateOutputting) {
        (handle.get()->*s.pause)();
        s.pause_button->setText(tr("Continue"));
    } else if (state == hso_registers::PwmStatePaused) {
        (handle.get()->*s.resume)();
        s.pause_button->setText(tr("Pause"));
    }
    hold_buttons(s);
    // enable_start brings back Start only if the slot is inactive by then; for an active slot it
    // leaves the buttons to the ticks.
    QTimer::singleShot(ButtonHoldMs, this, s.enable_start);
}

void HSOPulseOutputWidget::on_Slot1StartButton_clicked() { start(slot(0)); }
void HSOPulseOutputWidget::on_Slot1StopButton_clicked() { stop(slot(0)); }
void HSOPulseOutputWidget::on_Slot1PauseButton_clicked() { pause(slot(0)); }
void HSOPulseOutputWidget::on_Slot2StartButton_clicked() { start(slot(1)); }
void HSOPulseOutputWidget::on_Slot2StopButton_clicked() { stop(slot(1)); }
void HSOPulseOutputWidget::on_Slot2PauseButton_clicked() { pause(slot(1)); }

// Has three outcomes: false means no result, and callers then leave the slot alone; true with read
// false means the station did not deliver the state; true with read true means state is valid.
bool HSOPulseOutputWidget::timed_state_read(Slot &s, bool &read, unsigned short &state)
{
    if (!handle)
        return false;
    // Keeps the handle alive through the read even if set_ip swaps the member in the meantime.
    const std::shared_ptr<KSTHSOPWMHandle> keep = handle;
    const Get get_state = s.get_state;
    // The busy flag belongs to the slot, so the two slots do not share one.
    if (!hso_poll::run(this, s.busy, [&] { read = (keep.get()->*get_state)(state); }))
        return false;
    s.running = read && hso_state_look::pwm_slot_active(state);
    return true;
}

void HSOPulseOutputWidget::poll(Slot &s)
{
    bool read = false;
    unsigned short state = 0;
    if (!timed_state_read(s, read, state))
        return;
    // One read both shows the state and decides, so the label never lags the buttons.
    show_read_state(s, read, state);
    // The button offers what a click does in the state seen (the page may have missed it).
    if (read && state == hso_registers::PwmStateOutputting)
        s.pause_button->setText(tr("Pause"));
    else if (read && state == hso_registers::PwmStatePaused)
        s.pause_button->setText(tr("Continue"));
    // A failed read has cleared running too, so it ends the polling and offers Start, just as an
    // inactive state does.
    if (s.running) {
        show_running_buttons(s);
    } else {
        show_idle_buttons(s);
        s.timer->stop();
    }
}

void HSOPulseOutputWidget::enable_start(Slot &s)
{
    bool read = false;
    unsigned short state = 0;
    // A failed read passes this test as well, so Start comes back even if the station does not
    // answer. If the slot is still active, the buttons stay as they are.
    if (timed_state_read(s, read, state) && !s.running)
        show_idle_buttons(s);
}

// The counterpart of enable_start, used after a start. If the read shows the slot already
// inactive, nothing is enabled here and poll brings back Start.
void HSOPulseOutputWidget::enable_stop_pause(Slot &s)
{
    bool read = false;
    unsigned short state = 0;
    // A failed read leaves Stop at hand.
    if (timed_state_read(s, read, state) && (!read || s.running))
        show_running_buttons(s);
}

void HSOPulseOutputWidget::on_slot1_state_change() { poll(slot(0)); }
void HSOPulseOutputWidget::on_slot2_state_change() { poll(slot(1)); }
void HSOPulseOutputWidget::enable_slot1_start_button() { enable_start(slot(0)); }
void HSOPulseOutputWidget::enable_slot1_stop_pause_button() { enable_stop_pause(slot(0)); }
void HSOPulseOutputWidget::enable_slot2_start_button() { enable_start(slot(1)); }
void HSOPulseOutputWidget::enable_slot2_stop_pause_button() { enable_stop_pause(slot(1)); }
