#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

#include <exception>

class LogTableWidget;

// The program's application object. Its notify() is the last resort for a failure no
// command caught: an exception leaving a slot or an event handler is logged in the log
// table (and on the console), and the event loop, the window and the project go on.
class OndrixApplication : public QApplication
{
    Q_OBJECT
public:
    OndrixApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The log table failures are written to (the main window's); none: the console only.
    static void setFailureLog(LogTableWidget *log);
    // The log text for a failure that reached the event loop.
    static QString failureText(const std::exception &failure);
    // Logs the failure as notify() does.
    static void reportFailure(const std::exception &failure);
};
