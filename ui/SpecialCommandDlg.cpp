/*
 * Builds the whole command list up front and keeps each entry's register and value on its list
 * item, so sending needs only the current item and the coupler's address. The constructor runs the
 * coupler's commands and then the modules' through addCommand, the one place where entries are
 * checked and added. Picking a row enables the send button; a send asks first, opens a connection
 * of its own and reports the outcome, and the dialog stays open for another command.
 */
#include "ui/SpecialCommandDlg.h"
#include "ui_SpecialCommandDlg.h"

#include "base/LogTableWidget.h"
#include "base/message_utils.h"
#include "comm/modbus/connection_exception.h"
#include "comm/modbus/tvr_modbus.h"
#include "model/ModbusAddressCollection.h"

#include <QLayout>
#include <QListWidgetItem>

namespace {

constexpr qint64 LastRegister = 0xFFFF;
constexpr qint64 LargestValue = 0xFFFF;

} // namespace

SpecialCommandDlg::SpecialCommandDlg(const NetworkAdapter::network_adapter_t &coupler, LogTableWidget *log,
                                     QWidget *parent)
    : QDialog(parent), ui(new Ui::SpecialCommandDlg), coupler(coupler), log(log)
{
    // The static makes the registration run once, with the first dialog.
    static const int registered = qRegisterMetaType<Data>("Data");
    Q_UNUSED(registered);
    ui->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    ui->send_pushButton->setEnabled(false);
    // Without a coupler the list stays empty, so no item can become current and the send slot
    // returns before it touches the coupler.
    if (!this->coupler)
        return;
    addCouplerCommands();
    addModuleCommands();
}

SpecialCommandDlg::~SpecialCommandDlg()
{
    delete ui;
}

void SpecialCommandDlg::addCommand(const QString &text, qint64 registerAddress, qint64 number)
{
    // A register or value that does not fit a single-register write is never offered, so
    // nothing wrapped or negative reaches the station.
    if (registerAddress < 0 || registerAddress > LastRegister || number < 0 || number > LargestValue)
        return;
    auto *item = new QListWidgetItem(text, ui->listWidget);
    // The casts lose nothing only because of the check above: 65536 as a quint16 would become 0.
    item->setData(Qt::UserRole, QVariant::fromValue(Data{text, qint32(registerAddress), quint16(number)}));
}

void SpecialCommandDlg::addCouplerCommands()
{
    for (const CommandEntry &entry : ModbusAddressCollection::instance()->couplerCommands.entries) {
        // Entries marked for the base model are left out for other couplers; an entry with another
        // CoupleType is offered to every coupler.
        if (entry.CoupleType == NetworkAdapter::BaseModelCode && !coupler->isBaseModel())
            continue;
        addCommand(entry.TextId, entry.Address, entry.Number);
    }
}

void SpecialCommandDlg::addModuleCommands()
{
    const auto profile = ModbusAddressCollection::instance();
    const CommandList &commands = profile->analogCommands;
    // A negative address leaves out the module commands altogether.
    if (commands.Address < 0)
        return;
    for (int index = 0; index < int(coupler->modules.size()); ++index) {
        const BaseModule::base_module_t &module = coupler->modules[index];
        if (!module->isAnalogFamily())
            continue;
        // All entries of one module share this register and differ in the value written. The slot
        // comes from the coupler; the loop index serves the label only.
        const qint64 registerAddress = profile->analogParameters.address(coupler->moduleSlot(module), commands.Address);
        for (const CommandEntry &entry : commands.entries)
            addCommand(QStringLiteral("%1 (%2)").arg(entry.TextId, module->label(index)), registerAddress,
                       entry.Number);
    }
}

void SpecialCommandDlg::on_listWidget_itemSelectionChanged()
{
    ui->send_pushButton->setEnabled(true);
}

void SpecialCommandDlg::on_send_pushButton_clicked()
{
    QListWidgetItem *item = ui->listWidget->currentItem();
    if (!item)
        return;
    const Data command = item->data(Qt::UserRole).value<Data>();
    if (remote_io_utils::ask_question(this, QMessageBox::Question,
                                      tr("Do you want to send command \"%1\"").arg(command.text))
        != QMessageBox::Yes)
        return;
    // A connection_exception from the connect or from the write ends in the same failure message.
    try {
        const tvr_modbus::ptr connection = tvr_modbus::connect(coupler->ip);
        connection->write_register(command.registerAddress, command.value);
    } catch (const connection_exception &) {
        const QString failed =
            tr("Send command \"%1\" failed. Target: %2").arg(command.text, coupler->displayName());
        if (log)
            log->addLog(failed);
        remote_io_utils::show_message(this, QMessageBox::Critical, failed);
        return;
    }
    const QString sent = tr("Send command \"%1\" successfully. Target: %2").arg(command.text, coupler->displayName());
    remote_io_utils::show_message_and_log(this, QMessageBox::Information, sent, log);
}

void SpecialCommandDlg::on_cancel_pushButton_clicked()
{
    accept();
}
