#pragma once

#include "model/NetworkAdapter.h"

#include <QString>
#include <QVector>

#include <exception>
#include <memory>
#include <string>
#include <vector>

class CouplerList;
class ModuleList;
class QDomElement;

// Writes a project (its couplers with their modules and project values) to an "ondp" XML
// file and reads it back, checking the version of the program that wrote it.
class Serializer
{
public:
    // A file written by a newer program; `version` is the file's version as "%d.%d.%d.%d".
    class higher_version_exception : public std::exception
    {
    public:
        explicit higher_version_exception(std::string file_version)
            : version(std::move(file_version)) {}
        std::string version;
    };

    // A file of the 1.0.x.x or 1.1.x.x format, which has a reader of its own.
    class not_support_1_1_x_x_version_exception : public std::exception
    {
    };

    // The version written into every file and the one files are compared with.
    static QString programVersion();

    explicit Serializer(const QString &path);

    void setCouplerList(const std::shared_ptr<CouplerList> &couplers);

    // Writes the whole file or nothing: the document goes to a temporary file that replaces
    // the old one only once it is complete. False when the file cannot be written; the old
    // file is then left as it was and errorString() tells why.
    bool write(const QVector<NetworkAdapter::network_adapter_t> &couplers);
    QString errorString() const { return error_string; }

    // The couplers of the file in file order. A file that does not open or parse gives none.
    // Throws higher_version_exception, not_support_1_1_x_x_version_exception, or
    // remote_io_utils::parser_exception ("illegal value") for an unreadable version or a
    // coupler or module whose ID is missing or not a number.
    std::vector<NetworkAdapter::network_adapter_t> read(const std::shared_ptr<ModuleList> &modules);

private:
    NetworkAdapter::network_adapter_t readCoupler(const QDomElement &node,
                                                  const std::shared_ptr<ModuleList> &modules) const;
    BaseModule::base_module_t readModule(const QDomElement &node,
                                         const std::shared_ptr<ModuleList> &modules) const;

    QString file_path;
    std::shared_ptr<CouplerList> coupler_list;
    QString error_string;
};
