// Completeness and consistency of the shipped coupler profile "Data Type/Kesto.xml", read
// with the real profile reader: every entry the program looks up by name is present, the
// cross references (menus, code lists, linked resets) resolve, every default converts, and
// no register of the profile overlaps another one or a fixed register of the coupler.

#include "model/KSTXmlParser.h"
#include "model/ModbusAddressCollection.h"
#include "model/parser_exception.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <boost/make_shared.hpp>

#include <functional>
#include <vector>

namespace {

// ONDRIX_SOURCE_DATA has to expand to a string literal, because it is joined with the literal
// after it at compile time. The test therefore reads the profile in the source data directory and
// not a copy relative to the working directory.
const QString profile_path = QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/Kesto.xml");

// An analog or temperature module has at most four channels per direction; a per-channel
// record occupies one register per channel from its address.
constexpr int max_channels = 4;
// Together with max_channels this gives the 64 analog points of a full station, and it also sets
// the length of each per-slot area in registersDoNotOverlap.
constexpr int max_slots = 16;
// Relative registers of a temperature module's mapping table (mode, count, selector,
// temperature and analog value of the selected point).
constexpr int mapping_table_first = 32;
// Inclusive, so the table takes 38 - 32 + 1 = 7 registers of a slot.
constexpr int mapping_table_last = 38;
// Value the temperature tool writes to the command register after a table download.
constexpr int apply_mapping_table_command = 7;

// A run of registers from first up to, but not including, first + count. The 64-bit fields let a
// bad offset or length be summed and range-checked without wrapping round. The addresses may be
// relative to a slot or absolute, so only regions of the same kind can be compared.
struct Region
{
    QString name;
    qint64 first;
    qint64 count;
    QString area;  // regions of one area are checked against each other area, not among themselves
};

// The printed end is inclusive: a region starting at 256 with 256 registers reads as [256..511].
QString regionText(const Region &region)
{
    return QStringLiteral("%1 [%2..%3]").arg(region.name).arg(region.first).arg(region.first + region.count - 1);
}

bool overlaps(const Region &a, const Region &b)
{
    // Regions that merely touch do not overlap: with 0 + 256 and 256 + 256 the second comparison
    // is 256 < 256, which is false. Both counts are expected to be at least 1.
    return a.first < b.first + b.count && b.first < a.first + a.count;
}

// Holding registers that the coupler gives fixed meanings outside the profile.
const QList<Region> fixed_registers = {
    {QStringLiteral("analog input words"), 0, 256, {}},
    {QStringLiteral("analog output words"), 256, 256, {}},
    {QStringLiteral("packed digital inputs"), 800, 64, {}},
    {QStringLiteral("packed digital outputs"), 864, 64, {}},
    {QStringLiteral("MAC, subnet mask, gateway"), 1000, 9, {}},
    {QStringLiteral("assembly size enhancement"), 1201, 1, {}},
    {QStringLiteral("device name"), 3008, 16, {}},
    {QStringLiteral("slot input-point functions"), 4044, 2, {}},
    {QStringLiteral("assembly apply command"), 6000, 1, {}},
    {QStringLiteral("high-speed output"), 8000, 611, {}},
    {QStringLiteral("module list and count"), 10001, 34, {}},
    {QStringLiteral("motion inputs"), 40000, 256, {}},
    {QStringLiteral("motion outputs"), 40500, 256, {}},
    {QStringLiteral("motion mailboxes"), 65520, 8, {}},
};

// Registers one record of a per-slot family area takes, counted from its address. The tag
// export names a record with a direction register by register for every channel unless it is
// a union, a bit group included, so such a group needs the channels' room as well.
int familyExtent(const ModbusParameterAddress &record)
{
    // The channel count replaces Length here: a record with a direction at address 10 takes 10 to
    // 13, even if its Length is 1.
    if (record.isIO() && !record.isUnion())
        return max_channels;
    // A record without a length still takes one register, so its address is compared with the
    // others instead of dropping out.
    return qMax(record.Length, 1);
}

// Visits a record before its members and goes down to any depth; a record with null Children is a
// leaf. A QVERIFY inside the visitor returns from the visitor only, so the test is marked as
// failed but the walk goes on and can report further records.
void forEachRecord(const ModbusParameterAddressVector &list,
                   const std::function<void(const ModbusParameterAddress &)> &visit)
{
    for (const ModbusParameterAddress &record : list) {
        visit(record);
        if (record.Children)
            forEachRecord(*record.Children, visit);
    }
}

bool isElementName(const QString &text)
{
    // Letters are limited to ASCII, and digits, dots and hyphens are accepted only after the first
    // character: "_4ch" matches, "4ch" does not.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.-]*$"));
    // XML reserves names that begin with "xml" in any mix of case, so these are refused although
    // the pattern accepts them.
    return name.match(text).hasMatch() && !text.startsWith(QLatin1String("xml"), Qt::CaseInsensitive);
}

} // namespace

