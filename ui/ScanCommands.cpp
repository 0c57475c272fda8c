#include "ui/ScanCommands.h"

#include "comm/dialogs/AutomaticScanDlg.h"
#include "comm/dialogs/Communicator.h"
#include "ui/DeviceTreeWidget.h"
#include "comm/dialogs/NetworkSettingDlg.h"
#include "model/ParameterMap.h"
#include "ui/ProjectCommands.h"
#include "ui/ProjectSession.h"
#include "ui/TavrelOndrix.h"

namespace {

// The first word read for a coupler parameter, when it was read at all.
bool first_word(const UploadedWords &values, const QString &text_id, quint16 &word)
{
    const auto found = values.constFind(text_id);
    if (found == values.constEnd() || found->empty())
        return false;
    word = found->front();
    return true;
}

} // namespace

ScanCommands::ScanCommands(TavrelOndrix *window, const DeviceViews &views, ProjectSession *session,
                           std::shared_ptr<Communicator> communicator)
    : window(window), views(views), session(session), communicator(std::move(communicator))
{
}

void ScanCommands::automaticScan()
{
    AutomaticScanDlg dialog(views.log);
    dialog.set_module_list(session->moduleList());
    dialog.set_coupler_list(session->couplerList());
    if (dialog.exec() != QDialog::Accepted)
        return;

    const bool overwrite = dialog.is_overwrite();
    const std::vector<NetworkAdapter::network_adapter_t> found = dialog.get_network_adapters();

    DeviceTreeWidget *tree = views.tree;
    if (overwrite)
        tree->clear();
    for (const auto &coupler : found)
        upload_values(coupler);

    // Also the couplers whose values could not be read: they keep what the scan found.
    tree->addCouplers(QVector<NetworkAdapter::network_adapter_t>(found.begin(), found.end()));
    session->setModified();
    // The last coupler added is selected, which updates the actions; an overwrite that
    // brought nothing leaves an empty project.
    if (tree->topLevelItemCount() == 0) {
        session->setCurrent(nullptr);
        window->reset_actions();
    }
}

void ScanCommands::upload_values(const NetworkAdapter::network_adapter_t &coupler)
{
    UploadedWords coupler_values;
    UploadedModuleWords module_values;
    if (!communicator->uploadAll(window, coupler, coupler_values, module_values, session->moduleList()))
        return;
    applyUploadedValues(coupler, coupler_values, module_values);

    // The station's own product code names the model, whatever the discovery reply said.
    quint16 product_code = 0;
    if (first_word(coupler_values, QStringLiteral("ProductCode"), product_code))
        coupler->modelCode = product_code;
}

void ScanCommands::changeIp(bool online)
{
    const NetworkAdapter::network_adapter_t coupler = session->currentCoupler();
    if (!coupler)
        return;
    const std::string address_before = coupler->ip;
    NetworkSettingDlg dialog(coupler, online, views.log, window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The project keeps the coupler's new address: it is a change to save like any other.
    if (coupler->ip != address_before)
        session->setModified();
    ProjectCommands(window, views, session).relabel_coupler_items();
    window->refresh_current_tab();
}
