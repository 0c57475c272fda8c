#pragma once

#include "model/ProjectValue.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <boost/shared_ptr.hpp>

class ModbusParameterAddress;

// One plug-in I/O module (or a coupler's built-in I/O terminal): a catalog model or a
// module placed on a coupler. The catalog fields come only from a catalog row (load) or
// the unknown placeholder (setUnknown).
class BaseModule
{
public:
    typedef boost::shared_ptr<BaseModule> base_module_t;

    // Module kinds as the catalog stores them.
    enum ModuleKind { NA = 0, DIGITAL = 1, ANALOG = 2, TEMPERATURE = 3, MOTION = 4 };
    static constexpr int LastKind = MOTION;

    // Columns of a module catalog row.
    enum CatalogColumn {
        ModelNameColumn = 1,
        DescriptionColumn = 2,
        ProductCodeColumn = 3,
        KindColumn = 4,
        InputCountColumn = 5,
        OutputCountColumn = 6,
        Power5VColumn = 8,
        Power24VColumn = 9,
        BuiltInColumn = 10,
        CatalogColumnCount = 11
    };

    // The product code of the built-in I/O terminal of the Kesto-R and Kesto-P couplers.
    static constexpr qint32 BuiltInTerminalCode = 0xFFFF;

    // The first module registers base_module_t with Qt's meta-type system under its
    // typedef name, so item data can carry it by that name.
    BaseModule();
    virtual ~BaseModule() = default;

    // A module of the same class with the same fields and its own copies of the project
    // values and output values.
    virtual base_module_t clone() const;

    // Kind name ("NA", "DIGITAL", ...) for 0 to 4; the decimal number for any other kind.
    static QString kindName(int kind);
    // Output points (words) a module of this kind can hold values for; -1: no limit,
    // since the kind keeps no output values.
    static int outputCapacity(int kind);

    QString modelName() const { return m_modelName; }
    qint32 productCode() const { return m_productCode; }
    QString userName() const { return m_userName; }
    void setUserName(const QString &name) { m_userName = name; }
    QString description() const { return m_description; }
    int kind() const { return m_kind; }
    double power5V() const { return m_power5V; }
    double power24V() const { return m_power24V; }
    // Consumptions in whole milliwatts, for exact sums.
    qint64 power5VMilliwatts() const;
    qint64 power24VMilliwatts() const;
    quint16 inputCount() const { return m_inputCount; }
    quint16 outputCount() const { return m_outputCount; }
    bool isBuiltIn() const { return m_builtIn; }

    // A copy of the map; the ProjectValue objects themselves are shared.
    ProjectValueMap projectValues() const { return m_projectValues; }
    void setProjectValues(const ProjectValueMap &values) { m_projectValues = values; }
    // Stores a new value with the profile default of `record` for `count` words under
    // its TextId, replacing any value there.
    void addProjectValue(const ModbusParameterAddress &record, int count);

    bool isUnknown() const { return m_kind == NA; }
    bool isDigital() const { return m_kind == DIGITAL; }
    bool isTemperature() const { return m_kind == TEMPERATURE; }
    bool isMotion() const { return m_kind == MOTION; }
    bool isAnalogFamily() const { return m_kind != DIGITAL && m_kind != MOTION; }
    bool isAnalog() const { return isAnalogFamily() && m_kind != TEMPERATURE; }
    bool hasDigitalInputs() const { return isDigital() && m_inputCount > 0; }
    bool hasDigitalOutputs() const { return isDigital() && m_outputCount > 0; }
    bool hasWordInputs() const { return isAnalogFamily() && m_inputCount > 0; }
    bool hasWordOutputs() const { return isAnalogFamily() && m_outputCount > 0; }
    bool hasMotionInputs() const { return isMotion() && m_inputCount > 0; }
    bool hasMotionOutputs() const { return isMotion() && m_outputCount > 0; }

    // The name of the module at `position` on its coupler: built-in terminals are
    // "<user name> 'I'" and "<user name> 'II'".
    QString label(int position) const;

    // Fills the catalog fields from one catalog row. Throws remote_io_utils::parser_exception
    // ("illegal value") when the product code does not read. An output count above what
    // the module's kind can hold is clamped; the problem is appended to `problems` when
    // given. Other fields that do not read give 0.
    void load(const QStringList &row, QStringList *problems = nullptr);

    // The placeholder for a product code the catalog lacks: model and user name "?",
    // kind NA, no points, no consumption. It keeps `productCode`, so a project written back
    // names the module it was read with.
    void setUnknown(qint32 productCode = 0);

    // Reads a consumption field: the number with any unit characters after it ("0.5",
    // "0.5W", "0.5 W"); a field without a number gives 0.
    static double parsePower(const QString &field);

private:
    QString m_modelName;
    qint32 m_productCode = 0;
    QString m_userName;
    QString m_description;
    int m_kind = NA;
    double m_power5V = 0.0;
    double m_power24V = 0.0;
    quint16 m_inputCount = 0;
    quint16 m_outputCount = 0;
    ProjectValueMap m_projectValues;
    bool m_builtIn = false;
};

Q_DECLARE_METATYPE(BaseModule::base_module_t)
