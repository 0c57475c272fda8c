#pragma once

#include "model/NetworkAdapter.h"

#include <QDialog>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

class LogTableWidget;
struct CommandEntry;

namespace Ui {
class SpecialCommandDlg;
}

// Lists the special commands of the profile for one coupler and its analog-family modules
// and sends the one picked: one value written to one holding register (function 6).
class SpecialCommandDlg : public QDialog
{
    Q_OBJECT
public:
    // One list entry, carried under the item's user role.
    struct Data
    {
        QString text;                // as shown in the list
        qint32 registerAddress = 0;  // holding register to write
        quint16 value = 0;           // written to it
    };

    SpecialCommandDlg(const NetworkAdapter::network_adapter_t &coupler, LogTableWidget *log,
                      QWidget *parent = nullptr);
    ~SpecialCommandDlg() override;

private Q_SLOTS:
    void on_listWidget_itemSelectionChanged();
    void on_send_pushButton_clicked();
    void on_cancel_pushButton_clicked();

private:
    void addCouplerCommands();
    void addModuleCommands();
    // Adds the entry, unless the register or the value lies outside 16 bits.
    void addCommand(const QString &text, qint64 registerAddress, qint64 number);

    Ui::SpecialCommandDlg *ui;
    NetworkAdapter::network_adapter_t coupler;
    LogTableWidget *log;
};

Q_DECLARE_METATYPE(SpecialCommandDlg::Data)
