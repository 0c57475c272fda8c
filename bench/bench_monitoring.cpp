// Monitoring of the main window on loopback.
//
// 1. One tick for 1, 4 and 16 healthy couplers with the window shown and painted, tab by tab
//    (the first coupler's row selected, so the I/O and parameter tabs re-read its values),
//    beside raw libmodbus making the error-code connections and reads one station after the
//    other. Each coupler carries an analog, a temperature and a digital module, so a tick
//    reads three error codes per station. Each side's requests are counted on its own.
// 2. Sixteen couplers that do not answer (addresses routed into a network device nobody
//    reads, so every connect waits for its time-out): the event loop's longest stall during
//    10 s of monitoring, and how long the stop waits for the running reads.
//
//   build/bench/bench_monitoring [ticks]

#include "base/LogTableWidget.h"
#include "base/ProgramFolder.h"
#include "bench/bench_setup.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "tests/station/SimulatedCoupler.h"
#include "ui/DeviceTreeWidget.h"
#include "ui/StationMonitor.h"
#include "ui/TavrelOndrix.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTabWidget>
#include <QTimer>

#include <modbus.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int PeriodMs = 500;
constexpr int ErrorCodeRegister = 2010;
// Error-code registers of the analog module (slot 0) and the temperature module (slot 1).
const std::vector<int> module_code_registers = {12000, 12064};
const std::vector<qint32> module_codes = {1061, 1062, 340};  // analog, temperature, digital
const char *const tab_names[] = {"I/O", "Address Map", "Parameter", "Power"};

