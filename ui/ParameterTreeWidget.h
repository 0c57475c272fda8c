#pragma once

#include <QTreeWidget>

class LogTableWidget;

// The "Parameter" view: the profile parameters of the selected coupler or module with
// their online and project values.
class ParameterTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit ParameterTreeWidget(QWidget *parent = nullptr);

    // The main window's modified flag (may be null) and the log; sets the column widths.
    void setContext(bool *modified, LogTableWidget *log);

Q_SIGNALS:
    // Asks the main window to read the shown parameters from the station again.
    void upload(bool is_monitoring);

private:
    bool *modified = nullptr;
    LogTableWidget *log = nullptr;
};
