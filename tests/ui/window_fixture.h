#pragma once

// What the main-window tests read from the window and how they press a dialog's OK, and
// the window with one project coupler served by a station on loopback.

#include "ui/DeviceTreeWidget.h"
#include "ui/DeviceTreeWidgetItem.h"
#include "base/LogTableWidget.h"
#include "tests/ui/device_fixture.h"
#include "tests/support/log_texts.h"
#include "tests/support/ModalAnswerer.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <initializer_list>

namespace window_fixture {

// The newest log text, or empty.
inline QString lastLog(QObject &window)
{
    return log_texts::last(*device_fixture::part<LogTableWidget>(window, "log_tableWidget"));
}

// Row texts of the project tree, couplers at the left, their modules indented.
inline QStringList treeTexts(QObject &window)
{
    auto *tree = device_fixture::part<DeviceTreeWidget>(window, "device_treeWidget");
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *coupler = tree->topLevelItem(i);
        texts << coupler->text(0);
        for (int k = 0; k < coupler->childCount(); ++k)
            texts << QStringLiteral("  ") + coupler->child(k)->text(0);
    }
    return texts;
}

// Presses OK once the answerer's handler has returned, so that a box the dialog opens in
// answer can be answered in turn.
inline void clickOk(QWidget *dialog)
{
    QTimer::singleShot(0, dialog, [dialog] {
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
}

// Answers the exports' folder question with `folder`.
inline void chooseExportFolder(ModalAnswerer &answer, const QString &folder)
{
    answer.dialog([folder](QWidget *dialog) {
        auto *folders = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(folders);
        QCOMPARE(folders->windowTitle(), QStringLiteral("Select directory to export tag"));
        folders->setDirectory(folder);
        static_cast<QDialog *>(folders)->accept();
    });
}

// The window with one coupler "Station" at 127.0.0.2 in its tree and the station that
// serves it (not started); the log is read from the entries made after the set-up.
struct StationWindow
{
    TavrelOndrix window{QStringLiteral("en")};
    device_fixture::WindowParts parts{window};
    device_fixture::WindowParts *ui = &parts;
    NetworkAdapter::network_adapter_t adapter;
    SimulatedCoupler station{"127.0.0.2"};
    int logStart = 0;

    StationWindow(qint32 model, std::initializer_list<qint32> codes)
    {
        adapter = device_fixture::coupler("Station", "127.0.0.2", model, codes);
        device_fixture::configure(station, *adapter);
        ui->device_treeWidget->addCouplers({adapter});
        markLog();
    }
    void markLog() { logStart = ui->log_tableWidget->rowCount(); }
    QStringList log() const { return device_fixture::logSince(ui->log_tableWidget, logStart); }
    DeviceTreeWidgetItem *couplerRow() const { return ui->device_treeWidget->couplerItem(0); }
    QTreeWidgetItem *moduleRow(int child) const { return couplerRow()->child(child); }
    // -1: the coupler row.
    void select(int child = -1)
    {
        ui->device_treeWidget->setCurrentItem(child < 0 ? couplerRow() : moduleRow(child));
    }
    void showTab(int index) { ui->tabWidget->setCurrentIndex(index); }
};

} // namespace window_fixture
