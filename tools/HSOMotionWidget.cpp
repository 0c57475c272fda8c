/*
 * Chooses how the motion output works and which of three function pages, jog, position or home, is
 * in front. set_ip hands one address to this page and the three below it, and refresh then reads
 * the settings and brings up the page that matches. A click on a function writes it and shows its
 * page through the same show_function that refresh uses. Other edits and clicks are written
 * straight through the handle. output_type reads the station, whereas output_running only combines
 * what the three pages last saw.
 */
#include "tools/HSOMotionWidget.h"
#include "ui_HSOMotionWidget.h"

#include "tools/KSTHsoHandle.h"
#include "tools/QtEventFilterForLabelInformation.h"
#include "tools/hso_numeric_entry.h"

#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

constexpr unsigned short MotionCwCcw = 2;
constexpr unsigned short MotionPulseDirection = 3;
constexpr unsigned short FunctionJog = 1;
constexpr unsigned short FunctionPosition = 2;
constexpr unsigned short FunctionHome = 3;
constexpr unsigned int MaxVBias = 40000;

} // namespace

HSOMotionWidget::HSOMotionWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HSOMotionWidget>())
{
    ui->setupUi(this);
    ui->VBaseEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ui->VBaseEdit));
    install_information_label(ui->Slot1PointTips,
                              tr("Slot I Input Point 10 is set home function\n"
                                 "Slot I Input Point 11 is set emergency stop function"),
                              Qt::transparent);
    install_information_label(ui->Slot2PointTips,
                              tr("Slot II Input Point 10 is set left limit function\n"
                                 "Slot II Input Point 11 is set right limit function"),
                              Qt::transparent);
}

HSOMotionWidget::~HSOMotionWidget() = default;

void HSOMotionWidget::set_ip(const std::string &ip)
{
    // The address goes to all three pages along with this one, so that they work on the same
    // station; setting it on one page alone would split them.
    handle = std::make_shared<KSTHsoHandle>(ip);
    ui->Jog->set_ip(ip);
    ui->Position->set_ip(ip);
    ui->Home->set_ip(ip);
}

void HSOMotionWidget::refresh()
{
    if (!handle)
        return;
    unsigned short function = 0;
    unsigned short vbias = 0;
    unsigned short output = MotionCwCcw;
    // The three settings are read before anything is shown, so a failure leaves the whole page as
    // it was.
    if (!handle->get_motion_mode(function) || !handle->get_vbias(vbias) || !handle->get_output_function(output))
        return;
    // Setting the buttons from values read must not set off their handlers and write back. The
    // blockers are named locals because they hold only while they live, here until refresh
    // returns.
    const QSignalBlocker blockers[] = {QSignalBlocker(ui->CWButton), QSignalBlocker(ui->PulseButton),
                                       QSignalBlocker(ui->JogButton), QSignalBlocker(ui->PositionButton),
                                       QSignalBlocker(ui->HomeButton), QSignalBlocker(ui->Slot1PointCheck),
                                       QSignalBlocker(ui->Slot2PointCheck)};
    if (function == FunctionJog || function == FunctionPosition || function == FunctionHome) {
        show_function(function);
    } else {
        // Qt keeps the checked button of an auto-exclusive group checked, so exclusivity is lifted
        // to clear each button and then restored. An unknown function thus shows no choice and no
        // page.
        for (QRadioButton *button : {ui->JogButton, ui->PositionButton, ui->HomeButton}) {
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
        ui->FunctionWidget->hide();
    }
    ui->VBaseEdit->setText(QString::number(vbias));
    if (output == MotionCwCcw)
        ui->CWButton->setChecked(true);
    else if (output == MotionPulseDirection)
        ui->PulseButton->setChecked(true);
    bool slot1 = false;
    bool slot2 = false;
    // Neither result is tested: a read that fails without setting its flag leaves the box cleared,
    // and the rest of the page stands.
    handle->get_slot1_point_check(slot1);
    handle->get_slot2_point_check(slot2);
    ui->Slot1PointCheck->setChecked(slot1);
    ui->Slot2PointCheck->setChecked(slot2);
}

void HSOMotionWidget::show_function(unsigned short function)
{
    QRadioButton *const buttons[] = {ui->JogButton, ui->PositionButton, ui->HomeButton};
    QWidget *const pages[] = {ui->Jog, ui->Position, ui->Home};
    // The function must be 1 to 3, since the index is not checked: position, 2, gives 1 and so the
    // second button and page. refresh tests the value first, and choose_function gets only the
    // three constants.
    const int index = function - FunctionJog;
    buttons[index]->setChecked(true);
    if (function == FunctionJog)
        ui->Jog->refresh();
    else if (function == FunctionPosition)
        ui->Position->refresh();
    else
        ui->Home->refresh();
    // The page comes up after its refresh, so it does not appear with older values first.
    ui->FunctionWidget->show();
    ui->FunctionWidget->setCurrentWidget(pages[index]);
}

void HSOMotionWidget::choose_function(unsigned short function)
{
    // The result of the write does not matter to the display: the chosen page is shown even if it
    // failed or there is no handle.
    if (handle)
        handle->set_motion_mode(function);
    show_function(function);
}

unsigned short HSOMotionWidget::output_type()
{
    // The start value stands in when there is no handle, and the return maps whatever was read to
    // one of two results: 3 stays 3, while 5 becomes 2.
    unsigned short function = MotionCwCcw;
    if (handle)
        handle->get_output_function(function);
    return function == MotionPulseDirection ? MotionPulseDirection : MotionCwCcw;
}

void HSOMotionWidget::set_output_type_locked(bool locked)
{
    ui->CWButton->setEnabled(!locked);
    ui->PulseButton->setEnabled(!locked);
}

bool HSOMotionWidget::output_running() const
{
    // No register is read here, and all three pages are asked, whichever is in front.
    return ui->Jog->output_running() || ui->Position->output_running() || ui->Home->output_running();
}

void HSOMotionWidget::on_CWButton_clicked()
{
    if (handle)
        handle->set_output_function(MotionCwCcw);
}

void HSOMotionWidget::on_PulseButton_clicked()
{
    if (handle)
        handle->set_output_function(MotionPulseDirection);
}

void HSOMotionWidget::on_JogButton_clicked() { choose_function(FunctionJog); }
void HSOMotionWidget::on_PositionButton_clicked() { choose_function(FunctionPosition); }
void HSOMotionWidget::on_HomeButton_clicked() { choose_function(FunctionHome); }

void HSOMotionWidget::on_VBaseEdit_editingFinished()
{
    if (!handle)
        return;
    // The upper limit of 40000 fits the unsigned short that the word accessors carry.
    hso_numeric_entry::finish(ui->VBaseEdit,
                              {0, MaxVBias, false,
                               hso_numeric_entry::word_writer(handle, &KSTHsoHandle::set_vbias),
                               hso_numeric_entry::word_reader(handle, &KSTHsoHandle::get_vbias)});
}

void HSOMotionWidget::on_Slot1PointCheck_clicked(bool is_check)
{
    if (handle)
        handle->set_slot1_point_check(is_check);
}

void HSOMotionWidget::on_Slot2PointCheck_clicked(bool is_check)
{
    if (handle)
        handle->set_slot2_point_check(is_check);
}