// All tests read one profile object that initTestCase fills once. They must not change it, since
// an entry added by one test would be seen by those that run after it. Functions ending in _data
// supply the rows for the test of the same name.
class tst_shipped_profile : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before the other slots and does not run them if it fails, so they can use
    // the profile without checking that it was loaded.
    void initTestCase();

    void lookedUpEntriesArePresent_data();
    void lookedUpEntriesArePresent();
    void monitorsReadTheirCodeLists_data();
    void monitorsReadTheirCodeLists();
    void couplerParametersHaveTheirShape();
    void channelParametersHaveTheirShape();
    void referencesResolve();
    void defaultsConvert();
    void textIdsAreUniqueElementNames();
    void motionObjectsFitTheMailbox();
    void analogAndTemperatureShareTheirArea();
    void commandsAreWellFormed();
    void temperatureModesHaveValidBounds();
    void registersDoNotOverlap();

private:
    // Returns a reference into the shared profile, not a copy.
    ModbusParameterGroup &group(const QString &container);
    // Pairs each list with the name used for it in failure messages. The pointers lead into the
    // shared profile and stay valid as long as it does.
    QList<QPair<QString, ModbusParameterAddressVector *>> parameterLists();

    boost::shared_ptr<ModbusAddressCollection> profile;
};

void tst_shipped_profile::initTestCase()
{
    // The collection has to exist before parsing, because the parser fills the object it is
    // handed.
    profile = boost::make_shared<ModbusAddressCollection>();
    try {
        KSTXmlParser(profile_path).parse(profile);
    } catch (const KSTXmlParser::ParseErrorException &error) {
        // Passes on the parser's own message, so that a malformed file is reported with its cause.
        QFAIL(qPrintable(QStringLiteral("Parse Kesto.xml failed. ") + error.message));
    }
}

ModbusParameterGroup &tst_shipped_profile::group(const QString &container)
{
    if (container == QLatin1String("moduleParameters"))
        return profile->moduleParameters;
    if (container == QLatin1String("analogParameters"))
        return profile->analogParameters;
    if (container == QLatin1String("temperatureParameters"))
        return profile->temperatureParameters;
    if (container == QLatin1String("motionParameters"))
        return profile->motionParameters;
    // Any name not matched above ends up here, so a new container needs its own branch, or its
    // lookups would silently search the coupler channel records. "couplerParameters" must not be
    // passed either: it is a plain list without a group, and callers handle it themselves.
    return profile->couplerChannelParameters;
}

QList<QPair<QString, ModbusParameterAddressVector *>> tst_shipped_profile::parameterLists()
{
    return {
        {QStringLiteral("couplerParameters"), &profile->couplerParameters},
        {QStringLiteral("moduleParameters"), &profile->moduleParameters.parameters},
        {QStringLiteral("analogParameters"), &profile->analogParameters.parameters},
        {QStringLiteral("temperatureParameters"), &profile->temperatureParameters.parameters},
        {QStringLiteral("motionParameters"), &profile->motionParameters.parameters},
        {QStringLiteral("couplerChannelParameters"), &profile->couplerChannelParameters.parameters},
    };
}

// The names the program looks up in the profile, by container, with who looks them up.
void tst_shipped_profile::lookedUpEntriesArePresent_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("name");

    // The user text is not a column of the test data. It goes only into the row name, so that a
    // failure says which part of the program depends on the missing entry.
    const struct { const char *container, *name, *user; } entries[] = {
        {"couplerParameters", "FirmwareRevision", "firmware check before analog reads; scan"},
        {"couplerParameters", "ProductCode", "scan: model code of an uploaded coupler"},
        {"couplerParameters", "LifeGuardTime", "legacy project reader"},
        {"couplerParameters", "kBusContinueRun", "legacy project reader"},
        {"couplerParameters", "HostName", "legacy project reader"},
        {"couplerParameters", "TerminalICounterMode", "counter mode of the variants' terminal I"},
        {"couplerParameters", "TerminalIICounterMode", "counter mode of the variants' terminal II"},
        {"couplerChannelParameters", "DIFilterTime", "legacy reader, parameter view, tag export"},
        {"couplerChannelParameters", "DOErrorMode", "legacy project reader"},
        {"couplerChannelParameters", "DOErrorValue", "legacy project reader"},
        {"analogParameters", "ANErrorCode", "parameter view error-code rows"},
        {"temperatureParameters", "TRErrorCode", "parameter view error-code rows"},
        {"monitors", "CouplerErrorCode", "device commands, monitoring"},
        {"monitors", "ANErrorCode", "monitoring of analog modules"},
        {"monitors", "TRErrorCode", "monitoring of temperature modules"},
        {"codeLists", "ANErrorCodeTable", "parameter view of analog modules"},
        {"codeLists", "TRErrorCodeTable", "parameter view of temperature modules"},
        {"menus", "TerminalICounterModeMenu", "counter mode menu"},
        {"menus", "TerminalIICounterModeMenu", "counter mode menu"},
    };
    for (const auto &entry : entries) {
        // The container is part of the row name because the same TextId occurs in several of them:
        // ANErrorCode is both an analog parameter and a monitor.
        QTest::addRow("%s %s (%s)", entry.container, entry.name, entry.user)
            << QString::fromLatin1(entry.container) << QString::fromLatin1(entry.name);
    }
}

