#pragma once

// The message texts of the program's log table, as the tests compare them.

#include "base/LogTableWidget.h"

#include <QStringList>

namespace log_texts {

// Every message, oldest first (the log puts the newest in row 0).
inline QStringList all(const LogTableWidget &log)
{
    QStringList texts;
    for (int row = log.rowCount() - 1; row >= 0; --row)
        texts << log.item(row, 2)->text();
    return texts;
}

// The newest message, or empty.
inline QString last(const LogTableWidget &log)
{
    return log.rowCount() > 0 ? log.item(0, 2)->text() : QString();
}

} // namespace log_texts
