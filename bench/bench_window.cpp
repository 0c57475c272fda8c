// The main window's own costs.
//
// 1. Start-up to the first painted frame: the program's start as main makes it
//    (startup_window) beside a bare Qt main window with a tree and a tab widget linked
//    against Qt alone (startup_bare) and beside the main window's own form shown by Qt
//    alone (startup_form), each a fresh process started in turn. Timed from the process's
//    start (just before it is spawned) and from its main, to the frame; medians and the
//    medians of the pairwise ratios: the program to the bare window (the target), the form
//    to the bare window (what the form's content costs) and the program to its form (what
//    the program adds).
// 2. Opening (the project read into the tree, repainted) and saving projects of 16, 64 and
//    128 couplers of 8 modules each: the time per coupler, which stays flat when the cost
//    grows linearly.
// 3. Download All on each of 4 couplers of 8 modules, from the action to the repainted
//    window, beside raw libmodbus replaying the requests the command made.
//
//   build/bench/bench_window [runs]   (startup_bare, startup_form and startup_window beside it)

#include <QByteArray>

#include "bench/bench_replay.h"
#include "bench/first_paint.h"
#include "bench/bench_setup.h"
#include "base/LogTableWidget.h"
#include "base/ProgramFolder.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "tests/station/SimulatedCoupler.h"
#include "tests/station/project_coupler.h"
#include "ui/AddressTreeWidget.h"
#include "ui/DeviceTreeWidget.h"
#include "ui/IOTreeWidget.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/PowerConsumptionWidget.h"
#include "ui/ProjectCommands.h"
#include "ui/ProjectSession.h"
#include "ui/TavrelOndrix.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Eight modules of the shipped catalog: digital in and out, analog, temperature, counter.
const std::vector<qint32> module_codes = {340, 593, 1061, 1062, 849, 1589, 1317, 2073};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

QString data_folder()
{
    return QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../data")));
}

// --- 1. start-up ------------------------------------------------------------------------

struct StartupRun
{
    double whole_ms = -1;      // spawn to the first frame
    double from_main_ms = -1;  // main to the first frame
};

StartupRun startup_child(const QString &program, const QStringList &arguments)
{
    QProcess child;
    const auto spawned = Clock::now();
    child.start(program, arguments);
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return {};
    const QList<QByteArray> stamps = child.readAllStandardOutput().trimmed().split(' ');
    if (stamps.size() != 2)
        return {};
    const double main_ns = stamps[0].toDouble(), painted_ns = stamps[1].toDouble();
    return {(painted_ns - double(bench::monotonic_ns(spawned))) / 1e6, (painted_ns - main_ns) / 1e6};
}

struct StartupRound
{
    StartupRun bare, form, real;
};

void print_startup_row(const char *name, const std::vector<StartupRound> &rounds, double StartupRun::*figure)
{
    std::vector<double> bare, form, real, real_to_bare, form_to_bare, real_to_form;
    for (const StartupRound &round : rounds) {
        const double b = round.bare.*figure, f = round.form.*figure, r = round.real.*figure;
        bare.push_back(b);
        form.push_back(f);
        real.push_back(r);
        real_to_bare.push_back(r / b);
        form_to_bare.push_back(f / b);
        real_to_form.push_back(r / f);
    }
    std::printf("  %-26s bare window %8.3f ms   form %8.3f ms   Ondrix %8.3f ms\n", name, median(bare),
                median(form), median(real));
    std::printf("  %-26s Ondrix / bare %.3f   form / bare %.3f   Ondrix / form %.3f\n", "",
                median(real_to_bare), median(form_to_bare), median(real_to_form));
}

