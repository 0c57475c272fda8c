/*
 * Lets the user pick Modbus channels and inits per coupler and writes the choice as a PLCopen XML
 * file. The constructor collects the entries once into couplers, and fillChannelTree mirrors them
 * as a tree of coupler, Channel or Init node, and entry. Tree and list are tied together by
 * position alone, so neither may be sorted or changed without the other. Clicks keep check states
 * consistent up and down the tree and update the init limit marker. On OK, selection turns the
 * checked items back into entries, which are tested against the limits before a file name is asked
 * for.
 */
#include "export/ModelParameterSelectDlg.h"
#include "ui_ModelParameterSelectDlg.h"

#include "base/message_utils.h"
#include "export/PLCopenXmlWriter.h"

#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTreeWidgetItem>

namespace {

// The coupler item's children.
constexpr int ChannelNode = 0;
// Both indexes follow the order in which fillChannelTree adds the nodes: Channel first, Init
// second.
constexpr int InitNode = 1;

// Passing the parent to the constructor appends the item as its last child, so the order of calls
// decides its index.
QTreeWidgetItem *checkedItem(QTreeWidgetItem *parent, const QString &text)
{
    auto *item = new QTreeWidgetItem(parent, {text});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
    return item;
}

// Counts direct children only; deeper levels do not add to the result.
int checkedChildren(const QTreeWidgetItem *item)
{
    int count = 0;
    for (int i = 0; i < item->childCount(); ++i) {
        if (item->child(i)->checkState(0) == Qt::Checked)
            ++count;
    }
    return count;
}

// The entries of `all` whose items under `node` are checked, by position.
QList<ModbusChannel> checkedEntries(const QTreeWidgetItem *node, const QList<ModbusChannel> &all)
{
    QList<ModbusChannel> checked;
    // Item i was made from entry i. With items 0 and 2 of three checked, entries 0 and 2 are
    // returned in that order.
    for (int i = 0; i < node->childCount() && i < all.size(); ++i) {
        if (node->child(i)->checkState(0) == Qt::Checked)
            checked << all.at(i);
    }
    return checked;
}

} // namespace

ModelParameterSelectDlg::ModelParameterSelectDlg(const std::vector<NetworkAdapter::network_adapter_t> &couplers,
                                                 QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::ModelParameterSelectDlg>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    ui->ChannelSelectWidget->setColumnWidth(0, 500);
    for (const NetworkAdapter::network_adapter_t &coupler : couplers) {
        CouplerModbusChannels channels;
        collectModbusChannels(coupler, channels);
        this->couplers << channels;
    }
    fillChannelTree();
    // Four numbers 0 ... 255, separated by dots.
    static const QRegularExpression version(
        QStringLiteral("((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)"));
    // Each number must fit one of three patterns: 200 to 249, 250 to 255, or up to three digits
    // starting with 0 or 1. So 255 and 007 are accepted, while 256 cannot be typed.
    ui->EditVersion->setValidator(new QRegularExpressionValidator(version, ui->EditVersion));
}

ModelParameterSelectDlg::~ModelParameterSelectDlg() = default;

void ModelParameterSelectDlg::fillChannelTree()
{
    QTreeWidget *tree = ui->ChannelSelectWidget;
    tree->clear();
    for (const CouplerModbusChannels &coupler : couplers) {
        auto *couplerItem = new QTreeWidgetItem(tree, {coupler.name});
        couplerItem->setFlags(couplerItem->flags() | Qt::ItemIsUserCheckable);
        couplerItem->setCheckState(0, Qt::Checked);
        QTreeWidgetItem *channelNode = checkedItem(couplerItem, tr("Channel"));
        for (const ModbusChannel &channel : coupler.channels)
            checkedItem(channelNode, channel.parameter.DisplayName);
        QTreeWidgetItem *initNode = checkedItem(couplerItem, tr("Init"));
        for (const ModbusChannel &init : coupler.inits)
            checkedItem(initNode, init.parameter.DisplayName);
        // Everything starts checked, so a coupler with more inits than allowed is marked before
        // the first click.
        if (hasTooManyInits(couplerItem))
            markInitLimit(couplerItem);
    }
}

// Changing states from code does not emit itemClicked, so the click handler is not entered again
// from here.
void ModelParameterSelectDlg::setCheckStateRecursive(QTreeWidgetItem *item, Qt::CheckState state)
{
    item->setCheckState(0, state);
    for (int i = 0; i < item->childCount(); ++i)
        setCheckStateRecursive(item->child(i), state);
}

// A parent is checked while at least one direct child is. The walk goes upwards so that each level
// counts children already updated: unchecking the last channel unchecks the Channel node, but the
// coupler stays checked while Init is.
void ModelParameterSelectDlg::updateParentCheckState(QTreeWidgetItem *item)
{
    for (QTreeWidgetItem *parent = item->parent(); parent; parent = parent->parent())
        parent->setCheckState(0, checkedChildren(parent) > 0 ? Qt::Checked : Qt::Unchecked);
}

// Exactly MaxInits checked inits are still allowed. A coupler item without an Init node counts as
// within the limit.
bool ModelParameterSelectDlg::hasTooManyInits(QTreeWidgetItem *coupler_item)
{
    const QTreeWidgetItem *initNode = coupler_item->child(InitNode);
    return initNode && checkedChildren(initNode) > MaxInits;
}

