#pragma once

#include "model/NetworkAdapter.h"

#include <QString>

#include <string>

class LogTableWidget;
class QWidget;

// The reports of failed device access, in the program's words.
namespace remote_io_utils {

// "Failed to connect to network coupler. ..." into the log, then (unless quiet) a critical box.
void report_connection_failure(QWidget *parent, const NetworkAdapter::network_adapter_t &adapter,
                               LogTableWidget *log, bool quiet);
// The firmware text: quiet, into the log only; otherwise a warning box, then the log.
void report_firmware_not_supported(QWidget *parent, const std::string &revision,
                                   LogTableWidget *log, bool quiet);
// The connection box of the high-speed-output pages: a warning box without parent, no log.
void show_connection_failed();

QString connection_failure_text(const NetworkAdapter::network_adapter_t &adapter);
QString firmware_not_supported_text(const std::string &revision);

} // namespace remote_io_utils