void tst_shipped_profile::lookedUpEntriesArePresent()
{
    QFETCH(QString, container);
    QFETCH(QString, name);

    // Read without the inserting lookups, so an absent entry is not created on the way.
    if (container == QLatin1String("monitors")) {
        QVERIFY(profile->monitorRegistry->monitors.contains(name));
    } else if (container == QLatin1String("codeLists")) {
        QVERIFY(profile->monitorRegistry->codeLists.contains(name));
        // A list that exists but has no entries counts as missing, since a lookup in it could not
        // give any text. The menus below follow the same rule.
        QVERIFY(!profile->monitorRegistry->codeLists.value(name).isEmpty());
    } else if (container == QLatin1String("menus")) {
        QVERIFY(profile->menus.contains(name));
        QVERIFY(!profile->menus.value(name).isEmpty());
    } else if (container == QLatin1String("couplerParameters")) {
        QVERIFY(profile->couplerParameters.containsTextId(name));
    } else {
        // The containers left over at this point are parameter groups, which group() resolves by
        // name.
        QVERIFY(group(container).parameters.containsTextId(name));
    }
}

void tst_shipped_profile::monitorsReadTheirCodeLists_data()
{
    QTest::addColumn<QString>("name");
    // The column is an int, and QFETCH has to name the same type, hence the int() casts around the
    // enum values in the rows.
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("family");

    // The empty family marks a monitor without a matching record in a module area; the test stops
    // for it before the address comparison.
    QTest::newRow("coupler") << QStringLiteral("CouplerErrorCode") << int(monitor_address::Coupler) << QString();
    QTest::newRow("analog") << QStringLiteral("ANErrorCode") << int(monitor_address::Analog)
                            << QStringLiteral("analogParameters");
    QTest::newRow("temperature") << QStringLiteral("TRErrorCode") << int(monitor_address::Temperature)
                                 << QStringLiteral("temperatureParameters");
}

void tst_shipped_profile::monitorsReadTheirCodeLists()
{
    QFETCH(QString, name);
    QFETCH(int, target);
    QFETCH(QString, family);

    // value() does not insert a missing name but yields a default entry, so the TextId comparison
    // comes first and catches that case.
    const monitor_address monitor = profile->monitorRegistry->monitors.value(name);
    QCOMPARE(monitor.TextId, name);
    QCOMPARE(monitor.Target, target);
    // The readers take the error code from a 16-word buffer.
    QVERIFY(monitor.Length >= 1 && monitor.Length <= 16);
    QCOMPARE(monitor.CodeKind, int(monitor_address::BitCoded));

    QVERIFY(profile->monitorRegistry->codeLists.contains(monitor.ErrorCodeTable));
    const monitor_address_coll::CodeList codes = profile->monitorRegistry->codeLists.value(monitor.ErrorCodeTable);
    for (auto it = codes.cbegin(); it != codes.cend(); ++it) {
        // A key is the position of a bit in one 16-bit word, 0 for the lowest and 15 for the
        // highest.
        QVERIFY2(it.key() >= 0 && it.key() <= 15, qPrintable(QString::number(it.key())));
        QVERIFY(!it.value().isEmpty());
    }
    // With the keys confined to 0 to 15, sixteen distinct keys leave no bit without a text.
    QCOMPARE(codes.size(), 16);

    if (family.isEmpty())
        return;
    // A module's monitor reads the error-code record of its family's area.
    const ModbusParameterAddressVector &records = group(family).parameters;
    // The index has to be checked before at() is used, since a negative value means that the name
    // was not found.
    const int index = records.indexOfTextId(name);
    QVERIFY(index >= 0);
    QVERIFY(records.at(index).isErrorCode());
    // The same register is described twice in the profile, once as a monitor and once as a family
    // record. Moving it means changing both places, or this comparison and the next one fail.
    QCOMPARE(records.at(index).Address, monitor.Address);
    QCOMPARE(records.at(index).Length, monitor.Length);
}

