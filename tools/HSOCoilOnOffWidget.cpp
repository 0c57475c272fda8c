/*
 * Switches two outputs through one mask register on the coupler: each click writes the whole mask
 * with one bit changed, and the page keeps that mask only if the write succeeds.
 */
#include "tools/HSOCoilOnOffWidget.h"
#include "ui_HSOCoilOnOffWidget.h"

#include "tools/KSTHSOCoilOnOffHandle.h"

#include <utility>

namespace {

constexpr unsigned short Slot1Bit = 1u << 0;
constexpr unsigned short Slot2Bit = 1u << 1;

} // namespace

HSOCoilOnOffWidget::HSOCoilOnOffWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HSOCoilOnOffWidget>())
{
    ui->setupUi(this);
}

HSOCoilOnOffWidget::~HSOCoilOnOffWidget() = default;

void HSOCoilOnOffWidget::set_ip(std::string ip)
{
    handle = std::make_shared<KSTHSOCoilOnOffHandle>(std::move(ip));
}

void HSOCoilOnOffWidget::refresh()
{
    if (handle && handle->get_coil_state(mask))
        show_mask();
}

// setChecked does not emit clicked, so updating the buttons here never causes a write.
void HSOCoilOnOffWidget::show_mask()
{
    (mask & Slot1Bit ? ui->Slot1OnButton : ui->Slot1OffButton)->setChecked(true);
    (mask & Slot2Bit ? ui->Slot2OnButton : ui->Slot2OffButton)->setChecked(true);
}

void HSOCoilOnOffWidget::switch_slot(unsigned short bit, bool on)
{
    // The other slot's bit is carried over. With mask 1, slot 2 on gives 1 | 2 = 3; slot 1 off
    // then gives 3 & ~1 = 2.
    const unsigned short wanted = on ? mask | bit : mask & ~bit;
    if (handle && handle->set_coil_state(wanted)) {
        mask = wanted;
        return;
    }
    // The coupler kept the mask it had: show that, and write it again with the next click.
    show_mask();
}

void HSOCoilOnOffWidget::on_Slot1OnButton_clicked() { switch_slot(Slot1Bit, true); }
void HSOCoilOnOffWidget::on_Slot1OffButton_clicked() { switch_slot(Slot1Bit, false); }
void HSOCoilOnOffWidget::on_Slot2OnButton_clicked() { switch_slot(Slot2Bit, true); }
void HSOCoilOnOffWidget::on_Slot2OffButton_clicked() { switch_slot(Slot2Bit, false); }
