/*
 * Remembers the log constructed last and puts time-stamped rows at its top; while none is
 * registered, messages are dropped.
 */
#include "base/LogTableWidget.h"

#include <QDateTime>

namespace {
LogTableWidget *registered_log = nullptr;
}

LogTableWidget::LogTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
    registered_log = this;
}

LogTableWidget::~LogTableWidget()
{
    // An older log that is destroyed must not unregister a newer one.
    if (registered_log == this)
        registered_log = nullptr;
}

LogTableWidget *LogTableWidget::instance()
{
    return registered_log;
}

void LogTableWidget::addLog(const QString &message)
{
    LogTableWidget *log = registered_log;
    if (!log)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    // Items can only go into a row that exists; the table then owns them.
    log->insertRow(0);
    log->setItem(0, 0, new QTableWidgetItem(now.date().toString(QStringLiteral("yyyy-MM-dd"))));
    log->setItem(0, 1, new QTableWidgetItem(now.time().toString(QStringLiteral("hh:mm:ss.zzz"))));
    log->setItem(0, 2, new QTableWidgetItem(message));
}
