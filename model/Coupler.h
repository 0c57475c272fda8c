#pragma once

#include "model/BaseModule.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

// One coupler model of the coupler catalog ("remote-io-coupler.csv").
class Coupler
{
public:
    typedef std::shared_ptr<Coupler> coupler_t;

    enum CatalogColumn {
        ModelNameColumn = 0,
        ProductCodeColumn = 1,
        KindColumn = 2,
        InputSizeColumn = 3,
        OutputSizeColumn = 4,
        CatalogColumnCount = 5
    };

    explicit Coupler(std::vector<BaseModule::base_module_t> builtInModules = {});

    // Fills the five fields from a catalog row; throws remote_io_utils::parser_exception
    // ("illegal value") when the product code does not read. Other fields that do not
    // read give 0.
    void load(const QStringList &row);

    QString modelName() const { return m_modelName; }
    quint16 productCode() const { return m_productCode; }
    int kind() const { return m_kind; }
    // "NA", "DIGITAL", "ANALOG", "TEMPERATURE", "MOTION"; the number for other kinds.
    QString kindName() const;
    quint16 inputSize() const { return m_inputSize; }
    quint16 outputSize() const { return m_outputSize; }

    // The catalog's own two built-in modules (Kesto-R and Kesto-P), the same objects on
    // every call. A project coupler takes clones of them (BaseModule::clone), so that
    // couplers never share module objects.
    std::vector<BaseModule::base_module_t> builtInModules() const { return m_builtInModules; }

private:
    QString m_modelName;
    quint16 m_productCode = 0;
    int m_kind = BaseModule::NA;
    quint16 m_inputSize = 0;
    quint16 m_outputSize = 0;
    std::vector<BaseModule::base_module_t> m_builtInModules;
};
