#include "comm/modbus/modbus_log.h"

// Only critical messages pass without a rule, and none are written: the category is silent
// until switched on.
Q_LOGGING_CATEGORY(lcModbus, "ondrix.modbus", QtCriticalMsg)