std::string station_ip(int index)
{
    return "127.0.0." + std::to_string(index + 2);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The reads of one tick for one station, straight through libmodbus.
bool raw_station(const std::string &ip)
{
    modbus_t *context = modbus_new_tcp(ip.c_str(), 502);
    if (!context)
        return false;
    bool ok = modbus_connect(context) == 0;
    uint16_t words[16] = {};
    ok = ok && modbus_read_registers(context, ErrorCodeRegister, 1, words) == 1;
    for (int address : module_code_registers)
        ok = ok && modbus_read_registers(context, address, 1, words) == 1;
    modbus_close(context);
    modbus_free(context);
    return ok;
}

QVector<NetworkAdapter::network_adapter_t> make_couplers(const ModuleList::module_list_t &catalog,
                                                        const std::vector<std::string> &ips)
{
    QVector<NetworkAdapter::network_adapter_t> couplers;
    for (size_t i = 0; i < ips.size(); ++i) {
        auto adapter = std::make_shared<NetworkAdapter>();
        adapter->name = "Station " + std::to_string(i + 1);
        adapter->ip = ips[i];
        adapter->modelCode = NetworkAdapter::BaseModelCode;
        for (qint32 code : module_codes)
            adapter->modules.push_back(catalog->createModule(code));
        couplers << adapter;
    }
    return couplers;
}

// One tick from the slot to its results applied and the window painted.
void run_tick(TavrelOndrix &window)
{
    QMetaObject::invokeMethod(&window, "upload_monitoring");
    while (window.stationMonitor()->isTicking())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
}

int healthy_ticks(const ModuleList::module_list_t &catalog, int ticks)
{
    std::printf("one monitoring tick, window shown and painted, median of %d ticks\n", ticks);
    std::printf("%9s %12s %10s %12s %7s %10s %10s\n", "couplers", "tab", "tick ms", "libmodbus ms", "ratio",
                "tick req", "raw req");
    for (int count : {1, 4, 16}) {
        std::vector<std::string> ips;
        for (int i = 0; i < count; ++i)
            ips.push_back(station_ip(i));
        const QVector<NetworkAdapter::network_adapter_t> couplers = make_couplers(catalog, ips);
        std::vector<std::unique_ptr<SimulatedCoupler>> stations;
        for (const auto &adapter : couplers) {
            auto station = std::make_unique<SimulatedCoupler>(adapter->ip);
            station->setModules({uint16_t(module_codes[0]), uint16_t(module_codes[1]), uint16_t(module_codes[2])});
            station->setRegister(2001, 0x1010);  // firmware 1.0.1.0
            if (!station->start()) {
                std::fprintf(stderr, "station %s: %s\n", adapter->ip.c_str(), station->errorString().c_str());
                return 1;
            }
            stations.push_back(std::move(station));
        }
        const auto requests = [&stations] {
            size_t total = 0;
            for (const auto &station : stations)
                total += station->requests().size();
            return total;
        };
        const auto clear = [&stations] {
            for (const auto &station : stations)
                station->clearRequests();
        };

        TavrelOndrix window(QStringLiteral("en"));
        window.resize(1046, 785);
        window.show();
        auto *tree = window.findChild<DeviceTreeWidget *>(QStringLiteral("device_treeWidget"));
        tree->addCouplers(couplers);
        tree->setCurrentItem(tree->couplerItem(0));
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        QCoreApplication::processEvents();

        for (int tab = 0; tab < 4; ++tab) {
            tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            run_tick(window);  // the first paint of the colours is not counted
            clear();
            std::vector<double> tick_ms;
            QElapsedTimer clock;
            for (int round = 0; round < ticks; ++round) {
                clock.start();
                run_tick(window);
                tick_ms.push_back(clock.nsecsElapsed() / 1e6);
            }
            const size_t tick_requests = requests();
            clear();
            std::vector<double> raw_ms;
            for (int round = 0; round < ticks; ++round) {
                clock.start();
                for (const auto &adapter : couplers) {
                    if (!raw_station(adapter->ip)) {
                        std::fprintf(stderr, "raw read of %s failed\n", adapter->ip.c_str());
                        return 1;
                    }
                }
                raw_ms.push_back(clock.nsecsElapsed() / 1e6);
            }
            const size_t raw_requests = requests();
            const double tick = median(tick_ms);
            const double raw = median(raw_ms);
            std::printf("%9d %12s %10.3f %12.3f %7.2f %10.1f %10.1f\n", count, tab_names[tab], tick, raw, tick / raw,
                        double(tick_requests) / ticks, double(raw_requests) / ticks);
        }
        window.stop_monitoring();
    }
    std::printf("(req: requests per tick; a tick on the I/O and Parameter tabs also re-reads the selected row)\n");
    return 0;
}

// Addresses whose connects are never answered: a point-to-point device without a reader
// swallows every packet routed into it.
bool make_silent_network()
{
    return std::system("ip tuntap add dev ondrix_silent mode tun >/dev/null 2>&1"
                       " && ip addr add 10.77.0.1/24 dev ondrix_silent"
                       " && ip link set ondrix_silent up")
        == 0;
}

int silent_stations(const ModuleList::module_list_t &catalog)
{
    constexpr int Count = 16;
    constexpr int RunMs = 10000;
    std::vector<std::string> ips;
    std::vector<std::unique_ptr<SimulatedCoupler>> stations;
    const bool silent_network = make_silent_network();
    for (int i = 0; i < Count; ++i)
        ips.push_back(silent_network ? "10.77.0." + std::to_string(i + 2) : station_ip(i));
    if (!silent_network) {
        // Without the device: stations that accept and never answer a request.
        for (const std::string &ip : ips) {
            auto station = std::make_unique<SimulatedCoupler>(ip);
            station->setDelay(60000);
            if (!station->start())
                return 1;
            stations.push_back(std::move(station));
        }
    }

    TavrelOndrix window(QStringLiteral("en"));
    window.resize(1046, 785);
    window.show();
    window.findChild<DeviceTreeWidget *>(QStringLiteral("device_treeWidget"))
        ->addCouplers(make_couplers(catalog, ips));
    auto *log = window.findChild<LogTableWidget *>(QStringLiteral("log_tableWidget"));
    const int log_start = log->rowCount();
    QCoreApplication::processEvents();

    // The event loop's pulse: the longest gap between two 2 ms beats is its longest stall.
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    StationMonitor *monitor = window.stationMonitor();
    clock.start();
    beat.start(2);
    monitor->monitorTimer()->start();  // the ticks only: the start's own checks would refuse
    QEventLoop loop;
    QTimer::singleShot(RunMs, &loop, &QEventLoop::quit);
    loop.exec();
    beat.stop();
    QElapsedTimer stop_clock;
    stop_clock.start();
    window.stop_monitoring();
    const double stop_ms = stop_clock.nsecsElapsed() / 1e6;

    // The log's newest rows come first.
    int failures = 0;
    for (int row = 0; row < log->rowCount() - log_start; ++row)
        failures += log->item(row, 2) && log->item(row, 2)->text().startsWith(QStringLiteral("Failed to connect"));
    std::printf("\n%d couplers that do not answer (%s), %d s of monitoring\n", Count,
                silent_network ? "connects never answered" : "requests never answered", RunMs / 1000);
    std::printf("  longest event-loop stall %.1f ms (target under 50 ms)\n", longest / 1e6);
    std::printf("  ticks applied %d (%d failure lines), stop waited %.1f ms\n", failures / Count, failures,
                stop_ms);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    prepareBench();

    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    const QString data = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../data"));
    program_folder::setOverride(QDir::cleanPath(data));
    const int ticks = argc > 1 ? std::max(5, std::atoi(argv[1])) : 50;

    const auto catalog = std::make_shared<ModuleList>(program_folder::dataTypePath()
                                                      + QStringLiteral("/RemoteIOModules.csv"));
    if (const int failed = healthy_ticks(catalog, ticks))
        return failed;
    return silent_stations(catalog);
}