void tst_shipped_profile::couplerParametersHaveTheirShape()
{
    const ModbusParameterAddressVector &records = profile->couplerParameters;

    const ModbusParameterAddress &firmware = records.find(QStringLiteral("FirmwareRevision"));
    QCOMPARE(firmware.CoupleType, quint16(0));
    QVERIFY(!firmware.isWritable());
    QVERIFY(firmware.Length >= 1 && firmware.Length <= 16);
    // The firmware check parses the text as four dotted numbers.
    const quint16 revision[16] = {0x1010};
    QCOMPARE(firmware.toText(revision), QStringLiteral("1.0.1.0"));

    const ModbusParameterAddress &product = records.find(QStringLiteral("ProductCode"));
    QCOMPARE(product.CoupleType, quint16(0));
    QCOMPARE(product.Length, 1);

    const ModbusParameterAddress &life_guard = records.find(QStringLiteral("LifeGuardTime"));
    QVERIFY(life_guard.isWritable());
    QCOMPARE(life_guard.Length, 1);

    const ModbusParameterAddress &continue_run = records.find(QStringLiteral("kBusContinueRun"));
    QVERIFY(continue_run.isWritable());
    QVERIFY(continue_run.isBinary());

    const ModbusParameterAddress &host = records.find(QStringLiteral("HostName"));
    QVERIFY(host.isWritable());
    QVERIFY(host.isText());
    QCOMPARE(host.Length, 16);

    for (const char *name : {"TerminalICounterMode", "TerminalIICounterMode"}) {
        const ModbusParameterAddress &mode = records.find(QString::fromLatin1(name));
        QCOMPARE(mode.CoupleType, quint16(2675));  // both variants with built-in terminals
        QVERIFY(mode.isWritable());
        QVERIFY(mode.isMenu());
        // The nine counter modes of the terminal's inputs 10 and 11.
        QCOMPARE(profile->menus.value(mode.Attributes.value(QStringLiteral("MenuID"))).size(), 9);
    }
}

void tst_shipped_profile::channelParametersHaveTheirShape()
{
    const ModbusParameterAddressVector &records = profile->couplerChannelParameters.parameters;

    const ModbusParameterAddress &filter = records.find(QStringLiteral("DIFilterTime"));
    QCOMPARE(filter.IO, ModbusParameterAddress::DI);
    QVERIFY(filter.isWritable());
    QVERIFY(!filter.isBinary());  // one word per input point
    QCOMPARE(filter.Length, 1);

    for (const char *name : {"DOErrorMode", "DOErrorValue"}) {
        const ModbusParameterAddress &record = records.find(QString::fromLatin1(name));
        QCOMPARE(record.IO, ModbusParameterAddress::DO);
        QVERIFY(record.isWritable());
    }

    // Every channel record carries a direction and room for the points of a full station:
    // one word, or one bit for a Bin record, per point.
    for (const ModbusParameterAddress &record : records) {
        QVERIFY2(record.isIO(), qPrintable(record.TextId));
        const bool digital = record.isDigitalInput() || record.isDigitalOutput();
        // Digital records are sized for 512 points, the others for 16 slots of 4 channels, which
        // is 64 points.
        const int points = digital ? 512 : max_slots * max_channels;
        // Rounds up to whole words: 512 digital points as bits need (512 + 15) / 16 = 32 words,
        // and 64 analog points need 4. Without Bin packing the same records need 512 and 64 words.
        const int words = record.isBinary() ? (points + 15) / 16 : points;
        // TotalLength is the room for the whole station, whereas Length describes a single record.
        // It may be larger than needed but not smaller.
        QVERIFY2(record.TotalLength >= words, qPrintable(record.TextId));
    }
}

