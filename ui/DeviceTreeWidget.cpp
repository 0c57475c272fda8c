/*
 * Builds the rows of the project tree, moves the selection and keeps the error colours. New
 * couplers are appended as rows that share the coupler object, and selecting them is a separate,
 * last step, so that a whole list causes a single change. Errors work in two stages: flags are set
 * on the rows first, and paintErrors then turns them into colours.
 */
#include "ui/DeviceTreeWidget.h"

#include <QColor>
#include <QIcon>
#include <QMetaType>
#include <QSignalBlocker>

namespace {

// Each .ico is decoded once; every row shares the one icon of its kind.
const QIcon &coupler_icon()
{
    // A local static is built on the first call and not at program start, when the application
    // object that Qt's image classes need does not exist yet.
    static const QIcon icon(QStringLiteral(":/Images/resource/network_coupler.ico"));
    return icon;
}

const QIcon &module_icon()
{
    static const QIcon icon(QStringLiteral(":/Images/resource/module.ico"));
    return icon;
}

} // namespace

DeviceTreeWidget::DeviceTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    // The payload types travel in item data under these names.
    qRegisterMetaType<NetworkAdapter::network_adapter_t>("NetworkAdapter::network_adapter_t");
    qRegisterMetaType<BaseModule::base_module_t>("BaseModule::base_module_t");
    setIconSize(QSize(16, 16));
}

DeviceTreeWidget::~DeviceTreeWidget() = default;

NetworkAdapter::network_adapter_t DeviceTreeWidget::newCoupler(const std::string &name,
                                                               const std::string &ip,
                                                               int model_code)
{
    auto coupler = std::make_shared<NetworkAdapter>();
    coupler->name = name;
    coupler->ip = ip;
    coupler->modelCode = model_code;
    // The fields are filled in first because the row takes its text from displayName() once, when
    // it is added. The row and the caller share the returned object, but a later change of name
    // does not alter the row's text by itself.
    addCouplerItem(coupler);
    return coupler;
}

DeviceTreeWidgetItem *DeviceTreeWidget::appendCouplerItem(const NetworkAdapter::network_adapter_t &coupler)
{
    auto *item = new DeviceTreeWidgetItem;
    item->setText(0, coupler->displayName());
    item->setIcon(0, coupler_icon());
    // The payload is in place before the row joins the tree, so whatever reacts to the insertion
    // finds a complete coupler row.
    item->setCoupler(coupler);
    addTopLevelItem(item);
    return item;
}

void DeviceTreeWidget::selectOnly(QTreeWidgetItem *item)
{
    // One selection change: the old rows go and the new one comes in the same step.
    setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

DeviceTreeWidgetItem *DeviceTreeWidget::addCouplerItem(const NetworkAdapter::network_adapter_t &coupler)
{
    DeviceTreeWidgetItem *item = appendCouplerItem(coupler);
    // Slots connected directly to the selection signals run inside this call, before the caller
    // can add module rows under the new item.
    selectOnly(item);
    return item;
}

void DeviceTreeWidget::addModuleItem(DeviceTreeWidgetItem *coupler_item,
                                     const BaseModule::base_module_t &module)
{
    // The count before the append is the new row's position, so the third module is labelled with
    // index 2. Modules must be added in the coupler's own order, because the error check matches
    // rows to modules by this index.
    const int index = coupler_item->childCount();
    auto *item = new DeviceTreeWidgetItem;
    item->setIcon(0, module_icon());
    item->setModule(module);
    item->setText(0, module->label(index));
    coupler_item->addChild(item);
    coupler_item->setExpanded(true);
}

void DeviceTreeWidget::addCouplers(const QVector<NetworkAdapter::network_adapter_t> &couplers)
{
    DeviceTreeWidgetItem *last = nullptr;
    {
        // The rows come in without a signal; the selection moves once, to the last coupler.
        const QSignalBlocker blocker(this);
        for (const auto &coupler : couplers) {
            last = appendCouplerItem(coupler);
            for (const auto &module : coupler->modules)
                addModuleItem(last, module);
        }
    }
    // The blocker's scope has ended, so this change is signalled. An empty list leaves the
    // selection as it was.
    if (last)
        selectOnly(last);
}

QVector<NetworkAdapter::network_adapter_t> DeviceTreeWidget::couplers() const
{
    QVector<NetworkAdapter::network_adapter_t> result;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        // The list carries the rows' own shared pointers: a change made through it reaches the
        // open project.
        if (DeviceTreeWidgetItem *item = couplerItem(i))
            result.append(item->coupler());
    }
    return result;
}

DeviceTreeWidgetItem *DeviceTreeWidget::couplerItem(int index) const
{
    // An index out of range gives a null item, and the cast keeps it null.
    return dynamic_cast<DeviceTreeWidgetItem *>(topLevelItem(index));
}

DeviceTreeWidgetItem *DeviceTreeWidget::selectedItem() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? nullptr : dynamic_cast<DeviceTreeWidgetItem *>(selected.first());
}

// Visits each parent before its children, in display order, using a list as a stack. Rows are
// pushed in reverse because takeLast pops the end: for couplers A (modules a0, a1) and B, pending
// starts as B, A, becomes B, a1, a0 after A, and the order is A, a0, a1, B. The children are read
// after the visit, so a visit must not delete its row.
template <typename Visit>
void DeviceTreeWidget::forEachItem(Visit visit)
{
    QList<QTreeWidgetItem *> pending;
    for (int i = topLevelItemCount() - 1; i >= 0; --i)
        pending.append(topLevelItem(i));
    while (!pending.isEmpty()) {
        QTreeWidgetItem *item = pending.takeLast();
        if (auto *device_item = dynamic_cast<DeviceTreeWidgetItem *>(item))
            visit(device_item);
        for (int i = item->childCount() - 1; i >= 0; --i)
            pending.append(item->child(i));
    }
}

namespace {

// Every write of a colour makes the view measure and repaint the row: only a colour that
// differs from the row's is written.
void set_row_colour(DeviceTreeWidgetItem *item, const QColor &colour)
{
    // A row that was never coloured holds an invalid variant and is written the first time, even
    // with transparent.
    const QVariant shown = item->data(0, Qt::BackgroundRole);
    if (!shown.isValid() || shown.value<QColor>() != colour)
        item->setData(0, Qt::BackgroundRole, colour);
}

} // namespace

void DeviceTreeWidget::resetErrors()
{
    forEachItem([](DeviceTreeWidgetItem *item) {
        item->setError(false);
        set_row_colour(item, QColor(Qt::transparent));
    });
}

void DeviceTreeWidget::clearErrorFlags()
{
    // Until paintErrors runs, the rows still show the colours of the earlier flags.
    forEachItem([](DeviceTreeWidgetItem *item) { item->setError(false); });
}

void DeviceTreeWidget::paintErrors()
{
    forEachItem([](DeviceTreeWidgetItem *item) {
        QColor colour;
        // The flag is tested before the kind, so an error turns either kind of row red.
        if (item->hasError())
            colour = QColor(QStringLiteral("red"));
        else if (item->isModule())
            colour = QColor(Qt::transparent);
        else
            colour = QColor(QStringLiteral("lightgreen"));
        set_row_colour(item, colour);
    });
}
