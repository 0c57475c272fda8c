#pragma once

#include <QWidget>

#include <memory>
#include <string>

class KSTHSOCoilOnOffHandle;

namespace Ui {
class HSOCoilOnOffWidget;
}

// Page 0 of the high-speed output dialog: the outputs of slot 1 and slot 2 switched on and
// off as plain digital outputs, through the coil mask register (bit 0 slot 1, bit 1 slot 2).
class HSOCoilOnOffWidget : public QWidget
{
    Q_OBJECT
public:
    explicit HSOCoilOnOffWidget(QWidget *parent = nullptr);
    ~HSOCoilOnOffWidget() override;

    // Makes the page's handle for the coupler; reads nothing.
    void set_ip(std::string ip);
    // Reads the mask and checks the buttons to match; on failure nothing changes.
    void refresh();

private Q_SLOTS:
    void on_Slot1OnButton_clicked();
    void on_Slot1OffButton_clicked();
    void on_Slot2OnButton_clicked();
    void on_Slot2OffButton_clicked();

private:
    void show_mask();
    void switch_slot(unsigned short bit, bool on);

    std::unique_ptr<Ui::HSOCoilOnOffWidget> ui;
    std::shared_ptr<KSTHSOCoilOnOffHandle> handle;
    unsigned short mask = 0; // the page's copy of the coil mask register
};