void tst_shipped_profile::referencesResolve()
{
    for (const auto &list : parameterLists()) {
        const ModbusParameterAddressVector &records = *list.second;
        // The walk includes the members of groups, while records stays the top-level list. A
        // member that listens to a parameter must therefore name a top-level record of the same
        // list.
        forEachRecord(records, [&](const ModbusParameterAddress &record) {
            const QString where = list.first + QLatin1Char(' ') + record.TextId;
            if (record.isMenu()) {
                const QString id = record.Attributes.value(QStringLiteral("MenuID"));
                // An unknown id and a menu without choices both give an empty list, so one check
                // covers the two cases.
                QVERIFY2(!profile->menus.value(id).isEmpty(), qPrintable(where));
            }
            if (record.isValue()) {
                const QString id = record.Attributes.value(QStringLiteral("ValueID"));
                QVERIFY2(!profile->monitorRegistry->codeLists.value(id).isEmpty(), qPrintable(where));
            }
            if (!record.listenParameter().isEmpty()) {
                // The parameter listened to broadcasts its menu choices on the same channels,
                // and at least one of its choices carries the listener's key.
                const int index = records.indexOfTextId(record.listenParameter());
                QVERIFY2(index >= 0, qPrintable(where));
                const ModbusParameterAddress &source = records.at(index);
                QVERIFY2(source.isBroadcast() && source.isMenu(), qPrintable(where));
                // Listener and source need the same direction, because the broadcast reaches the
                // listener channel by channel.
                QCOMPARE(source.IO, record.IO);
                bool keyed = false;
                for (const MenuAssign &choice : profile->menus.value(source.Attributes.value(QStringLiteral("MenuID")))) {
                    // Not every choice has to carry the key, but each one that does must hold a
                    // number that fits a signed 16-bit value. One bad number fails the check even
                    // if another choice is valid.
                    if (choice.attributes.contains(record.listenResetKey())) {
                        bool ok = false;
                        choice.attributes.value(record.listenResetKey()).toShort(&ok);
                        QVERIFY2(ok, qPrintable(where));
                        keyed = true;
                    }
                }
                QVERIFY2(keyed, qPrintable(where));
            }
            if (record.hasResetCommand()) {
                // A reset writes its command plus the channel to the analog command register.
                bool ok = false;
                const int command = record.Attributes.value(QStringLiteral("ResetCommand")).toInt(&ok);
                // The channel, 0 to 3, is added to the command, so the largest usable command is
                // 65532: 65532 + 3 = 65535 still fits the 16-bit register.
                QVERIFY2(ok && command >= 0 && command + max_channels - 1 <= 0xFFFF, qPrintable(where));
                QVERIFY2(record.isIO() && !record.isUnion(), qPrintable(where));
                // A reset takes four consecutive command numbers, and no listed command may lie
                // among them. A reset command of 16 takes 16 to 19, so an entry numbered 19 fails
                // and one numbered 20 passes.
                for (const CommandEntry &entry : profile->analogCommands.entries)
                    QVERIFY2(entry.Number < command || entry.Number >= command + max_channels, qPrintable(where));
                // The table command is not an entry of analogCommands and needs its own check. A
                // reset command of 4 would take 4 to 7 and collide with 7; 3 or 8 would not.
                QVERIFY2(apply_mapping_table_command < command
                             || apply_mapping_table_command >= command + max_channels,
                         qPrintable(where));
            }
        });
    }
}

void tst_shipped_profile::defaultsConvert()
{
    for (const auto &list : parameterLists()) {
        forEachRecord(*list.second, [&](const ModbusParameterAddress &record) {
            // The buffer holds at least 66 zeroed words and grows with the record's own word
            // count, so that the conversion has room for long records too.
            std::vector<quint16> raw(qMax(record.rawWordCount(), 64) + 2, 0);
            try {
                record.defaultToRaw(raw.data());
            } catch (const remote_io_utils::parser_exception &error) {
                // Filling in all four texts with one arg() call matters here: they are inserted in
                // a single pass, so a "%1" inside a default value is left as it is.
                QFAIL(qPrintable(QStringLiteral("%1 %2: default \"%3\": %4")
                                     .arg(list.first, record.TextId, record.DefaultValue, error.message)));
            }
            // A Bin default is a plain boolean text, read the same way everywhere.
            if (record.isBinary()) {
                QVERIFY2(record.DefaultValue == QLatin1String("0") || record.DefaultValue == QLatin1String("1"),
                         qPrintable(record.TextId));
            }
            // The limit applies to members of groups too, because the walk passes through them.
            QVERIFY2(record.Length <= ModbusParameterAddress::MaxRowWords, qPrintable(record.TextId));
        });
    }
}

