#pragma once

#include "model/Coupler.h"
#include "model/ModuleList.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

// The coupler catalog, read once at construction. The models with built-in I/O get their
// two built-in modules from the module catalog.
class CouplerList
{
    Q_DECLARE_TR_FUNCTIONS(CouplerList)

public:
    typedef std::shared_ptr<CouplerList> coupler_list_t;

    // Reads the catalog at `path`; a missing file gives an empty catalog. Rows that cannot
    // be used are skipped and reported in warnings().
    CouplerList(ModuleList::module_list_t moduleList, const QString &path);

    // The problems of the load, one translated text each, for the caller to log or show
    // once; empty when the file was sound.
    QStringList warnings() const { return m_warnings; }

    std::vector<Coupler::coupler_t> couplers() const { return m_couplers; }
    // The first entry with that model code, or an empty pointer.
    Coupler::coupler_t find(quint16 productCode) const;
    ModuleList::module_list_t moduleList() const { return m_moduleList; }

private:
    void load(const QString &path);

    ModuleList::module_list_t m_moduleList;
    std::vector<Coupler::coupler_t> m_couplers;
    QStringList m_warnings;
};
