#pragma once

// Project couplers and a small module catalog for the tests that talk to SimulatedCoupler.

#include "base/LogTableWidget.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "tests/station/PrivateNetwork.h"
#include "tests/station/SimulatedCoupler.h"
#include "tests/station/project_coupler.h"
#include "tests/support/log_texts.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

namespace fixture {

// Product codes of data/station_modules.csv.
enum Code : qint32 {
    DI16 = 4097,
    DO16 = 4098,
    AI4 = 8193,
    RTD4 = 12289,
    PM1 = 16385,
    BuiltIn = 65535,
    Unknown = 999,
};

// Names the application as the program does, moves the test into a network of its own
// (when it may) and starts the station; false with the reason in `error`.
inline bool startStation(SimulatedCoupler &station, std::string &error)
{
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    station::requirePrivateNetwork();
    const bool started = station.start();
    error = station.errorString();
    return started;
}

inline LogTableWidget *makeLog()
{
    auto *log = new LogTableWidget;
    log->setColumnCount(3);
    return log;
}

// The log's texts, oldest first.
inline QStringList logTexts(const LogTableWidget &log)
{
    return log_texts::all(log);
}

inline ModuleList::module_list_t catalog()
{
    return std::make_shared<ModuleList>(QStringLiteral(ONDRIX_TEST_DATA "/station_modules.csv"));
}

// A coupler of the given model at the address; a model with built-in I/O gets its two
// built-in terminals first. Every module gets a user name "M<index>".
inline NetworkAdapter::network_adapter_t coupler(const ModuleList &modules, const char *ip,
                                                 qint32 model, std::initializer_list<qint32> codes)
{
    return station::projectCoupler(modules, "Station", ip, model, codes);
}

} // namespace fixture
