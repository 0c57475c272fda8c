// Start-up yardstick: a bare Qt main window with a tree and a tab widget of four trees,
// linked against Qt alone. Prints the monotonic clock at main and at its first frame.

#include "bench/first_paint.h"

#include <QHBoxLayout>
#include <QMainWindow>
#include <QTabWidget>
#include <QTreeWidget>

int main(int argc, char **argv)
{
    const auto main_start = std::chrono::steady_clock::now();
    QApplication application(argc, argv);
    QMainWindow window;
    auto *tabs = new QTabWidget;
    for (const char *title : {"IO / Modules", "Address Map", "Parameter", "Power Information"})
        tabs->addTab(new QTreeWidget, QString::fromLatin1(title));
    auto *central = new QWidget;
    auto *layout = new QHBoxLayout(central);
    layout->addWidget(new QTreeWidget);
    layout->addWidget(tabs, 1);
    window.setCentralWidget(central);
    return bench::report_first_frame(&window, main_start);
}
