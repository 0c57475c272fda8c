#pragma once

#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"

#include <QMap>
#include <QString>

#include <vector>

class QDomElement;

// Reads project files of the 1.0.x.x and 1.1.x.x layout (written by programs that did not
// yet keep coupler-side channel parameters apart) into the current project model. Those
// files name no coupler model; their couplers become base-model couplers (1794) so that a
// project saved from them opens again.
class LegacyProjectReader
{
public:
    explicit LegacyProjectReader(const QString &path);

    // The couplers of the file in file order; none when the file does not open or parse.
    // Throws remote_io_utils::parser_exception ("illegal value") for a module whose ID is
    // missing or not a number.
    std::vector<NetworkAdapter::network_adapter_t> read(const ModuleList::module_list_t &modules);

private:
    NetworkAdapter::network_adapter_t readCoupler(const QDomElement &node,
                                                  const ModuleList::module_list_t &modules);
    BaseModule::base_module_t readModule(const QDomElement &node,
                                         const ModuleList::module_list_t &modules);
    void readCouplerParameters(const QDomElement &node, NetworkAdapter &coupler) const;
    void storeChannelParameters(NetworkAdapter &coupler) const;

    QString file_path;
    // Per-module channel texts of the older layout, joined in slot order for one coupler.
    QMap<QString, QString> channel_texts;
};
