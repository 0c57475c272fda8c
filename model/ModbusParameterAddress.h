#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include <boost/shared_ptr.hpp>

#include <vector>

class ModbusParameterAddressVector;

// One register described by the coupler profile: where it lies, how long it is, who may
// write it, how its value is shown and edited, which coupler models and module points it
// applies to. Converts raw register words (word 0 first) to display text and back.
class ModbusParameterAddress
{
    Q_DECLARE_TR_FUNCTIONS(ModbusParameterAddress)

public:
    enum AccessType { R = 0, W = 1, RW = 2 };
    enum IOType { NoIO = 0, DI = 1, DO = 2, AI = 3, AO = 4 };
    enum DisplayType {
        Text = 0,
        Hex = 1,
        Dec = 2,
        Short = 3,
        Bin = 4,
        Group = 5,
        Float = 6,
        FirmwareVersion = 7,
        Version = 8,
        Menu = 9,
        ErrorCode = 10,
        U8 = 11,
        S8 = 12,
        U16 = 13,
        S16 = 14,
        U32 = 15,
        S32 = 16,
        MotionGroup = 17,
        Value = 18,
    };

    // Longest register block a transfer can move (its buffer is 64 words).
    static constexpr int MaxRowWords = 64;

    QString DisplayName;
    qint32 Address = 0;
    qint32 Length = 0;
    AccessType Access = R;
    DisplayType Display = Hex;
    IOType IO = NoIO;
    QString Unit;
    QString DefaultValue = QStringLiteral("0");
    QString TextId;
    QString TrueText;
    QString FalseText;
    quint16 CoupleType = 0;
    qint32 TotalLength = 0;
    bool Reverse = false;
    quint32 Index = 0;
    quint32 SubIndex = 0;
    qint32 CodesysDisType = 0;
    QMap<QString, QString> Attributes;                     // every further profile attribute
    boost::shared_ptr<ModbusParameterAddressVector> Children;  // members of Group/MotionGroup

    // Profile texts, compared ignoring case; an unknown text leaves the field unchanged.
    void setAccess(const QString &text);
    void setDisplay(const QString &text);
    void setIO(const QString &text);
    // Display type of a profile text, or -1 when the text names none.
    static int displayFromText(const QString &text);

    bool isText() const { return Display == Text; }
    bool isBinary() const { return Display == Bin; }
    bool isGroup() const { return Display == Group; }
    bool isMenu() const { return Display == Menu; }
    bool isErrorCode() const { return Display == ErrorCode; }
    bool isMotionGroup() const { return Display == MotionGroup; }
    bool isValue() const { return Display == Value; }
    bool isNumber() const;  // Hex, Dec, Short, Float: the types range-checked when edited
    bool isWritable() const { return Access == W || Access == RW; }
    bool isIO() const { return IO != NoIO; }
    bool isInput() const { return IO == DI || IO == AI; }
    bool isOutput() const { return IO == DO || IO == AO; }
    bool isDigitalInput() const { return IO == DI; }
    bool isDigitalOutput() const { return IO == DO; }
    bool isAnalogInput() const { return IO == AI; }
    bool isAnalogOutput() const { return IO == AO; }

    bool hasResetCommand() const;
    quint16 resetCommand();  // inserts an empty "ResetCommand" when absent
    bool hasValidRange() const;
    qint16 validLowerBound() const;
    qint16 validUpperBound() const;
    bool isOutOfRange(quint16 value) const;  // value taken as signed 16-bit
    bool isUnion() const;
    bool isBroadcast() const;
    QString listenParameter() const;
    QString listenResetKey() const;

    // Coupler-model filter: CoupleType 0 every model, 1794 the base model, 2673 Kesto-P,
    // 2675 both variants with built-in I/O (2675 and 2673); anything else no model.
    static bool coupleTypeFits(quint16 couple_type, int coupler_model);
    bool appliesToModel(int coupler_model) const { return coupleTypeFits(CoupleType, coupler_model); }

    // Words the conversions below may touch: max(Length, 2), or two per child of a
    // MotionGroup. Callers size their raw buffers with it.
    int rawWordCount() const;
    // Size in bytes of a motion object of this display type (U8/S8 1, U16/S16 2,
    // U32/S32 4), 0 for other types.
    int motionObjectSize() const;

    // Raw words (word 0 first) to the text shown in the views.
    QString toText(const quint16 *raw) const;
    // Checks a text typed by a user and writes its raw form; throws
    // remote_io_utils::parser_exception with the reason, leaving raw unchanged.
    void fromText(const QString &text, quint16 *raw) const;
    // Raw form of a text from the profile or a file; throws parser_exception
    // ("illegal value"). A Reverse record's first Length words are byte-swapped.
    void textToRaw(const QString &text, quint16 *raw) const;
    void defaultToRaw(quint16 *raw) const { textToRaw(DefaultValue, raw); }
    // The default as rawWordCount() words (zero where the default writes nothing).
    std::vector<quint16> defaultWords() const;
};

// An ordered list of profile records with a lookup by TextId.
class ModbusParameterAddressVector : public QList<ModbusParameterAddress>
{
public:
    // The member whose TextId equals text_id exactly; throws no_such_element_exception
    // "Non-exist tag name in ModbusParameterAddress" when there is none.
    ModbusParameterAddress &find(const QString &text_id);
    const ModbusParameterAddress &find(const QString &text_id) const;
    // Index of that member, or -1.
    int indexOfTextId(const QString &text_id) const;
    bool containsTextId(const QString &text_id) const { return indexOfTextId(text_id) >= 0; }
};
