#pragma once

#include "tools/hso_poll.h"

#include <QWidget>

#include <memory>
#include <string>

class KSTHSOMotionHomeHandle;
class QTimer;

namespace Ui {
class HSOMotionHomeWidget;
}

// The homing page of the motion page: mode (23 or 26), speed, acceleration and deceleration,
// run and stop, and while homing runs its status, progress, direction and current speed
// polled every 100 ms. Polling stops when the page is hidden or destroyed.
class HSOMotionHomeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HSOMotionHomeWidget(QWidget *parent = nullptr);
    ~HSOMotionHomeWidget() override;

    void set_ip(std::string ip);
    // Reads the snapshot and shows it; the run button and the polling stay as they are.
    void refresh();
    // Homing runs, as last read.
    bool output_running() const { return running; }

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void on_HomeSpeedEdit_editingFinished();
    void on_HomeACCEdit_editingFinished();
    void on_HomeDCCEdit_editingFinished();
    void on_Mode23Button_clicked();
    void on_Mode26Button_clicked();
    void on_HomeRunButton_clicked();
    void enable_run_stop_button();

private:
    struct Snapshot
    {
        unsigned short mode = 0;
        unsigned short state = 0;
        unsigned short progress = 0;
        unsigned int current_speed = 0;
        unsigned short direction = 0;
        unsigned int speed = 0;
        unsigned short acc = 0;
        unsigned short dcc = 0;
    };

    // Polling tick, connected to the timer (not by name).
    void on_home_state_change();
    // Eight reads, one connection each, stopping at the first failure.
    static bool read_snapshot(KSTHSOMotionHomeHandle &handle, Snapshot &snapshot);
    void show_status(const Snapshot &snapshot);

    std::unique_ptr<Ui::HSOMotionHomeWidget> ui;
    std::shared_ptr<KSTHSOMotionHomeHandle> handle;
    std::shared_ptr<QTimer> timer;
    hso_poll::HiddenPause hidden_pause;
    bool tick_connected = false;
    bool busy = false;
    bool running = false;
};
