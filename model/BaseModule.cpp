/*
 * Fills a module's fields from a row of catalog text or with the placeholder for an unknown
 * product code, and derives labels and exact power figures from them. Reading is lenient: counts
 * that are out of range are clamped and reported through `problems`, and other unreadable fields
 * fall back to zero. Only the product code can make a load fail. The module kind decides how many
 * output points are kept, so it is read before the output count is checked against it.
 */
#include "model/BaseModule.h"

#include "model/AnalogModule.h"
#include "model/DigitalModule.h"
#include "model/ModbusParameterAddress.h"
#include "model/MotionModule.h"
#include "model/remote_io_utils_parse.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <boost/make_shared.hpp>

#include <cmath>

BaseModule::BaseModule()
{
    // A function-local static is initialised once, so only the first construction registers the
    // type. Copying skips this constructor, but the module being copied has already been through
    // it or comes from one that has.
    static const int registered = qRegisterMetaType<base_module_t>("BaseModule::base_module_t");
    Q_UNUSED(registered);
}

BaseModule::base_module_t BaseModule::clone() const
{
    auto copy = boost::make_shared<BaseModule>(*this);
    // The copy constructor copies only the pointers in the map, so without this step a change to a
    // value in the clone would also show in the original. The copy above is a plain BaseModule; a
    // derived class needs its own override to keep its type and output values.
    copy->m_projectValues = deepCopy(m_projectValues);
    return copy;
}

QString BaseModule::kindName(int kind)
{
    switch (kind) {
    case NA: return QStringLiteral("NA");
    case DIGITAL: return QStringLiteral("DIGITAL");
    case ANALOG: return QStringLiteral("ANALOG");
    case TEMPERATURE: return QStringLiteral("TEMPERATURE");
    case MOTION: return QStringLiteral("MOTION");
    default: return QString::number(kind);
    }
}

int BaseModule::outputCapacity(int kind)
{
    switch (kind) {
    case DIGITAL: return DigitalModule::MaxOutputs;
    case ANALOG:
    case TEMPERATURE: return AnalogModule::MaxOutputs;
    case MOTION: return MotionModule::MaxOutputs;
    // NA and kind numbers outside the enum end up here; load() takes the negative result as "do
    // not clamp".
    default: return -1;
    }
}

static qint64 toMilliwatts(double watts)
{
    // Rounding matters because decimal fractions are not exact in binary: 1.005 * 1000.0 comes out
    // just below 1005, and plain truncation would give 1004.
    return qint64(std::llround(watts * 1000.0));
}

qint64 BaseModule::power5VMilliwatts() const
{
    return toMilliwatts(m_power5V);
}

qint64 BaseModule::power24VMilliwatts() const
{
    return toMilliwatts(m_power24V);
}

void BaseModule::addProjectValue(const ModbusParameterAddress &record, int count)
{
    // A new object replaces the old one instead of changing it, so maps handed out earlier by
    // projectValues() keep the value they had.
    auto value = boost::make_shared<ProjectValue>();
    value->setDefault(record, count);
    m_projectValues.insert(record.TextId, value);
}

QString BaseModule::label(int position) const
{
    if (m_builtIn && position == 0)
        return QCoreApplication::translate("BaseModule", "%1 'I'").arg(m_userName);
    if (m_builtIn && position == 1)
        return QCoreApplication::translate("BaseModule", "%1 'II'").arg(m_userName);
    return m_userName;
}

// A point count as a 16-bit number; a text that is no number gives 0.
static quint16 readCount(const QString &field, const char *what, QStringList *problems)
{
    bool ok = false;
    // Reading into 64 bits lets a number too big for the field be told from text that is no
    // number: "70000" gives 65535 and "-3" gives 0, both with a message, while "abc" gives 0
    // without one.
    const qint64 value = field.trimmed().toLongLong(&ok);
    if (!ok)
        return 0;
    if (value < 0 || value > 0xFFFF) {
        const quint16 used = value < 0 ? 0 : 0xFFFF;
        if (problems)
            problems->append(QCoreApplication::translate("BaseModule", "%1 %2 is out of range; %3 is used.")
                                 .arg(QCoreApplication::translate("BaseModule", what))
                                 .arg(value)
                                 .arg(used));
        return used;
    }
    return quint16(value);
}

void BaseModule::load(const QStringList &row, QStringList *problems)
{
    // Columns missing from a short row read as empty text, so they take the same path as empty
    // fields.
    auto field = [&row](int column) { return column < row.size() ? row.at(column) : QString(); };

    // This comes first because it can throw: a row with an unreadable product code then leaves the
    // module's fields and `problems` untouched.
    m_productCode = remote_io_utils::parse_int(field(ProductCodeColumn).trimmed());
    m_modelName = field(ModelNameColumn);
    m_description = field(DescriptionColumn);
    bool ok = false;
    const ushort kind = field(KindColumn).trimmed().toUShort(&ok);
    // A number outside the enum is kept, so kind 7 stays 7 and kindName() shows "7". Text that
    // does not fit an unsigned 16-bit number, such as "x" or "-1", becomes NA.
    m_kind = ok ? int(kind) : int(NA);
    m_inputCount = readCount(field(InputCountColumn), QT_TRANSLATE_NOOP("BaseModule", "Input count"), problems);
    m_outputCount = readCount(field(OutputCountColumn), QT_TRANSLATE_NOOP("BaseModule", "Output count"), problems);
    m_power5V = parsePower(field(Power5VColumn));
    m_power24V = parsePower(field(Power24VColumn));
    m_builtIn = field(BuiltInColumn).trimmed().toUInt() != 0;
    // Only built-in terminals get a user name here, which label() then extends by position; for
    // other modules the user name is left unchanged.
    if (m_builtIn)
        m_userName = m_modelName;

    // The module classes keep values for a fixed number of output points; more would
    // read and write past them.
    const int capacity = outputCapacity(m_kind);
    // This second limit applies after readCount() has cut the number to 16 bits, so one field can
    // add two messages to `problems`.
    if (capacity >= 0 && m_outputCount > capacity) {
        if (problems)
            problems->append(QCoreApplication::translate("BaseModule",
                                                         "Output count %1 is more than a %2 module holds; %3 is used.")
                                 .arg(m_outputCount)
                                 .arg(kindName(m_kind))
                                 .arg(capacity));
        m_outputCount = quint16(capacity);
    }
}

void BaseModule::setUnknown(qint32 productCode)
{
    m_modelName = QStringLiteral("?");
    m_userName = QStringLiteral("?");
    m_productCode = productCode;
    m_kind = NA;
    m_power5V = 0.0;
    m_power24V = 0.0;
    // The zero counts matter because isAnalogFamily() is also true for kind NA; they make
    // hasWordInputs() and hasWordOutputs() false for the placeholder.
    m_inputCount = 0;
    m_outputCount = 0;
}

double BaseModule::parsePower(const QString &field)
{
    // The pattern is anchored at the start only, so trailing text is ignored: "0.5 W" gives 0.5
    // and ".5W" also gives 0.5, but "W 0.5" has no match and gives 0. An exponent counts only with
    // digits, so "2e" reads as 2.
    static const QRegularExpression number(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = number.match(field);
    if (!match.hasMatch())
        return 0.0;
    return match.captured(1).toDouble();
}
