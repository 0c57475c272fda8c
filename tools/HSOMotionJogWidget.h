#pragma once

#include "tools/hso_poll.h"

#include <QWidget>

#include <memory>
#include <string>

class KSTHSOMotionJogHandle;
class QTimer;

namespace Ui {
class HSOMotionJogWidget;
}

// The jog page of the motion page: target speed, acceleration/deceleration and direction,
// the run command and, while the jog runs, its state and current speed polled every 100 ms.
// Polling stops when the page is hidden or destroyed.
class HSOMotionJogWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HSOMotionJogWidget(QWidget *parent = nullptr);
    ~HSOMotionJogWidget() override;

    void set_ip(const std::string &ip);
    // Reads speed, acceleration, state, current speed and direction; the run button and the
    // polling stay as they are.
    void refresh();
    // The jog runs, as last read.
    bool output_running() const { return running; }

protected:
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void enable_run_stop_button();
    void on_RunButton_clicked();
    void on_TargetSpeedEdit_editingFinished();
    void on_ACCDCCEdit_editingFinished();
    void on_ForwardButton_clicked();
    void on_ReverseButton_clicked();

private:
    // Polling tick, connected to the timer (not by name).
    void on_jog_state_change();
    void show_state(unsigned short state, unsigned int speed);

    std::unique_ptr<Ui::HSOMotionJogWidget> ui;
    std::shared_ptr<KSTHSOMotionJogHandle> handle;
    std::shared_ptr<QTimer> timer;
    hso_poll::HiddenPause hidden_pause;
    bool tick_connected = false;
    bool busy = false;
    bool running = false;
};
