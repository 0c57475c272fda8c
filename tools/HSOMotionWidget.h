#pragma once

#include <QWidget>

#include <memory>
#include <string>

class KSTHsoHandle;

namespace Ui {
class HSOMotionWidget;
}

// Page 2 of the high-speed output dialog: the motion output (CW/CCW or pulse/direction).
class HSOMotionWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HSOMotionWidget(QWidget *parent = nullptr);
    ~HSOMotionWidget() override;

    // Makes the page's handle for the coupler; reads nothing.
    void set_ip(const std::string &ip);
    // Reads the device and shows it.
    void refresh();
    // The motion output function the coupler holds: 2 (CW/CCW) or 3 (pulse/direction);
    // 2 for any other value or a failed read.
    unsigned short output_type();
    // Locks the choice of the motion output (the coupler is in operation).
    void set_output_type_locked(bool locked);
    // A motion function is running as the page last read it.
    bool output_running() const;

private:
    std::unique_ptr<Ui::HSOMotionWidget> ui;
    std::shared_ptr<KSTHsoHandle> handle;
};
