#pragma once

#include <QWidget>

#include <memory>
#include <string>

class KSTHsoHandle;

namespace Ui {
class HSOMotionWidget;
}

// Page 2 of the high-speed output dialog: the motion output (CW/CCW or pulse/direction), the
// motion function (jog, position, home) with its page, the V-bias and whether the slots'
// high-speed input points serve the motion function.
class HSOMotionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HSOMotionWidget(QWidget *parent = nullptr);
    ~HSOMotionWidget() override;

    // Makes the page's handle and hands the IP text to the jog, positioning and homing pages;
    // reads nothing.
    void set_ip(const std::string &ip);
    // Reads the motion function, V-bias, output function and input-point flags and shows
    // them, refreshing the function page chosen.
    void refresh();
    // The motion output function the coupler holds: 2 (CW/CCW) or 3 (pulse/direction);
    // 2 for any other value or a failed read.
    unsigned short output_type();
    // Locks the choice of the motion output (the coupler is in operation).
    void set_output_type_locked(bool locked);
    // A jog, move or homing runs, as its page last read it.
    bool output_running() const;

private Q_SLOTS:
    void on_CWButton_clicked();
    void on_PulseButton_clicked();
    void on_JogButton_clicked();
    void on_PositionButton_clicked();
    void on_HomeButton_clicked();
    void on_VBaseEdit_editingFinished();
    void on_Slot1PointCheck_clicked(bool is_check);
    void on_Slot2PointCheck_clicked(bool is_check);

private:
    // Motion function 1..3 and the page of it.
    void show_function(unsigned short function);
    void choose_function(unsigned short function);

    std::unique_ptr<Ui::HSOMotionWidget> ui;
    std::shared_ptr<KSTHsoHandle> handle;
};