void tst_shipped_profile::textIdsAreUniqueElementNames()
{
    // Parameter TextIds become element names in project files and keys of value maps.
    std::function<void(const QString &, const ModbusParameterAddressVector &)> check =
        [&](const QString &where, const ModbusParameterAddressVector &records) {
            // The set is new for each list of siblings, so members of two different groups may
            // share a name while two members of one group may not.
            QSet<QString> seen;
            for (const ModbusParameterAddress &record : records) {
                QVERIFY2(isElementName(record.TextId), qPrintable(where + QLatin1Char(' ') + record.TextId));
                QVERIFY2(!seen.contains(record.TextId), qPrintable(where + QLatin1Char(' ') + record.TextId));
                seen.insert(record.TextId);
                if (record.Children)
                    check(where + QLatin1Char(' ') + record.TextId, *record.Children);
            }
        };
    // The check goes through a std::function because it calls itself for the members; where grows
    // by one TextId per level, so a message shows the full path to the record.
    for (const auto &list : parameterLists())
        check(list.first, *list.second);

    // A module's parameter map and view key its common, channel and family records by
    // TextId, and a coupler keeps its own and its channel values side by side: a name used
    // twice there would hide one of the records.
    const QList<QList<const ModbusParameterAddressVector *>> maps = {
        {&profile->couplerParameters, &profile->couplerChannelParameters.parameters},
        {&profile->moduleParameters.parameters, &profile->couplerChannelParameters.parameters,
         &profile->analogParameters.parameters},
        {&profile->moduleParameters.parameters, &profile->temperatureParameters.parameters},
        {&profile->moduleParameters.parameters, &profile->motionParameters.parameters},
    };
    // Only top-level names are compared, as only they become keys of these maps. Analog and
    // temperature records may repeat each other's names, because no map holds both families.
    for (const auto &map : maps) {
        QSet<QString> seen;
        for (const ModbusParameterAddressVector *records : map) {
            for (const ModbusParameterAddress &record : *records) {
                QVERIFY2(!seen.contains(record.TextId), qPrintable(record.TextId));
                seen.insert(record.TextId);
            }
        }
    }

    // Only group records have members.
    for (const auto &list : parameterLists()) {
        forEachRecord(*list.second, [&](const ModbusParameterAddress &record) {
            // The rule works both ways: a group without members fails, and so does a plain record
            // that has some.
            const bool group = record.isGroup() || record.isMotionGroup();
            QVERIFY2(group == (record.Children && !record.Children->isEmpty()), qPrintable(record.TextId));
        });
    }
}

// Motion records address objects by index and subindex instead of registers, and their Length
// counts bytes. That is why their area is left out of registersDoNotOverlap.
void tst_shipped_profile::motionObjectsFitTheMailbox()
{
    QVERIFY(!profile->motionParameters.parameters.isEmpty());
    for (const ModbusParameterAddress &record : profile->motionParameters.parameters) {
        const QString where = record.TextId;
        QVERIFY2(record.Index != 0, qPrintable(where));
        // The address of a motion record is its object index: per axis the parameter maps
        // add 256 up to 0x6000 and 2048 above.
        QCOMPARE(quint32(record.Address), record.Index);
        if (record.isMotionGroup()) {
            int bytes = 0;
            QSet<quint32> subindices;
            for (const ModbusParameterAddress &child : *record.Children) {
                QVERIFY2(child.motionObjectSize() > 0, qPrintable(where + QLatin1Char(' ') + child.TextId));
                // Length is written in the profile while the size is worked out by the record, so
                // the two have to be kept in step when a member's type changes.
                QCOMPARE(child.Length, child.motionObjectSize());
                QVERIFY2(!subindices.contains(child.SubIndex), qPrintable(child.TextId));
                subindices.insert(child.SubIndex);
                bytes += child.motionObjectSize();
            }
            // The members of a group share one transfer of at most 32 bytes: eight members of 4
            // bytes just fit, and one more byte fails.
            QVERIFY2(bytes <= 32, qPrintable(where));
            // For a group record, SubIndex holds the number of members instead of a position, so
            // it has to change whenever a member is added or removed.
            QCOMPARE(record.SubIndex, quint32(record.Children->size()));
            bool any_writable = false;
            for (const ModbusParameterAddress &child : *record.Children)
                any_writable = any_writable || child.isWritable();
            // A group must be marked writable exactly when at least one member is; a single
            // writable member is enough.
            QCOMPARE(record.isWritable(), any_writable);
        } else {
            QVERIFY2(record.motionObjectSize() > 0, qPrintable(where));
            QCOMPARE(record.Length, record.motionObjectSize());
        }
    }
}

