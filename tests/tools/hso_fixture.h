#pragma once

// The simulated Kesto-P station of the high-speed output tests and what they look at.

#include "tests/station/PrivateNetwork.h"
#include "tests/station/SimulatedCoupler.h"
#include "tools/hso_registers.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtGlobal>

#include <string>
#include <vector>

namespace hso_fixture {

using Texts = std::vector<std::string>;

// Names the application as the program does and moves the test into a network of its own
// (when it may); then the station can be started.
inline void setUpProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    std::string why;
    if (!station::enterPrivateNetwork(&why))
        qWarning("running in the shared network: %s", why.c_str());
}

// The station's requests whose text starts with `prefix` ("fc3 8028").
inline int countRequests(const SimulatedCoupler &station, const std::string &prefix)
{
    int count = 0;
    for (const std::string &text : station.requestTexts())
        count += text.rfind(prefix, 0) == 0;
    return count;
}

// Request texts on one line, for readable comparisons.
inline QString joined(const Texts &texts)
{
    QStringList lines;
    for (const std::string &text : texts)
        lines << QString::fromStdString(text);
    return lines.join(QStringLiteral(" | "));
}

// A station ready to output PWM: operation state, output function PWM, the time base.
inline void putInOperation(SimulatedCoupler &station, uint16_t timeBase = 10)
{
    station.setRegister(hso_registers::OperationState, 2);
    station.setRegister(hso_registers::OutputFunction, 1);
    station.setRegister(hso_registers::PwmTimeBase, timeBase);
}

} // namespace hso_fixture
