/*
 * Turns one catalog row into plain fields; apart from the product code, a field that is missing,
 * malformed or above 65535 becomes 0.
 */
#include "model/Coupler.h"

#include "model/remote_io_utils_parse.h"

Coupler::Coupler(std::vector<BaseModule::base_module_t> builtInModules)
    : m_builtInModules(std::move(builtInModules))
{
}

static quint16 readNumber(const QString &field)
{
    bool ok = false;
    const ushort value = field.trimmed().toUShort(&ok);
    return ok ? value : 0;
}

void Coupler::load(const QStringList &row)
{
    // A row shorter than the column list yields empty text here instead of an access past its end.
    auto field = [&row](int column) { return column < row.size() ? row.at(column) : QString(); };
    m_productCode = quint16(remote_io_utils::parse_int(field(ProductCodeColumn).trimmed()));
    m_modelName = field(ModelNameColumn);
    m_kind = readNumber(field(KindColumn));
    m_inputSize = readNumber(field(InputSizeColumn));
    m_outputSize = readNumber(field(OutputSizeColumn));
}

QString Coupler::kindName() const
{
    return BaseModule::kindName(m_kind);
}