void tst_shipped_profile::analogAndTemperatureShareTheirArea()
{
    const ModbusParameterGroup &analog = profile->analogParameters;
    const ModbusParameterGroup &temperature = profile->temperatureParameters;
    // Temperature modules reach their command register through the analog area.
    QCOMPARE(temperature.Offset, analog.Offset);
    QCOMPARE(temperature.Interval, analog.Interval);

    const int command = profile->analogCommands.Address;
    // The command address is relative to the start of a slot, so it has to stay below the
    // interval, or it would land in the next slot.
    QVERIFY(command >= 0 && command < analog.Interval);
    // The command register must lie outside registers 32 to 38, since a temperature module uses
    // both it and the mapping table.
    QVERIFY(command > mapping_table_last || command < mapping_table_first);

    const Region command_register{QStringLiteral("command register"), command, 1, {}};
    const Region mapping_table{QStringLiteral("mapping table"), mapping_table_first,
                               mapping_table_last - mapping_table_first + 1, {}};
    // Analog records are compared with the command register only, because the mapping table
    // belongs to temperature modules and its registers are free for other uses in an analog slot.
    for (const ModbusParameterAddress &record : analog.parameters) {
        const Region region{record.TextId, record.Address, familyExtent(record), {}};
        QVERIFY2(!overlaps(region, command_register), qPrintable(regionText(region)));
    }
    for (const ModbusParameterAddress &record : temperature.parameters) {
        // The extent and not just the address decides: a record with a direction at 28 takes 28 to
        // 31 and stays clear of the table, while one at 29 reaches register 32 and fails.
        const Region region{record.TextId, record.Address, familyExtent(record), {}};
        QVERIFY2(!overlaps(region, command_register), qPrintable(regionText(region)));
        QVERIFY2(!overlaps(region, mapping_table), qPrintable(regionText(region)));
    }
}

void tst_shipped_profile::commandsAreWellFormed()
{
    QVERIFY(!profile->couplerCommands.entries.isEmpty());
    QVERIFY(!profile->analogCommands.entries.isEmpty());
    // The CoupleType values a command may carry. A command for a further type fails until its
    // value is added here.
    const QList<quint16> couple_types = {0, 1794, 2673, 2675};
    for (const CommandList *list : {&profile->couplerCommands, &profile->analogCommands}) {
        for (const CommandEntry &entry : list->entries) {
            QVERIFY(!entry.TextId.isEmpty());
            // The number is written to a 16-bit register, and 0 is not accepted as a command.
            QVERIFY2(entry.Number > 0 && entry.Number <= 0xFFFF, qPrintable(entry.TextId));
            QVERIFY2(couple_types.contains(entry.CoupleType), qPrintable(entry.TextId));
        }
    }
    // The base model's own commands are shown only for it.
    bool base_model_only = false;
    for (const CommandEntry &entry : profile->couplerCommands.entries) {
        // Each coupler command brings its own register, unlike the analog commands, which share
        // the single Address of their list.
        QVERIFY2(entry.Address != 0, qPrintable(entry.TextId));
        base_model_only = base_model_only || entry.CoupleType == 1794;
    }
    QVERIFY(base_model_only);
}

void tst_shipped_profile::temperatureModesHaveValidBounds()
{
    QVERIFY(!profile->temperatureModes.isEmpty());
    QSet<qint16> modes;
    for (const TemperatureModeEntry &entry : profile->temperatureModes) {
        QVERIFY(!entry.Description.isEmpty());
        // The comparison is strict, so a mode whose two bounds are equal is refused as well.
        QVERIFY2(entry.ValidLowerBound < entry.ValidUpperBound, qPrintable(entry.Description));
        // -1 marks "no mode line" in table files.
        QVERIFY2(entry.Mode >= 0 && !modes.contains(entry.Mode), qPrintable(entry.Description));
        // Two entries with the same mode number would be ambiguous to a lookup by mode, so each
        // number may be used once.
        modes.insert(entry.Mode);
    }
    // The resistance mode of the PT100 template covers its whole curve (18.52 to 390.48 ohm).
    bool pt100 = false;
    // Both bounds have to hold in the same entry; two entries that cover the curve only between
    // them are not enough.
    for (const TemperatureModeEntry &entry : profile->temperatureModes)
        pt100 = pt100 || (entry.Mode == 1 && entry.ValidLowerBound <= 18.52f && entry.ValidUpperBound >= 390.48f);
    QVERIFY(pt100);
}