void startup(int runs)
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QString bare_program = folder + QStringLiteral("/startup_bare");
    const QString form_program = folder + QStringLiteral("/startup_form");
    const QString real_program = folder + QStringLiteral("/startup_window");
    const QStringList real_arguments{data_folder()};
    // Each run starts from the same stored settings, in a folder of the bench's own.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    startup_child(bare_program, {});  // warm the file cache
    startup_child(form_program, {});
    startup_child(real_program, real_arguments);
    std::vector<StartupRound> rounds;
    for (int run = 0; run < runs; ++run) {
        StartupRound round;
        round.bare = startup_child(bare_program, {});
        round.form = startup_child(form_program, {});
        round.real = startup_child(real_program, real_arguments);
        if (round.bare.whole_ms < 0 || round.form.whole_ms < 0 || round.real.whole_ms < 0) {
            std::fprintf(stderr, "a start-up run failed\n");
            continue;
        }
        rounds.push_back(round);
    }
    std::printf("start-up to the first painted frame, median of %zu runs (target: Ondrix / bare <= 1.2)\n",
                rounds.size());
    if (rounds.empty())
        return;
    print_startup_row("from the process's start", rounds, &StartupRun::whole_ms);
    print_startup_row("from main", rounds, &StartupRun::from_main_ms);
    std::printf("\n");
}

// --- the window's parts ---------------------------------------------------------------------

template <typename T>
T *part(QObject &window, const char *name)
{
    auto *found = window.findChild<T *>(QLatin1String(name));
    if (!found) {
        std::fprintf(stderr, "no %s in the window\n", name);
        std::exit(1);
    }
    return found;
}

DeviceViews views_of(TavrelOndrix &window)
{
    return DeviceViews{&window,
                       part<DeviceTreeWidget>(window, "device_treeWidget"),
                       part<QTabWidget>(window, "tabWidget"),
                       part<IOTreeWidget>(window, "process_image_treeWidget"),
                       part<AddressTreeWidget>(window, "address_map_treeWidget"),
                       part<ParameterTreeWidget>(window, "parameter_treeWidget"),
                       part<PowerConsumptionWidget>(window, "power_consumption_treeWidget"),
                       part<LogTableWidget>(window, "log_tableWidget")};
}

ProjectSession *session_of(TavrelOndrix &window)
{
    auto *session = window.findChild<ProjectSession *>();
    if (!session) {
        std::fprintf(stderr, "no project session\n");
        std::exit(1);
    }
    return session;
}

QVector<NetworkAdapter::network_adapter_t> make_couplers(const ModuleList &catalog, int count,
                                                        const std::string &ip_prefix = "192.168.1.")
{
    QVector<NetworkAdapter::network_adapter_t> couplers;
    for (int i = 0; i < count; ++i) {
        const std::string ip = ip_prefix + std::to_string(i + 2);
        couplers << station::projectCoupler(catalog, "Station " + std::to_string(i + 1), ip.c_str(),
                                            NetworkAdapter::BaseModelCode, module_codes);
    }
    return couplers;
}

// --- 2. open and save ---------------------------------------------------------------------

void open_and_save(const ModuleList::module_list_t &catalog, int runs)
{
    std::printf("open (read into the tree and repainted) and save, %zu modules a coupler, median of %d runs\n",
                module_codes.size(), runs);
    std::printf("%9s %10s %14s %10s %14s\n", "couplers", "open ms", "open/coupler", "save ms", "save/coupler");
    QTemporaryDir folder;
    for (int count : {16, 64, 128}) {
        TavrelOndrix window(QStringLiteral("en"));
        window.resize(1046, 785);
        window.show();
        QCoreApplication::processEvents();
        const DeviceViews views = views_of(window);
        ProjectSession *session = session_of(window);
        const QString path = folder.filePath(QStringLiteral("project_%1.ondp").arg(count));
        views.tree->addCouplers(make_couplers(*catalog, count));
        if (!ProjectCommands(&window, views, session).save_project(path)) {
            std::fprintf(stderr, "saving %s failed\n", qPrintable(path));
            return;
        }
        std::vector<double> open_ms, save_ms;
        for (int run = 0; run < runs; ++run) {
            bench::PaintWatch watch(&window);
            const auto start = Clock::now();
            if (!ProjectCommands(&window, views, session).load_project(path)) {
                std::fprintf(stderr, "opening %s failed\n", qPrintable(path));
                return;
            }
            window.set_project_path(path);
            bench::wait_for(watch);
            open_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

            const auto save_start = Clock::now();
            ProjectCommands(&window, views, session).save_project(path);
            save_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - save_start).count());
        }
        const double open = median(open_ms), save = median(save_ms);
        std::printf("%9d %10.3f %14.4f %10.3f %14.4f\n", count, open, open / count, save, save / count);
    }
    std::printf("\n");
}

