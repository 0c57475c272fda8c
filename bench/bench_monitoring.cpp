// One monitoring tick of the main window for 1, 4 and 16 couplers on loopback, beside raw
// libmodbus making the same connections and reads. Each coupler carries an analog, a
// temperature and a digital module, so a tick reads three error codes per station.
//
//   build/bench/bench_monitoring [ticks]

#include "ui/DeviceTreeWidget.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "base/ProgramFolder.h"
#include "tests/station/SimulatedCoupler.h"
#include "bench/bench_setup.h"
#include "ui/TavrelOndrix.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTabWidget>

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

} // namespace

int main(int argc, char **argv)
{
    prepareBench();

    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    const QString data = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../data"));
    program_folder::setOverride(QDir::cleanPath(data));
    const int ticks = argc > 1 ? std::max(5, std::atoi(argv[1])) : 100;

    const auto catalog = std::make_shared<ModuleList>(program_folder::dataTypePath()
                                                      + QStringLiteral("/RemoteIOModules.csv"));
    std::printf("one monitoring tick (error codes only), median of %d ticks\n", ticks);
    std::printf("%9s %12s %12s %7s %14s\n", "couplers", "tick ms", "libmodbus ms", "ratio", "share of 500ms");

    for (int count : {1, 4, 16}) {
        std::vector<std::unique_ptr<SimulatedCoupler>> stations;
        QVector<NetworkAdapter::network_adapter_t> couplers;
        for (int i = 0; i < count; ++i) {
            auto adapter = std::make_shared<NetworkAdapter>();
            adapter->name = "Station " + std::to_string(i + 1);
            adapter->ip = station_ip(i);
            adapter->modelCode = NetworkAdapter::BaseModelCode;
            for (qint32 code : {1061, 1062, 340})  // analog, temperature, digital
                adapter->modules.push_back(catalog->createModule(code));
            couplers << adapter;

            auto station = std::make_unique<SimulatedCoupler>(adapter->ip);
            station->setModules({1061, 1062, 340});
            if (!station->start()) {
                std::fprintf(stderr, "station %s: %s\n", adapter->ip.c_str(), station->errorString().c_str());
                return 1;
            }
            stations.push_back(std::move(station));
        }

        TavrelOndrix window(QStringLiteral("en"));
        window.findChild<DeviceTreeWidget *>(QStringLiteral("device_treeWidget"))->addCouplers(couplers);
        window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(1);  // Address Map

        std::vector<double> tick_ms;
        std::vector<double> raw_ms;
        QElapsedTimer clock;
        for (int round = 0; round < ticks; ++round) {
            clock.start();
            QMetaObject::invokeMethod(&window, "upload_monitoring");
            tick_ms.push_back(clock.nsecsElapsed() / 1e6);

            clock.start();
            for (const auto &adapter : couplers) {
                if (!raw_station(adapter->ip)) {
                    std::fprintf(stderr, "raw read of %s failed\n", adapter->ip.c_str());
                    return 1;
                }
            }
            raw_ms.push_back(clock.nsecsElapsed() / 1e6);
            QCoreApplication::processEvents();
        }
        const double tick = median(tick_ms);
        const double raw = median(raw_ms);
        std::printf("%9d %12.3f %12.3f %7.2f %13.2f%%\n", count, tick, raw, tick / raw, 100.0 * tick / PeriodMs);
        int requests = 0;
        int connections = 0;
        for (const auto &station : stations) {
            requests += int(station->requests().size());
            connections += station->connectionCount();
        }
        std::printf("%9s requests per tick %.1f, connections per tick %.1f (both sides)\n", "",
                    double(requests) / ticks, double(connections) / ticks);
    }
    return 0;
}
