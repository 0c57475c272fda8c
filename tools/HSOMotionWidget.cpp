#include "tools/HSOMotionWidget.h"
#include "ui_HSOMotionWidget.h"

#include "tools/KSTHsoHandle.h"

namespace {

constexpr unsigned short MotionCwCcw = 2;
constexpr unsigned short MotionPulseDirection = 3;

} // namespace

HSOMotionWidget::HSOMotionWidget(QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HSOMotionWidget>())
{
    ui->setupUi(this);
}

HSOMotionWidget::~HSOMotionWidget() = default;

void HSOMotionWidget::set_ip(const std::string &ip) { handle = std::make_shared<KSTHsoHandle>(ip); }

void HSOMotionWidget::refresh() {}

unsigned short HSOMotionWidget::output_type()
{
    unsigned short function = MotionCwCcw;
    if (handle)
        handle->get_output_function(function);
    return function == MotionPulseDirection ? MotionPulseDirection : MotionCwCcw;
}

void HSOMotionWidget::set_output_type_locked(bool locked) { Q_UNUSED(locked); }

bool HSOMotionWidget::output_running() const { return false; }
