#pragma once

#include <QTableWidget>

// The application log: one per process, newest entry in row 0.
// addLog always writes into the registered instance, whichever instance it is called on.
class LogTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit LogTableWidget(QWidget *parent = nullptr);
    ~LogTableWidget() override;

    void addLog(const QString &message);

    // The registered log, or null when none exists.
    static LogTableWidget *instance();
};
