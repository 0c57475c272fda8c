/*
 * Builds the coupler list in file order and collects row problems as texts for the caller. A row's
 * product code is read first, since it decides whether the coupler gets two built-in modules, and
 * those must be ready for its constructor. Coupler::load then fills the remaining fields, and
 * find() searches the finished list.
 */
#include "model/CouplerList.h"

#include "model/NetworkAdapter.h"
#include "model/parser_exception.h"
#include "model/readCsvFile.h"
#include "model/remote_io_utils_parse.h"

#include <QCoreApplication>

CouplerList::CouplerList(ModuleList::module_list_t moduleList, const QString &path)
    : m_moduleList(std::move(moduleList))
{
    load(path);
}

void CouplerList::load(const QString &path)
{
    // Rows 0 and 1 are headers.
    const QList<CatalogRow> rows = readCatalogRows(
        path, 2, Coupler::CatalogColumnCount,
        tr("Coupler catalog '%1' cannot be read; no coupler models are available."), m_warnings);
    auto report = [&](int rowIndex, const QString &problem) {
        m_warnings.append(catalogRowProblem(path, rowIndex, problem));
    };

    for (const CatalogRow &catalogRow : rows) {
        const int i = catalogRow.index;
        const QStringList &row = catalogRow.fields;
        quint16 code = 0;
        try {
            // Coupler::load parses this field again; reading it here first catches a bad code
            // before a coupler is built, so one bad row costs only itself.
            code = quint16(remote_io_utils::parse_int(row.at(Coupler::ProductCodeColumn).trimmed()));
        } catch (const remote_io_utils::parser_exception &) {
            report(i, tr("product code '%1' is not a number; the row is skipped.")
                          .arg(row.at(Coupler::ProductCodeColumn)));
            continue;
        }

        std::vector<BaseModule::base_module_t> builtIns;
        if (NetworkAdapter::isBuiltInModuleModel(code) && m_moduleList) {
            // A missing terminal is only reported: the coupler is still built and listed. Without
            // a module list the model simply gets no built-in modules.
            if (!m_moduleList->find(BaseModule::BuiltInTerminalCode))
                report(i, tr("the module catalog has no built-in I/O terminal (product code 0xFFFF); "
                             "placeholder modules are used."));
            builtIns.push_back(m_moduleList->createModule(BaseModule::BuiltInTerminalCode));
            builtIns.push_back(m_moduleList->createModule(BaseModule::BuiltInTerminalCode));
        }
        auto coupler = std::make_shared<Coupler>(std::move(builtIns));
        coupler->load(row);
        m_couplers.push_back(coupler);
    }
}

Coupler::coupler_t CouplerList::find(quint16 productCode) const
{
    for (const auto &coupler : m_couplers) {
        if (coupler->productCode() == productCode)
            return coupler;
    }
    return Coupler::coupler_t();
}
