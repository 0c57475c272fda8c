#pragma once

#include <QTreeWidget>

class LogTableWidget;

// The "IO / Modules" view: the modules of the selected coupler, or the points, channels
// and words of the selected module, with their online and project values.
class IOTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit IOTreeWidget(QWidget *parent = nullptr);

    // The main window's modified flag (set when the user edits a value) and the log.
    void setContext(bool *modified, LogTableWidget *log);

private:
    bool *modified = nullptr;
    LogTableWidget *log = nullptr;
};