// --- 3. Download All from the action to the repainted window ------------------------------

int download_all(const ModuleList::module_list_t &catalog, int runs)
{
    constexpr int Count = 4;
    const QVector<NetworkAdapter::network_adapter_t> couplers = make_couplers(*catalog, Count, "127.0.0.");
    std::vector<std::unique_ptr<SimulatedCoupler>> stations;
    for (const auto &adapter : couplers) {
        auto station = std::make_unique<SimulatedCoupler>(adapter->ip);
        station::putModules(*station, *adapter);
        station->setRegister(2001, 0x1010);  // firmware 1.0.1.0
        if (!station->start()) {
            std::fprintf(stderr, "station %s: %s\n", adapter->ip.c_str(), station->errorString().c_str());
            return 1;
        }
        stations.push_back(std::move(station));
    }

    TavrelOndrix window(QStringLiteral("en"));
    window.resize(1046, 785);
    window.show();
    const DeviceViews views = views_of(window);
    views.tree->addCouplers(couplers);
    views.tabs->setCurrentIndex(2);  // Download All acts on the parameter tab
    QCoreApplication::processEvents();
    auto *action = part<QAction>(window, "actionDownload_All");

    std::printf("Download All of %d couplers x %zu modules, action to repainted window, median of %d runs\n",
                Count, module_codes.size(), runs);
    std::printf("%9s %10s %12s %7s %10s\n", "coupler", "window ms", "libmodbus ms", "ratio", "requests");
    double window_total = 0, raw_total = 0;
    for (int index = 0; index < Count; ++index) {
        SimulatedCoupler &station = *stations[index];
        views.tree->setCurrentItem(views.tree->couplerItem(index));
        QCoreApplication::processEvents();
        std::vector<double> window_ms, raw_ms;
        std::vector<SimulatedCoupler::Request> requests;
        for (int run = 0; run < runs + 1; ++run) {
            station.clearRequests();
            bench::PaintWatch watch(&window);
            const auto start = Clock::now();
            action->trigger();
            bench::wait_for(watch);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (run == 0) {  // the first is not counted
                requests = station.requests();
                continue;
            }
            window_ms.push_back(ms);
            station.clearRequests();
            const auto raw_start = Clock::now();
            if (!bench::replay(requests, couplers[index]->ip)) {
                std::fprintf(stderr, "raw replay failed\n");
                return 1;
            }
            raw_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - raw_start).count());
        }
        const double w = median(window_ms), r = median(raw_ms);
        window_total += w;
        raw_total += r;
        std::printf("%9d %10.3f %12.3f %7.3f %10zu\n", index + 1, w, r, w / r, requests.size());
    }
    std::printf("%9s %10.3f %12.3f %7.3f   (target <= 1.3)\n", "all", window_total, raw_total,
                window_total / raw_total);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    prepareBench();
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 15;

    startup(3 * runs);

    program_folder::setOverride(data_folder());
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    const auto catalog = std::make_shared<ModuleList>(program_folder::dataTypePath()
                                                      + QStringLiteral("/RemoteIOModules.csv"));
    open_and_save(catalog, runs);
    return download_all(catalog, runs);
}
