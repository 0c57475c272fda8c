#pragma once

#include "model/BaseModule.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The module catalog ("RemoteIOModules.csv") and the factory of project modules. The file
// is read once; every module made from it is a copy of its entry with project values of
// its own.
class ModuleList
{
    Q_DECLARE_TR_FUNCTIONS(ModuleList)

public:
    typedef std::shared_ptr<ModuleList> module_list_t;

    // Reads the catalog at `path`. A missing file gives an empty catalog.
    explicit ModuleList(const QString &path);

    // Replaces the entries with those of the file at `path`. Rows that cannot be used are
    // skipped, and counts beyond what a module can hold are clamped; each such problem is
    // one text of warnings().
    void load(const QString &path);

    // The problems of the last load, one translated text each, for the caller to log or
    // show once; empty when the file was sound.
    QStringList warnings() const { return m_warnings; }
    QString path() const { return m_path; }

    // The catalog entries in file order (the entries are shared, do not change them).
    std::vector<BaseModule::base_module_t> modules() const { return m_modules; }
    // The first entry with this code, or an empty pointer.
    BaseModule::base_module_t find(qint32 productCode) const;
    // The model name of the first entry with this code, "?" when there is none.
    QString modelName(qint32 productCode) const;

    // A new project module: a copy of the first entry with that code, or the "?" placeholder
    // keeping the code, with the profile defaults of its family's parameters. The user name
    // of a plug-in module stays empty.
    BaseModule::base_module_t createModule(qint32 productCode) const;

    // Gives the module a value for every writable parameter of its family group that
    // applies to it, at the profile default.
    static void createProjectValues(const BaseModule::base_module_t &module);

    // The words a value of `record` takes on `module`; -1 when the record gives the module
    // no value (read-only, or an AI/AO record the module has no points for).
    static int projectValueCount(const ModbusParameterAddress &record, const BaseModule &module);

private:
    QString m_path;
    std::vector<BaseModule::base_module_t> m_modules;
    QStringList m_warnings;
};
