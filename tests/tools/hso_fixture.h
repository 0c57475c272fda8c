#pragma once

// The simulated Kesto-P station of the high-speed output tests and what they look at.

#include "tests/station/PrivateNetwork.h"
#include "tests/station/SimulatedCoupler.h"
#include "tools/hso_registers.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

#include <memory>
#include <string>
#include <vector>

namespace hso_fixture {

using Texts = std::vector<std::string>;

// Names the application as the program does and moves the test into a network of its own
// (the program ends skipped when it may not); then the station can be started.
inline void setUpProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    station::requirePrivateNetwork();
}

// Once per test program: the station on loopback; false with the station's reason.
inline bool startStation(SimulatedCoupler &station)
{
    setUpProgram();
    if (station.start())
        return true;
    qWarning("%s", station.errorString().c_str());
    return false;
}

// Before each test: no faults, every high-speed output register 0, no requests.
inline void resetStation(SimulatedCoupler &station)
{
    station.clearFaults();
    station.setRegisters(hso_registers::Slot1PointCheck, {0, 0});
    station.setRegisters(8000, std::vector<uint16_t>(700, 0));
    station.clearRequests();
}

// A widget of the page or dialog by object name; the test ends when it is missing.
template <typename T>
T *part(QWidget &parent, const char *name)
{
    auto *found = parent.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s in %s", name, parent.metaObject()->className());
    return found;
}

// A page for the coupler at `ip`, shown and active so that its line edits take the focus.
template <typename Page>
std::unique_ptr<Page> shownPage(const char *ip)
{
    auto page = std::make_unique<Page>();
    page->set_ip(ip);
    page->show();
    page->activateWindow();
    if (!QTest::qWaitForWindowActive(page.get()))
        qWarning("the page did not become active");
    return page;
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
