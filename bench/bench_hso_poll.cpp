// One polling round of the PWM page with both slots running (slot 1's tick and slot 2's
// tick: a connection and one state read each), beside raw libmodbus making the same
// connections and reads, against the simulated station on loopback.
//
//   build/bench/bench_hso_poll [rounds]

#include "tests/station/SimulatedCoupler.h"
#include "tools/HSOPulseOutputWidget.h"
#include "tools/hso_registers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include "bench/bench_setup.h"

#include <modbus.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char *const Ip = "127.0.0.2";
// Used only to express the page's median as a share of this period; no timer here runs at it.
constexpr int Slot1PeriodMs = 100;

// Sorts its own copy, so the caller's samples keep their order. The list must not be empty; for an
// even count the upper of the two middle values is taken, index 250 of 500.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double percentile90(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // Multiplies before dividing to stay exact in integers: 500 samples give index 450, 10 samples
    // give index 9, the largest.
    return values[values.size() * 9 / 10];
}

// Opens and closes a connection for a single register, so that the raw side pays for a connect per
// read as the page does.
bool raw_read(int address)
{
    modbus_t *context = modbus_new_tcp(Ip, 502);
    if (!context)
        return false;
    uint16_t word = 0;
    // The read is tried only after a successful connect and answers the number of registers read,
    // hence the 1. Both outcomes go on to the close and free below.
    const bool ok = modbus_connect(context) == 0 && modbus_read_registers(context, address, 1, &word) == 1;
    modbus_close(context);
    modbus_free(context);
    return ok;
}

} // namespace

struct HsoPollBench
{
    // Calls the two slots directly, one after the other, so a round holds no waiting for a timer.
    static void round(HSOPulseOutputWidget &page)
    {
        page.on_slot1_state_change();
        page.on_slot2_state_change();
    }
};

int main(int argc, char **argv)
{
    // Has to come before the application object, which picks its platform plugin from the
    // environment when it is constructed.
    prepareBench();
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    // At least 10 rounds; an argument that is not a number reads as 0 and so gives 10 as well.
    const int rounds = argc > 1 ? std::max(10, std::atoi(argv[1])) : 500;

    SimulatedCoupler station(Ip);
    station.setRegisters(hso_registers::OperationState, {2, 1, 40});
    station.setRegisters(hso_registers::PwmSlot1Base, {60000, 100, 60000});
    station.setRegisters(hso_registers::PwmSlot2Base, {60000, 100, 60000});
    if (!station.start()) {
        std::fprintf(stderr, "station: %s\n", station.errorString().c_str());
        return 1;
    }
    // Both slots outputting for hours.
    modbus_t *starter = modbus_new_tcp(Ip, 502);
    // Stops at the first step that fails; a successful register write answers 1.
    if (!starter || modbus_connect(starter) != 0
        || modbus_write_register(starter, hso_registers::PwmSlot1Base + hso_registers::PwmCommandOffset, hso_registers::PwmStart) != 1
        || modbus_write_register(starter, hso_registers::PwmSlot2Base + hso_registers::PwmCommandOffset, hso_registers::PwmStart) != 1) {
        std::fprintf(stderr, "cannot start the slots\n");
        return 1;
    }
    modbus_close(starter);
    modbus_free(starter);

    HSOPulseOutputWidget page;
    page.set_ip(Ip);
    std::vector<double> page_ms;
    std::vector<double> raw_ms;
    QElapsedTimer clock;
    // Page and raw reads take turns within a round, so a slow spell of the machine weighs on both.
    for (int i = 0; i < rounds; ++i) {
        clock.start();
        HsoPollBench::round(page);
        page_ms.push_back(clock.nsecsElapsed() / 1e6);

        clock.start();
        // A failed first read skips the second, but then the run ends, so the printed figures rest
        // on full pairs only.
        const bool ok = raw_read(hso_registers::PwmSlot1State) && raw_read(hso_registers::PwmSlot2State);
        raw_ms.push_back(clock.nsecsElapsed() / 1e6);
        if (!ok) {
            std::fprintf(stderr, "raw libmodbus read failed\n");
            return 1;
        }
    }
    const QString shown = page.findChild<QLabel *>(QStringLiteral("Slot1State"))->text();
    // Makes sure the page really read slot 1's state; otherwise the times could be those of
    // failing polls.
    if (shown != QLatin1String("Outputting")) {
        std::fprintf(stderr, "the page shows '%s'\n", qPrintable(shown));
        return 1;
    }
    const double page_median = median(page_ms);
    const double raw_median = median(raw_ms);
    std::printf("one PWM page polling round (2 connections, 2 state reads), %d rounds\n", rounds);
    std::printf("%-12s %10s %10s\n", "", "median ms", "p90 ms");
    std::printf("%-12s %10.3f %10.3f\n", "page", page_median, percentile90(page_ms));
    std::printf("%-12s %10.3f %10.3f\n", "libmodbus", raw_median, percentile90(raw_ms));
    // A page median of 2 ms would print as 2.00% of the 100 ms period. The ratio prints as 0 when
    // the raw median is 0.
    std::printf("ratio %.2f; a round takes %.2f%% of slot 1's %d ms period\n",
                raw_median > 0 ? page_median / raw_median : 0.0, 100.0 * page_median / Slot1PeriodMs,
                Slot1PeriodMs);
    // The list is not cleared during the run, so this is a total over page and raw rounds
    // together, not a figure for one round.
    std::printf("station requests: %zu\n", station.requests().size());
    return 0;
}
