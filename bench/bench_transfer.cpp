// Download All and Upload All of a 16-module coupler against the simulated station, beside
// raw libmodbus issuing the identical request list over the same loopback. Prints the
// requests and connections of one transfer and the time ratio.
//
//   bench_transfer [rounds] [folder of Kesto.xml and RemoteIOModules.csv]

#include "comm/dialogs/Communicator.h"
#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"
#include "tests/station/SimulatedCoupler.h"
#include "bench/bench_replay.h"
#include "bench/bench_setup.h"

#include <QApplication>
#include <QDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
const char *const StationIp = "127.0.0.2";

// The counts describe a single transfer. The two times are in milliseconds, summed over the rounds
// first and turned into averages at the end of measure().
struct Figures
{
    size_t requests = 0;
    int connections = 0;
    double ours = 0;
    double raw = 0;
};

// Runs the transfer once untimed to record its requests, then times in each round one more
// transfer and one replay of that recording. The untimed run also keeps first-use costs out of the
// averages.
Figures measure(SimulatedCoupler &station, int rounds, const std::function<bool()> &transfer)
{
    Figures figures;
    // Drops what an earlier measurement left, so the recording holds this transfer alone.
    station.clearRequests();
    if (!transfer())
        std::fprintf(stderr, "transfer failed\n");
    // Has to be a copy, because the station's own list is cleared in every round below.
    const std::vector<SimulatedCoupler::Request> requests = station.requests();
    figures.requests = requests.size();
    // Read before the rounds below open further connections.
    figures.connections = station.connectionCount();

    for (int round = 0; round < rounds; ++round) {
        // Cleared before the clock starts, so the clearing is not timed and the station's list
        // does not grow from round to round.
        station.clearRequests();
        const auto start = Clock::now();
        transfer();
        figures.ours += std::chrono::duration<double, std::milli>(Clock::now() - start).count();

        station.clearRequests();
        const auto rawStart = Clock::now();
        // Replays the first transfer's list in each round, not the requests of the transfer just
        // timed.
        if (!bench::replay(requests, StationIp))
            std::fprintf(stderr, "raw replay failed\n");
        figures.raw += std::chrono::duration<double, std::milli>(Clock::now() - rawStart).count();
    }
    // The division needs at least one round, which main() sees to.
    figures.ours /= rounds;
    figures.raw /= rounds;
    return figures;
}

void print(const char *name, const Figures &figures)
{
    // A ratio above 1 means the transfer takes longer than the bare requests: 6 ms against 4 ms
    // prints 1.500. It prints as 0 when no raw time was measured.
    std::printf("%-13s requests %4zu  connections %d  ondrix %8.3f ms  raw libmodbus %8.3f ms  "
                "ratio %.3f\n",
                name, figures.requests, figures.connections, figures.ours, figures.raw,
                figures.raw > 0 ? figures.ours / figures.raw : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    prepareBench();
    QApplication app(argc, argv);
    // An argument that is not a number reads as 0 and is raised to 1 round.
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                    : QDir(QCoreApplication::applicationDirPath())
                                          .filePath(QStringLiteral("../bin/Data Type"));

    try {
        // The profile is parsed into the shared collection instance; nothing below hands it to the
        // communicator explicitly.
        KSTXmlParser(folder + "/Kesto.xml").parse(ModbusAddressCollection::instance());
    } catch (const KSTXmlParser::ParseErrorException &e) {
        std::fprintf(stderr, "profile: %s\n", qPrintable(e.message));
        return 1;
    }
    auto catalog = std::make_shared<ModuleList>(folder + "/RemoteIOModules.csv");

    // 16 modules of every family: digital in and out, analog, temperature, pulse/motion.
    const std::vector<qint32> codes = {340, 340, 593, 849, 593, 1061, 1589, 1317, 1062, 1062,
                                       1589, 2073, 340, 1062, 2073, 1589};
    auto adapter = std::make_shared<NetworkAdapter>();
    adapter->name = "Bench";
    adapter->ip = StationIp;
    adapter->modelCode = NetworkAdapter::BaseModelCode;
    std::vector<uint16_t> stationCodes;
    // The model and the station get the same codes in the same order, so the simulated modules
    // match the adapter slot by slot.
    for (qint32 code : codes) {
        adapter->modules.push_back(catalog->createModule(code));
        // The station takes 16-bit codes; the largest in the list, 2073, fits.
        stationCodes.push_back(uint16_t(code));
    }

    SimulatedCoupler station(StationIp);
    // Modules and firmware register are in place before the station starts to serve.
    station.setModules(stationCodes);
    station.setRegister(2001, 0x1010); // firmware 1.0.1.0
    if (!station.start()) {
        std::fprintf(stderr, "station: %s\n", station.errorString().c_str());
        return 1;
    }

    Communicator communicator(nullptr);
    std::printf("%d rounds, 16-module base-model coupler on %s\n", rounds, StationIp);
    // Runs first on the same station, so the upload below meets a station that these downloads
    // have already written to.
    print("Download All", measure(station, rounds, [&] {
              return communicator.downloadAll(nullptr, adapter, catalog);
          }));
    print("Upload All", measure(station, rounds, [&] {
              // Made anew for each call, so no upload finds the words of the one before. Building
              // and destroying them is part of the measured time.
              UploadedWords coupler;
              UploadedModuleWords modules;
              return communicator.uploadAll(nullptr, adapter, coupler, modules, catalog);
          }));
    return 0;
}