void ModelParameterSelectDlg::markInitLimit(QTreeWidgetItem *coupler_item)
{
    coupler_item->setIcon(0, QIcon(QStringLiteral(":/Images/resource/information.png")));
    coupler_item->setForeground(0, QBrush(Qt::red));
    coupler_item->setToolTip(0, tr("In CodeSys, the maximum number of Modbus Slave inits is 20."));
}

void ModelParameterSelectDlg::clearInitLimitMarker(QTreeWidgetItem *coupler_item)
{
    coupler_item->setIcon(0, QIcon());
    coupler_item->setForeground(0, QBrush(Qt::black));
    coupler_item->setToolTip(0, QString());
}

void ModelParameterSelectDlg::on_ChannelSelectWidget_itemClicked(QTreeWidgetItem *item, int column)
{
    Q_UNUSED(column);
    if (!item)
        return;
    // The clicked state goes down first and then up, because the parents' states are derived from
    // their children.
    setCheckStateRecursive(item, item->checkState(0));
    updateParentCheckState(item);
    // The click may land on any level, but the limit marker sits on the coupler item, so the walk
    // goes to the top.
    QTreeWidgetItem *couplerItem = item;
    while (couplerItem->parent())
        couplerItem = couplerItem->parent();
    if (hasTooManyInits(couplerItem))
        markInitLimit(couplerItem);
    else
        clearInitLimitMarker(couplerItem);
}

void ModelParameterSelectDlg::on_SelectAllButton_clicked()
{
    QTreeWidget *tree = ui->ChannelSelectWidget;
    // Starting from the top-level items reaches the whole tree, so no parent needs a separate
    // update.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        setCheckStateRecursive(tree->topLevelItem(i), Qt::Checked);
}

void ModelParameterSelectDlg::on_UnSelectAllButton_clicked()
{
    QTreeWidget *tree = ui->ChannelSelectWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        setCheckStateRecursive(tree->topLevelItem(i), Qt::Unchecked);
}

// Unchecked couplers are left out. A checked one may still carry an empty channel or init list
// when that node has nothing checked.
QList<CouplerModbusChannels> ModelParameterSelectDlg::selection() const
{
    QList<CouplerModbusChannels> selected;
    const QTreeWidget *tree = ui->ChannelSelectWidget;
    for (int i = 0; i < tree->topLevelItemCount() && i < couplers.size(); ++i) {
        const QTreeWidgetItem *couplerItem = tree->topLevelItem(i);
        if (couplerItem->checkState(0) != Qt::Checked)
            continue;
        CouplerModbusChannels coupler;
        coupler.name = couplerItem->text(0);
        // The tree shows only the name, so the address comes from the stored coupler at the same
        // position.
        coupler.ip = couplers.at(i).ip;
        coupler.channels = checkedEntries(couplerItem->child(ChannelNode), couplers.at(i).channels);
        coupler.inits = checkedEntries(couplerItem->child(InitNode), couplers.at(i).inits);
        selected << coupler;
    }
    return selected;
}

// An empty result means that the user cancelled.
QString ModelParameterSelectDlg::askFileName()
{
    // A name typed without an extension gets ".xml".
    QFileDialog dialog(this, tr("Choose location to save PLCOpenXML file"), QDir::homePath(),
                       tr("PLCOpenXML(*.xml);; All files (*.*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("xml"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// The two limits differ in effect: too many channels stops the export, while too many inits only
// warns and goes on.
void ModelParameterSelectDlg::on_OKButton_clicked()
{
    const QList<CouplerModbusChannels> selected = selection();

    bool tooManyChannels = false;
    for (const CouplerModbusChannels &coupler : selected) {
        if (coupler.channels.size() > MaxChannels) {
            remote_io_utils::show_message(
                this, QMessageBox::Warning,
                tr("%1 exceeding the channel limit, the max number of channel is 127").arg(coupler.name));
            tooManyChannels = true;
            // Only the first coupler over the channel limit is reported; one is enough to stop the
            // export.
            break;
        }
    }

    QString tooManyInits;
    for (const CouplerModbusChannels &coupler : selected) {
        // Collects all couplers over the limit for a single box: A and B give "A,B,".
        if (coupler.inits.size() > MaxInits)
            tooManyInits += coupler.name + QLatin1Char(',');
    }
    if (!tooManyInits.isEmpty()) {
        remote_io_utils::show_message(
            this, QMessageBox::Warning,
            tr("%1 exceeding the inits limit\n In CodeSys, the maximum number of Modbus Slave inits is 20.")
                .arg(tooManyInits));
    }

    // Comes after the init check so that both warnings are shown before the export stops. The
    // dialog stays open for a smaller selection.
    if (tooManyChannels)
        return;

    const QString path = askFileName();
    // Cancelling the file choice returns to the dialog with the selection kept.
    if (path.isEmpty())
        return;
    if (PLCopenXmlWriter().write(path, selected, ui->EditVersion->text()))
        remote_io_utils::show_message(this, QMessageBox::Information, tr("Successfully export file"));
    else
        remote_io_utils::show_message(this, QMessageBox::Critical, tr("Failed to write file"));
    accept();
}

void ModelParameterSelectDlg::on_CancelButton_clicked()
{
    remote_io_utils::show_message(this, QMessageBox::Warning, tr("No files has been exported!"));
    reject();
}