// Works in two stages. Per-slot records are first compared within one slot, using relative
// addresses. Then each such area joins the coupler and channel regions as one absolute block, and
// these are compared with the fixed registers and with each other.
void tst_shipped_profile::registersDoNotOverlap()
{
    QList<Region> regions;
    auto add = [&](const QString &area, const QString &name, qint64 first, qint64 count) {
        // The last register allowed is 65535. When this check fails it leaves only the lambda: the
        // region is not added, the test is already marked as failed, and the remaining regions are
        // still compared.
        QVERIFY2(first >= 0 && count >= 1 && first + count <= 65536, qPrintable(area + QLatin1Char(' ') + name));
        regions.append({area + QLatin1Char(' ') + name, first, count, area});
    };

    for (const ModbusParameterAddress &record : profile->couplerParameters)
        add(QStringLiteral("coupler"), record.TextId, record.Address, record.Length);
    // The error monitor is not part of couplerParameters, so its registers are added by hand.
    // Listing the same registers there as well would be reported as an overlap.
    const monitor_address coupler_error = profile->monitorRegistry->monitors.value(QStringLiteral("CouplerErrorCode"));
    add(QStringLiteral("coupler"), coupler_error.TextId, coupler_error.Address, coupler_error.Length);
    // Several commands may share one register. The set reduces them to one region per address, as
    // otherwise the register would overlap itself in the pairwise comparison.
    QSet<quint16> command_registers;
    for (const CommandEntry &entry : profile->couplerCommands.entries)
        command_registers.insert(entry.Address);
    for (const quint16 address : command_registers)
        add(QStringLiteral("coupler"), QStringLiteral("command register"), address, 1);

    // TotalLength is used and not Length, because these records run over the points of all slots
    // without a per-slot interval.
    for (const ModbusParameterAddress &record : profile->couplerChannelParameters.parameters)
        add(QStringLiteral("channels"), record.TextId, record.Address, record.TotalLength);

    // Per-slot areas: every record stays inside its slot's interval, and all sixteen slots
    // are laid out. The analog and temperature areas are one area for two module kinds, so
    // they are checked against the rest but not against each other.
    auto addSlots = [&](const QString &area, const ModbusParameterGroup &group, bool family) {
        // With an interval of 0 or less all slots would fall on each other and the bounds below
        // would have no meaning.
        QVERIFY2(group.Interval > 0, qPrintable(area));
        QList<Region> slot;
        for (const ModbusParameterAddress &record : group.parameters)
            slot.append({record.TextId, record.Address, family ? familyExtent(record) : qMax(record.Length, 1), {}});
        // Treated as one more record of the slot, so the bounds and pair checks below cover the
        // command register too.
        if (family)
            slot.append({QStringLiteral("command register"), profile->analogCommands.Address, 1, {}});
        for (int i = 0; i < slot.size(); ++i) {
            // The end is exclusive: with an interval of 100, a record may take register 99 but not
            // 100, which is the first register of the next slot.
            QVERIFY2(slot[i].first >= 0 && slot[i].first + slot[i].count <= group.Interval,
                     qPrintable(area + QLatin1Char(' ') + regionText(slot[i])));
            for (int j = i + 1; j < slot.size(); ++j) {
                QVERIFY2(!overlaps(slot[i], slot[j]),
                         qPrintable(area + QLatin1Char(' ') + regionText(slot[i]) + QLatin1String(" / ")
                                    + regionText(slot[j])));
            }
        }
        // The sixteen slots become one region, so unused registers between records count as taken
        // too. With an offset of 2000 and an interval of 100, for example, the area runs from 2000
        // to 3599.
        add(area, QStringLiteral("slots 0-15"), group.Offset, qint64(max_slots) * group.Interval);
    };
    // Module parameters take their plain Length, without the room for four channels that
    // familyExtent gives to the analog and temperature records.
    addSlots(QStringLiteral("module area"), profile->moduleParameters, false);
    addSlots(QStringLiteral("analog area"), profile->analogParameters, true);
    addSlots(QStringLiteral("temperature area"), profile->temperatureParameters, true);

    for (const Region &region : regions) {
        // The fixed regions are compared only with those of the profile, not with each other.
        for (const Region &fixed : fixed_registers) {
            QVERIFY2(!overlaps(region, fixed), qPrintable(regionText(region) + QLatin1String(" / ") + regionText(fixed)));
        }
    }
    // Also true for an analog and a temperature area, since a slot holds one kind of module or the
    // other and both use the same registers.
    const auto shared = [](const Region &a, const Region &b) {
        const QSet<QString> family = {QStringLiteral("analog area"), QStringLiteral("temperature area")};
        return a.area == b.area || (family.contains(a.area) && family.contains(b.area));
    };
    for (int i = 0; i < regions.size(); ++i) {
        for (int j = i + 1; j < regions.size(); ++j) {
            const Region &a = regions[i];
            const Region &b = regions[j];
            // Coupler and channel regions are compared even within their own area, as they were
            // added one by one and not checked before. Each per-slot area has just one region
            // here, so the pair skipped in practice is analog with temperature, which coincide by
            // design.
            if (shared(a, b) && a.area != QLatin1String("coupler") && a.area != QLatin1String("channels"))
                continue;
            QVERIFY2(!overlaps(a, b), qPrintable(regionText(a) + QLatin1String(" / ") + regionText(b)));
        }
    }
}

// Runs the tests without creating an application object, so a test added here must not depend on
// one or on an event loop. The moc file is included below because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_APPLESS_MAIN(tst_shipped_profile)
#include "tst_shipped_profile.moc"
