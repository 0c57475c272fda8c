/*
 * Turns the rows of a catalog file into prototype modules, finds them by product code and makes
 * project modules from them. load fills the shared entry list and the warnings; createModule
 * clones an entry and gives project values only to the clone, so the catalog entry is not what a
 * project edits. The sizing and creation of those values use no catalog state and work for any
 * module.
 */
#include "model/ModuleList.h"

#include "model/AnalogModule.h"
#include "model/DigitalModule.h"
#include "model/ModbusParameterAddress.h"
#include "model/MotionModule.h"
#include "model/parser_exception.h"
#include "model/readCsvFile.h"
#include "model/remote_io_utils_module.h"

#include <QCoreApplication>

#include <boost/make_shared.hpp>

// ANALOG and TEMPERATURE share one class, so the C++ type alone does not tell them apart.
static BaseModule::base_module_t makeModuleOfKind(int kind)
{
    switch (kind) {
    case BaseModule::DIGITAL: return boost::make_shared<DigitalModule>();
    case BaseModule::ANALOG:
    case BaseModule::TEMPERATURE: return boost::make_shared<AnalogModule>();
    case BaseModule::MOTION: return boost::make_shared<MotionModule>();
    default: return boost::make_shared<BaseModule>();
    }
}

ModuleList::ModuleList(const QString &path)
{
    load(path);
}

void ModuleList::load(const QString &path)
{
    m_path = path;
    m_modules.clear();
    // Cleared before the read, because readCatalogRows is handed this same list.
    m_warnings.clear();

    // Row 0 is the header.
    const QList<CatalogRow> rows = readCatalogRows(
        path, 1, BaseModule::CatalogColumnCount,
        tr("Module catalog '%1' cannot be read; no module models are available."), m_warnings);
    auto report = [&](int rowIndex, const QString &problem) {
        m_warnings.append(catalogRowProblem(path, rowIndex, problem));
    };

    for (const CatalogRow &catalogRow : rows) {
        const int i = catalogRow.index;
        const QStringList &row = catalogRow.fields;
        bool ok = false;
        // Text that is no unsigned 16-bit number, such as an empty cell or "-1", leaves ok false
        // and the row is kept as an NA module; a readable number above LastKind drops the row.
        const ushort kind = row.at(BaseModule::KindColumn).trimmed().toUShort(&ok);
        if (ok && kind > BaseModule::LastKind) {
            report(i, tr("kind %1 is no module kind (0 to 4); the row is skipped.").arg(kind));
            continue;
        }

        BaseModule::base_module_t module = makeModuleOfKind(ok ? int(kind) : int(BaseModule::NA));
        QStringList problems;
        try {
            module->load(row, &problems);
        } catch (const remote_io_utils::parser_exception &) {
            report(i, tr("product code '%1' is not a number; the row is skipped.")
                          .arg(row.at(BaseModule::ProductCodeColumn)));
            continue;
        }
        // These problems do not cost the row its place. The model name is available only now,
        // after load has run.
        for (const QString &problem : problems)
            report(i, QStringLiteral("%1 (%2)").arg(problem, module->modelName()));
        m_modules.push_back(module);
    }
}

// A linear search in file order: with two rows of one code, the later one stays in modules() but
// is never returned here.
BaseModule::base_module_t ModuleList::find(qint32 productCode) const
{
    for (const auto &module : m_modules) {
        if (module->productCode() == productCode)
            return module;
    }
    return BaseModule::base_module_t();
}

QString ModuleList::modelName(qint32 productCode) const
{
    const BaseModule::base_module_t module = find(productCode);
    return module ? module->modelName() : QStringLiteral("?");
}

BaseModule::base_module_t ModuleList::createModule(qint32 productCode) const
{
    BaseModule::base_module_t module;
    if (const BaseModule::base_module_t entry = find(productCode)) {
        module = entry->clone();
    } else {
        module = boost::make_shared<BaseModule>();
        module->setUnknown(productCode);
    }
    createProjectValues(module);
    return module;
}

// For AI and AO records the module's point count replaces the record's Length: a writable AO
// record on a module with 4 word outputs takes 4 words, whatever its Length. DI and DO records
// fall through to Length.
int ModuleList::projectValueCount(const ModbusParameterAddress &record, const BaseModule &module)
{
    if (!record.isWritable())
        return -1;
    if (record.isAnalogInput())
        return module.hasWordInputs() ? module.inputCount() : -1;
    if (record.isAnalogOutput())
        return module.hasWordOutputs() ? module.outputCount() : -1;
    if (record.isMotionGroup())
        return remote_io_utils::motion_group_word_count(record);
    return record.Length;
}

void ModuleList::createProjectValues(const BaseModule::base_module_t &module)
{
    for (const ModbusParameterAddress &record : remote_io_utils::module_channel_parameters(*module)) {
        // Zero is a valid count and still creates a value; only -1 means none.
        const int count = projectValueCount(record, *module);
        if (count >= 0)
            module->addProjectValue(record, count);
    }
}
