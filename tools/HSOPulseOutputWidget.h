#pragma once

#include <QWidget>

#include <array>
#include <memory>
#include <string>

class KSTHSOPWMHandle;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace Ui {
class HSOPulseOutputWidget;
}

// Page 1 of the high-speed output dialog: the PWM time base and, per slot, cycle, width and
// number of pulses, the start, stop, pause and continue commands and the slot's state,
// polled while the slot runs (slot 1 every 100 ms, slot 2 every 500 ms).
//
// A poll still running when the next tick is due (its failure box runs an event loop) makes
// that tick skip; polling stops when the page is hidden or destroyed.
class HSOPulseOutputWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HSOPulseOutputWidget(QWidget *parent = nullptr);
    ~HSOPulseOutputWidget() override;

    // Makes the page's handle for the coupler; reads nothing.
    void set_ip(std::string ip);
    // Reads both slots' parameters and states and the time base; both slots' buttons are
    // put in their idle form and no polling starts.
    void refresh();
    // A slot's last state read shows it outputting or paused.
    bool output_running() const;

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void on_PWMTimeBaseEdit_editingFinished();
    void on_Slot1CycleEdit_editingFinished();
    void on_Slot1WidthEdit_editingFinished();
    void on_Slot1PulesNuberEdit_editingFinished();
    void on_Slot2CycleEdit_editingFinished();
    void on_Slot2WidthEdit_editingFinished();
    void on_Slot2PulesNuberEdit_editingFinished();
    void on_Slot1StartButton_clicked();
    void on_Slot1StopButton_clicked();
    void on_Slot1PauseButton_clicked();
    void on_Slot2StartButton_clicked();
    void on_Slot2StopButton_clicked();
    void on_Slot2PauseButton_clicked();
    void enable_slot1_start_button();
    void enable_slot1_stop_pause_button();
    void enable_slot2_start_button();
    void enable_slot2_stop_pause_button();

private:
    // Polling ticks, connected to the slots' timers (not by name).
    void on_slot1_state_change();
    void on_slot2_state_change();
    friend struct HsoPollBench; // times one polling round

    struct Slot;
    enum class Field { Cycle, Width, PulseNumber };

    Slot &slot(int index);
    // Reads the state register and shows it; false when the read failed.
    bool show_state(Slot &slot, unsigned short &state);
    void show_read_state(Slot &slot, bool read, unsigned short state);
    bool timed_state_read(Slot &slot, bool &read, unsigned short &state);
    void show_idle_buttons(Slot &slot);
    void show_running_buttons(Slot &slot);
    void hold_buttons(Slot &slot);
    void refresh_slot(Slot &slot);
    void finish_entry(Slot &slot, Field field);
    void start(Slot &slot);
    void stop(Slot &slot);
    void pause(Slot &slot);
    void poll(Slot &slot);
    void enable_start(Slot &slot);
    void enable_stop_pause(Slot &slot);

    std::unique_ptr<Ui::HSOPulseOutputWidget> ui;
    std::shared_ptr<KSTHSOPWMHandle> handle;
    std::shared_ptr<QTimer> slot1_timer;
    std::shared_ptr<QTimer> slot2_timer;
    std::array<std::unique_ptr<Slot>, 2> slot_parts;
};
