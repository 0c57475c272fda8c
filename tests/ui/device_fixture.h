#pragma once

// The main window on the shipped profile and catalogs, with project couplers that talk to
// SimulatedCoupler stations on loopback, for the device command and monitoring tests.

#include "ui/DeviceTreeWidget.h"
#include "base/LogTableWidget.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/ParameterTreeWidgetItem.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "tests/station/PrivateNetwork.h"
#include "base/ProgramFolder.h"
#include "tests/station/SimulatedCoupler.h"
#include "tests/station/project_coupler.h"
#include "ui/TavrelOndrix.h"
#include "tests/support/shipped_codes.h"
#include "tests/support/log_texts.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <QTabWidget>
#include <QtTest>

#include <initializer_list>
#include <memory>
#include <string>

namespace device_fixture {

template <typename T>
T *part(QObject &window, const char *name)
{
    auto *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s in the window", name);
    return found;
}

// The window's actions and views the tests use, found by their object names.
struct WindowParts
{
    explicit WindowParts(QObject &window)
        : device_treeWidget(part<DeviceTreeWidget>(window, "device_treeWidget")),
          tabWidget(part<QTabWidget>(window, "tabWidget")),
          parameter_treeWidget(part<ParameterTreeWidget>(window, "parameter_treeWidget")),
          log_tableWidget(part<LogTableWidget>(window, "log_tableWidget")),
          actionDownload(part<QAction>(window, "actionDownload")),
          actionDownload_All(part<QAction>(window, "actionDownload_All")),
          actionUpload(part<QAction>(window, "actionUpload")),
          actionUpload_All(part<QAction>(window, "actionUpload_All")),
          actionMonitoring_Once(part<QAction>(window, "actionMonitoring_Once")),
          actionCompare_with_Offline(part<QAction>(window, "actionCompare_with_Offline")),
          actionExport_Tag(part<QAction>(window, "actionExport_Tag")),
          actionModbus(part<QAction>(window, "actionModbus")),
          actionStart_Monitoring(part<QAction>(window, "actionStart_Monitoring")),
          actionStop_Monitoring(part<QAction>(window, "actionStop_Monitoring"))
    {
    }
    DeviceTreeWidget *device_treeWidget;
    QTabWidget *tabWidget;
    ParameterTreeWidget *parameter_treeWidget;
    LogTableWidget *log_tableWidget;
    QAction *actionDownload;
    QAction *actionDownload_All;
    QAction *actionUpload;
    QAction *actionUpload_All;
    QAction *actionMonitoring_Once;
    QAction *actionCompare_with_Offline;
    QAction *actionExport_Tag;
    QAction *actionModbus;
    QAction *actionStart_Monitoring;
    QAction *actionStop_Monitoring;
};

using namespace shipped;
// A product code the catalog does not know.
constexpr qint32 Unknown = 999;

// Registers of the shipped profile.
constexpr int RegCouplerError = 2010;
constexpr int RegLifeGuardTime = 2100;
constexpr int RegFirmware = 2001;
constexpr int AnalogAreaOffset = 12000;
constexpr int AnalogAreaInterval = 64;
constexpr int ConversionTimeAddress = 1;

// Once per test program: the program's names, the shipped data folder and a network
// namespace of its own, so every test program can serve 127.0.0.x:502.
inline void setUpProgram()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    program_folder::setOverride(QStringLiteral(ONDRIX_SOURCE_DATA));
    // The test's private home, where the folder dialogs start.
    QDir().mkpath(QDir::homePath());
    station::requirePrivateNetwork();
}

inline ModuleList::module_list_t catalog()
{
    return std::make_shared<ModuleList>(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/RemoteIOModules.csv"));
}

// A coupler named `name` at `ip`; a model with built-in I/O gets its two terminals first.
// Plug-in module i is named "M<i>" (its position on the coupler).
inline NetworkAdapter::network_adapter_t coupler(const char *name, const char *ip, qint32 model,
                                                 std::initializer_list<qint32> codes)
{
    return station::projectCoupler(*catalog(), name, ip, model, codes);
}

// The station of a coupler: its plug-in modules, firmware 1.0.1.0 and no error.
inline void configure(SimulatedCoupler &station, const NetworkAdapter &adapter)
{
    station::putModules(station, adapter);
    station.setRegister(RegFirmware, 0x1010);
}

inline int analogRegister(int slot, int address)
{
    return AnalogAreaOffset + slot * AnalogAreaInterval + address;
}

// The log's texts, oldest first.
inline QStringList logTexts(const LogTableWidget *log)
{
    return log_texts::all(*log);
}

// The log's texts from the entry `from` on (an index into logTexts).
inline QStringList logSince(const LogTableWidget *log, int from)
{
    return logTexts(log).mid(from);
}

inline bool requested(const SimulatedCoupler &station, const std::string &text)
{
    for (const std::string &request : station.requestTexts()) {
        if (request.rfind(text, 0) == 0)
            return true;
    }
    return false;
}

// The row of a parameter in the parameter view, or null.
inline QTreeWidgetItem *parameterRow(ParameterTreeWidget *view, const QString &name)
{
    for (QTreeWidgetItemIterator it(view); *it; ++it) {
        auto *row = dynamic_cast<ParameterTreeWidgetItem *>(*it);
        if (row && row->itemData().name == name)
            return row;
    }
    return nullptr;
}

inline QString rowColour(QTreeWidgetItem *item)
{
    const QVariant background = item->data(0, Qt::BackgroundRole);
    return background.isValid() ? background.value<QColor>().name(QColor::HexArgb) : QString();
}

const QString red = QColor(QStringLiteral("red")).name(QColor::HexArgb);
const QString lightGreen = QColor(QStringLiteral("lightgreen")).name(QColor::HexArgb);
const QString transparent = QColor(Qt::transparent).name(QColor::HexArgb);

} // namespace device_fixture
