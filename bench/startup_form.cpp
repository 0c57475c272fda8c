// Start-up yardstick: the main window's own Designer form shown by Qt alone, each of the
// program's widget classes replaced by the Qt class it extends, with the same icons, the
// same icon metric and one log row. Prints the monotonic clock at main and at its first
// frame. Beside startup_bare it shows what the form's content costs; beside startup_window
// what the program adds to it.

#include "bench/first_paint.h"
#include "ui_TavrelOndrixForm.h"

#include <QDateTime>
#include <QProxyStyle>

namespace {

class IconMetricStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        return metric == QStyle::PM_SmallIconSize ? 24 : QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

int main(int argc, char **argv)
{
    const auto main_start = std::chrono::steady_clock::now();
    QApplication application(argc, argv);
    QApplication::setStyle(new IconMetricStyle);
    QMainWindow window;
    Ui_TavrelOndrix form;
    form.setupUi(&window);
    const QDateTime now = QDateTime::currentDateTime();
    form.log_tableWidget->insertRow(0);
    form.log_tableWidget->setItem(0, 0, new QTableWidgetItem(now.date().toString(QStringLiteral("yyyy-MM-dd"))));
    form.log_tableWidget->setItem(0, 1, new QTableWidgetItem(now.time().toString(QStringLiteral("hh:mm:ss.zzz"))));
    form.log_tableWidget->setItem(0, 2, new QTableWidgetItem(QStringLiteral("Ondrix is started. ProductVersion:1.0.0")));
    return bench::report_first_frame(&window, main_start);
}
