#pragma once

#include "tools/hso_poll.h"

#include <QWidget>

#include <memory>
#include <string>

class KSTHSOMotionPositionHandle;
class QTimer;

namespace Ui {
class HSOMotionPositionWidget;
}

// The positioning page of the motion page: pulse amount, speed, acceleration, deceleration,
// direction and blending of a move, start and stop, and while the move runs the command
// buffer, command response, control status, pulses output and current speed polled every
// 100 ms. Polling stops when the page is hidden or destroyed.
class HSOMotionPositionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HSOMotionPositionWidget(QWidget *parent = nullptr);
    ~HSOMotionPositionWidget() override;

    void set_ip(const std::string &ip);
    // Reads the snapshot and shows it; the run button and the polling stay as they are.
    void refresh();
    // A move runs (accelerating, at speed, decelerating or stopping), as last read.
    bool output_running() const { return running; }

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void on_PulseAmountEdit_editingFinished();
    void on_PulseSpeedEdit_editingFinished();
    void on_PulseACCEdit_editingFinished();
    void on_PulseDCCEdit_editingFinished();
    void on_ForwardButton_clicked();
    void on_ReverseButton_clicked();
    void on_BlendCheck_clicked();
    void on_PulseRunButton_clicked();
    void enable_run_stop_button();

private:
    struct Snapshot
    {
        unsigned short buffer_status = 0;
        unsigned short response = 0;
        unsigned short control = 0;
        unsigned int pulse_number = 0;
        unsigned int current_speed = 0;
        unsigned int pulse_amount = 0;
        unsigned int speed = 0;
        unsigned short acc = 0;
        unsigned short dcc = 0;
        unsigned short direction = 0;
        unsigned short blend = 0;
    };

    // Polling tick, connected to the timer (not by name).
    void on_pulse_state_change();
    // Eleven reads, one connection each, stopping at the first failure.
    static bool read_snapshot(KSTHSOMotionPositionHandle &handle, Snapshot &snapshot);
    void show_status(const Snapshot &snapshot);

    std::unique_ptr<Ui::HSOMotionPositionWidget> ui;
    std::shared_ptr<KSTHSOMotionPositionHandle> handle;
    std::shared_ptr<QTimer> timer;
    hso_poll::HiddenPause hidden_pause;
    bool tick_connected = false;
    bool busy = false;
    bool running = false;
};
