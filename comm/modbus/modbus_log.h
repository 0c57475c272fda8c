#pragma once

#include <QLoggingCategory>

// The causes of failed Modbus operations. Off by default; QT_LOGGING_RULES="ondrix.modbus=true"
// switches it on.
Q_DECLARE_LOGGING_CATEGORY(lcModbus)
