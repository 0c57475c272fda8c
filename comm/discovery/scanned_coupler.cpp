#include "comm/discovery/scanned_coupler.h"

#include "comm/modbus/connection_exception.h"
#include "comm/modbus/device_checks.h"
#include "comm/discovery/ipv4_address.h"
#include "model/remote_io_utils_xml_text.h"

#include <cstdint>
#include <vector>

namespace {

// A station's name as the project can store it: characters a project file cannot hold
// (control characters a station may send) are replaced.
std::string storable_name(const QString &name)
{
    return remote_io_utils::to_xml_text(name).toStdString();
}

void append_module(NetworkAdapter &adapter, const ModuleList &modules, qint32 code)
{
    BaseModule::base_module_t module = modules.createModule(code);
    module->setUserName(module->modelName());
    // Taken as the station reports it: the project's module limits do not apply here.
    adapter.modules.push_back(module);
}

} // namespace

NetworkAdapter::network_adapter_t build_scanned_coupler(const web_remote_io_info &reply,
                                                        const ModuleList &modules,
                                                        coupler_network_texts &texts)
{
    auto adapter = std::make_shared<NetworkAdapter>();
    adapter->name = storable_name(QString::fromStdString(reply.name()));
    adapter->ip = reply.ip();

    coupler_network_texts read;
    read.ip = QString::fromStdString(adapter->ip);
    QString device_name;
    remote_io_utils::read_coupler_info(adapter->ip, read.mac, read.mask, read.gateway, device_name);
    if (!device_name.isEmpty())
        adapter->name = storable_name(device_name);
    read.name = QString::fromStdString(adapter->name);

    adapter->modelCode = reply.model_code();
    if (NetworkAdapter::isBuiltInModuleModel(adapter->modelCode)) {
        append_module(*adapter, modules, BaseModule::BuiltInTerminalCode);
        append_module(*adapter, modules, BaseModule::BuiltInTerminalCode);
    }
    std::vector<uint16_t> codes;
    // More modules than a station can carry: the station's list cannot be read, and its
    // empty entries would become unknown modules.
    if (remote_io_utils::read_module_ids(adapter->ip, codes) > remote_io_utils::MaxStationModules)
        throw connection_exception(adapter);
    for (const uint16_t code : codes)
        append_module(*adapter, modules, code);

    texts = read;
    return adapter;
}

coupler_network_texts network_texts_from_reply(const web_remote_io_info &reply)
{
    coupler_network_texts texts;
    texts.name = remote_io_utils::to_xml_text(QString::fromStdString(reply.device_name_text()));
    texts.ip = QString::fromStdString(reply.ip());
    texts.mac = remote_io_utils::mac_text(reply.mac);
    texts.mask = remote_io_utils::dotted_text(reply.subnet_mask);
    texts.gateway = remote_io_utils::dotted_text(reply.gateway);
    return texts;
}
