#pragma once

#include "export/eds_params.h"
#include "model/NetworkAdapter.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

class eds_output;

// Writes the EtherNet/IP EDS file of one coupler: identity, configuration parameters,
// assembly members, the exclusive-owner connection and its capacity.
//
//   eds_writer writer;
//   writer.set_options(coupler->modelCode, pu_counter_mode, enhancement, min_rev);
//   writer.set_modules(coupler);
//   writer.write_eds(path);
class eds_writer
{
public:
    static constexpr int MaxModules = 32;

    // The maker's identity in the [Device] and [File] sections.
    static constexpr quint16 VendorCode = 1437;
    static const char *const VendorName;
    static const char *const HomeUrl;
    static const char *const IconFileName;

    eds_writer();

    void set_options(quint16 model_code, quint16 pu_counter_mode, quint16 assembly_size_enhancement,
                     quint16 min_rev);
    // The product codes of the plug-in modules in slot order (built-in terminals left out),
    // at most MaxModules.
    void set_modules(const NetworkAdapter::network_adapter_t &coupler);
    // The icon carried in the file; by default "KST.ico" in the "Data Type" folder. Without
    // a readable icon file the file names the icon but carries no icon data.
    void set_icon_file(const QString &path) { icon_path = path; }

    // Writes the whole file, replacing any file at `path` only once it is complete. False
    // when it cannot be written; `error` then says why.
    bool write_eds(const QString &path, QString *error = nullptr) const;
    // The file's content as written at `now`.
    QByteArray eds_text(const QDateTime &now) const;

    const eds::Layout &layout() const { return options; }

private:
    void write_file_section(eds_output &out, const QDateTime &now) const;
    void write_device_section(eds_output &out) const;
    void write_device_classification(eds_output &out) const;
    void write_params(eds_output &out, const eds::FileParams &params) const;
    void write_groups(eds_output &out, const std::vector<eds::Group> &groups) const;
    void write_assembly(eds_output &out, const eds::AssemblyMembers &members) const;
    void write_connection_manager(eds_output &out, const eds::AssemblyMembers &members) const;
    void write_capacity(eds_output &out) const;

    // "Kesto", "Kesto-P", "Kesto-R"; empty for another model code.
    QString model_name() const;

    eds::Layout options;
    quint16 min_revision = 1;
    QString icon_path;
};
