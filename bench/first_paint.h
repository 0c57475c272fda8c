#pragma once

// The first painted frame of a window: a paint of any of its widgets, and the event loop
// back at rest after that frame.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace bench {

class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *window) : window(window) { qApp->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted && !pending) {
            auto *widget = qobject_cast<QWidget *>(object);
            if (widget && widget->window() == window) {
                pending = true;
                QTimer::singleShot(0, this, [this] { painted = true; });
            }
        }
        return false;
    }

private:
    QWidget *window;
    bool pending = false;
};

inline void wait_for(const PaintWatch &watch)
{
    QElapsedTimer guard;
    guard.start();
    while (!watch.painted && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

inline long long monotonic_ns(std::chrono::steady_clock::time_point time)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
}

// For a start-up program: shows the window at the main window's default size, waits for
// its first frame and prints the monotonic clock at main's start and at that frame, in ns.
inline int report_first_frame(QWidget *window, std::chrono::steady_clock::time_point main_start)
{
    window->resize(1046, 785);
    PaintWatch watch(window);
    window->show();
    wait_for(watch);
    const auto painted = std::chrono::steady_clock::now();
    if (!watch.painted)
        return 1;
    std::printf("%lld %lld\n", monotonic_ns(main_start), monotonic_ns(painted));
    return 0;
}

} // namespace bench
