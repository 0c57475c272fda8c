#pragma once

#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "comm/discovery/web_remote_io_info.h"

#include <QString>

// What the automatic scan shows of one coupler: its network identity as texts.
struct coupler_network_texts
{
    QString name;
    QString ip;
    QString mask;
    QString mac;
    QString gateway;
};

// Makes the project coupler of a discovery reply from what its station reports over
// Modbus: network identity, device name (when set, it names the coupler), model code from
// the reply, the two built-in placeholders of the models with built-in I/O, then one
// module per module code the station lists. Throws connection_exception when the station
// cannot be read.
NetworkAdapter::network_adapter_t build_scanned_coupler(const web_remote_io_info &reply,
                                                        const ModuleList &modules,
                                                        coupler_network_texts &texts);

// The texts a reply of information version 100 or more carries itself.
coupler_network_texts network_texts_from_reply(const web_remote_io_info &reply);
