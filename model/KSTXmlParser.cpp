/*
 * Walks the profile XML once, front to back, with one stream reader as the shared cursor, and
 * stores what it reads straight into the caller's collection. parse() clears the collection, opens
 * the file and runs ProfileReader::read(), which passes the children of DeviceInfo to a method
 * chosen by element name. The section methods share one rule: they are entered on a start element
 * and return on that element's end, so the caller's next advance() reaches the following sibling.
 * Broken structure leaves through fail() as ParseErrorException, while many unreadable numbers
 * just become 0.
 */
#include "model/KSTXmlParser.h"

#include "model/ModbusAddressCollection.h"
#include "model/parser_exception.h"
#include "model/remote_io_utils_parse.h"

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <boost/make_shared.hpp>

#include <limits>

namespace {

using ParseError = KSTXmlParser::ParseErrorException;

// Group records nest; a file nesting them deeper than this is refused rather than
// exhausting the stack.
constexpr int max_group_depth = 32;
// The motion mailbox carries two data words: one object is at most 4 bytes, and a group
// is read into the 64-word transfer buffer, two words per child byte.
constexpr int max_motion_object_bytes = 4;
constexpr int max_motion_group_bytes = 32;

// The whole text must be a number that fits: "12" gives 12, while "12a", empty text and an
// overflowing number give 0. A caller that must tell a failure from a real 0 has to convert the
// text itself, as readCommands does for Address.
int decimal(const QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

quint32 unsigned_decimal(const QStringView text)
{
    bool ok = false;
    const quint32 value = text.toUInt(&ok, 10);
    return ok ? value : 0;
}

// Reads base 16 whatever the text looks like, so "10" gives 16 and "1F" gives 31; text that does
// not convert gives 0.
quint32 hexadecimal(const QStringView text)
{
    bool ok = false;
    const quint32 value = text.toUInt(&ok, 16);
    return ok ? value : 0;
}

// Only the word "true", in any letter case, counts. "1", "yes" and empty text are false, so
// Enable="1" disables an entry.
bool truth(const QStringView text)
{
    return text.toString().toLower() == QLatin1String("true");
}

// One forward pass over the element events of the profile.
class ProfileReader
{
    // The messages are translated in the context of KSTXmlParser. The tr() declared here is
    // public, which lets wrong_assign_text() and KSTXmlParser::parse() use it from outside the
    // class.
    Q_DECLARE_TR_FUNCTIONS(KSTXmlParser)

public:
    // The device and the collection are referred to, not owned, so both must outlive the reader.
    ProfileReader(QIODevice *device, ModbusAddressCollection &collection)
        : xml(device), profile(collection)
    {
    }

    void read();

private:
    // Moves to the next start element; stops instead at an end element, at the end of
    // the input or at an XML error.
    void advance();
    bool atStart(const char *name) const { return xml.isStartElement() && xml.name() == QLatin1String(name); }
    // Takes a QString because the name is often one saved from a start element read earlier.
    bool atEnd(const QString &name) const { return xml.isEndElement() && xml.name() == name; }

    [[noreturn]] void fail(const QString &what) const;
    [[noreturn]] void failUnexpected(const QString &expected) const;
    QString here() const;
    QString currentElement() const;
    // The reader stands after a list's last entry: it must be the end of `section`.
    void expectEnd(const QString &section);
    // An element without content: the next element event must be its end.
    void expectEmpty(const QString &name);

    void readSection();
    void readModuleSection(const QString &section);
    void readGroup(ModbusParameterGroup &group, bool motion);
    void readParameterList(ModbusParameterAddressVector &list, const QString &parent, int depth,
                           bool motion = false);
    void checkMotionRecord(const ModbusParameterAddress &record, qint64 line) const;
    void checkDefault(const ModbusParameterAddress &record, qint64 line) const;
    void readMonitors();
    void readCommands(CommandList &commands);
    void readTemperatureModes();
    void readCodeLists(const QString &item_name);
    void readMenus();

    QXmlStreamReader xml;
    ModbusAddressCollection &profile;
};

void ProfileReader::advance()
{
    // Text and comments between elements are passed over. After an XML error atEnd() is true as
    // well, so the loop stops with the reader on neither a start nor an end element; the caller's
    // next check then fails and fail() reports the XML error.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() || xml.isEndElement())
            return;
    }
}

QString ProfileReader::here() const
{
    return tr("at line %1").arg(xml.lineNumber());
}

QString ProfileReader::currentElement() const
{
    if (xml.isStartElement())
        return QStringLiteral("<%1>").arg(xml.name());
    if (xml.isEndElement())
        return QStringLiteral("</%1>").arg(xml.name());
    return tr("the end of the file");
}

// A file that simply stops too early is left out of the XML branch: for it the grammar's own
// message says more, such as which closing tag was expected before the end of the file.
void ProfileReader::fail(const QString &what) const
{
    // A broken XML document is the deeper cause of whatever the grammar then misses.
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        throw ParseError(tr("XML error at line %1, column %2: %3")
                             .arg(xml.lineNumber()).arg(xml.columnNumber()).arg(xml.errorString()));
    }
    throw ParseError(what);
}

void ProfileReader::failUnexpected(const QString &expected) const
{
    fail(tr("Expected %1 but found %2 %3.").arg(expected, currentElement(), here()));
}

// Only checks, without moving on. The reader stays on the end element, and the loop one level up
// takes the next step.
void ProfileReader::expectEnd(const QString &section)
{
    if (!atEnd(section))
        failUnexpected(QStringLiteral("</%1>").arg(section));
}

void ProfileReader::expectEmpty(const QString &name)
{
    // Kept before moving, because the message names the line of the element itself as well as the
    // place where the unwanted content was found.
    const qint64 line = xml.lineNumber();
    advance();
    if (!atEnd(name)) {
        if (xml.isStartElement())
            fail(tr("<%1> at line %2 must not contain elements, found %3 %4.")
                     .arg(name).arg(line).arg(currentElement(), here()));
        failUnexpected(QStringLiteral("</%1>").arg(name));
    }
}

// DeviceInfo must be the first child of CouplerProfile. Reading ends at its closing tag, and
// nothing after that tag is looked at.
void ProfileReader::read()
{
    advance();
    if (!atStart("CouplerProfile"))
        failUnexpected(QStringLiteral("<CouplerProfile>"));
    advance();
    if (!atStart("DeviceInfo"))
        failUnexpected(QStringLiteral("<DeviceInfo> as the first element of <CouplerProfile>"));
    for (;;) {
        advance();
        // A DeviceInfo inside DeviceInfo also ends the loop, and the check below then refuses it
        // because it is a start and not an end.
        if (!xml.isStartElement() || xml.name() == QLatin1String("DeviceInfo"))
            break;
        readSection();
    }
    if (!atEnd(QStringLiteral("DeviceInfo")))
        failUnexpected(QStringLiteral("</DeviceInfo>"));
}

// Handles one child of DeviceInfo; returns standing on its end.
void ProfileReader::readSection()
{
    // A copy is needed: xml.name() is a view into the reader's own storage and does not stay valid
    // once the reader moves on, while this name is still compared at the end of the section.
    const QString name = xml.name().toString();
    if (name == QLatin1String("Monitoring"))
        readMonitors();
    else if (name == QLatin1String("Parameter"))
        readParameterList(profile.couplerParameters, name, 0);
    else if (name == QLatin1String("ModuleParameter"))
        readGroup(profile.moduleParameters, false);
    else if (name == QLatin1String("DigitalModule") || name == QLatin1String("AnalogModule")
             || name == QLatin1String("TemperatureModule") || name == QLatin1String("MotionModule"))
        readModuleSection(name);
    else if (name == QLatin1String("Command"))
        readCommands(profile.couplerCommands);
    else if (name == QLatin1String("TemperatureMode"))
        readTemperatureModes();
    else if (name == QLatin1String("ValueList"))
        readCodeLists(QStringLiteral("ValueItem"));
    else if (name == QLatin1String("UnionList"))
        readCodeLists(QStringLiteral("UnionItem"));
    else if (name == QLatin1String("MenuList"))
        readMenus();
    else
        xml.skipCurrentElement();  // General and anything this reader does not know
}

void ProfileReader::readModuleSection(const QString &section)
{
    // What a child means depends on the section around it: Parameter goes to the analog,
    // temperature or motion group, and in DigitalModule it is skipped. CouplerParameter of the
    // digital, analog and temperature sections goes to one shared group, so those records line up
    // in file order.
    for (;;) {
        advance();
        if (!xml.isStartElement())
            break;
        const QStringView child = xml.name();
        if (child == QLatin1String("CouplerParameter") && section != QLatin1String("MotionModule"))
            readGroup(profile.couplerChannelParameters, false);
        else if (child == QLatin1String("Parameter") && section == QLatin1String("AnalogModule"))
            readGroup(profile.analogParameters, false);
        else if (child == QLatin1String("Parameter") && section == QLatin1String("TemperatureModule"))
            readGroup(profile.temperatureParameters, false);
        else if (child == QLatin1String("Parameter") && section == QLatin1String("MotionModule"))
            readGroup(profile.motionParameters, true);
        else if (child == QLatin1String("Command") && section == QLatin1String("AnalogModule"))
            readCommands(profile.analogCommands);
        else
            xml.skipCurrentElement();  // an unknown child is skipped with its content
    }
    expectEnd(section);
}

void ProfileReader::readGroup(ModbusParameterGroup &group, bool motion)
{
    // Attributes belong to the current start element, so they are taken before readParameterList
    // moves the reader. An absent Offset or Interval leaves the group's value as it was; one that
    // is present but unreadable sets it to 0. When several elements feed one group, the last value
    // given holds.
    const QXmlStreamAttributes attributes = xml.attributes();
    if (attributes.hasAttribute(QLatin1String("Offset")))
        group.Offset = decimal(attributes.value(QLatin1String("Offset")));
    if (attributes.hasAttribute(QLatin1String("Interval")))
        group.Interval = decimal(attributes.value(QLatin1String("Interval")));
    readParameterList(group.parameters, xml.name().toString(), 0, motion);
}

// Motion records travel through the object mailbox: Length is the object size in bytes.
void ProfileReader::checkMotionRecord(const ModbusParameterAddress &record, qint64 line) const
{
    // A group is judged by the sum of its direct members, a single object by its own Length. Eight
    // members of 4 bytes reach 32 and pass; a ninth makes 36 and is refused.
    if (record.isMotionGroup()) {
        int bytes = 0;
        if (record.Children) {
            for (const ModbusParameterAddress &child : *record.Children)
                bytes += child.motionObjectSize();
        }
        if (bytes > max_motion_group_bytes)
            fail(tr("Motion group \"%1\" at line %2 holds %3 bytes; a motion group holds at most %4 bytes.")
                     .arg(record.TextId).arg(line).arg(bytes).arg(max_motion_group_bytes));
    } else if (record.Length > max_motion_object_bytes) {
        fail(tr("Motion object \"%1\" at line %2 is %3 bytes long; a motion object holds at most %4 bytes.")
                 .arg(record.TextId).arg(line).arg(record.Length).arg(max_motion_object_bytes));
    }
}

// New project values take their words from the default; one that does not convert would
// fail later, far from the profile, so it is refused here.
void ProfileReader::checkDefault(const ModbusParameterAddress &record, qint64 line) const
{
    // The words themselves are thrown away; the call is made only to see whether the conversion
    // throws.
    try {
        (void)record.defaultWords();
    } catch (const remote_io_utils::parser_exception &error) {
        // A group's own DefaultValue is not what failed, so the text speaks of a member instead of
        // quoting it. Members pass through this check themselves before their group does.
        const QString value = record.isMotionGroup() ? tr("a member default") : QStringLiteral("\"%1\"").arg(record.DefaultValue);
        fail(tr("%1: DefaultValue %2 of <Ref> \"%3\" at line %4.").arg(error.message, value, record.TextId).arg(line));
    }
}

// Entered on the start of `parent` and left on its end. A group calls this method again for its
// members with "Ref" as the parent, since the group element is itself a Ref. Records are added
// behind those the list already holds.
void ProfileReader::readParameterList(ModbusParameterAddressVector &list, const QString &parent, int depth,
                                      bool motion)
{
    advance();
    while (atStart("Ref")) {
        // Saved now because the checks further down run after the reader has moved to the
        // element's end, which for a group may be many lines later.
        const qint64 line = xml.lineNumber();
        ModbusParameterAddress record;
        bool enabled = true;
        // Attributes may come in any order. Enable is not stored in the record and only decides
        // whether it is kept; names this loop does not know are saved as text in
        // record.Attributes.
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            const QStringView name = attribute.name();
            const QStringView value = attribute.value();
            if (name == QLatin1String("TextId"))
                record.TextId = value.toString();
            else if (name == QLatin1String("DisplayName"))
                record.DisplayName = value.toString();
            else if (name == QLatin1String("Address"))
                record.Address = decimal(value);
            else if (name == QLatin1String("Length"))
                record.Length = decimal(value);
            else if (name == QLatin1String("TotalLength"))
                record.TotalLength = decimal(value);
            else if (name == QLatin1String("Access"))
                record.setAccess(value.toString());
            else if (name == QLatin1String("Display"))
                record.setDisplay(value.toString());
            else if (name == QLatin1String("IO"))
                record.setIO(value.toString());
            else if (name == QLatin1String("Unit"))
                record.Unit = value.toString();
            else if (name == QLatin1String("Reverse"))
                record.Reverse = truth(value);
            else if (name == QLatin1String("Enable"))
                enabled = truth(value);
            else if (name == QLatin1String("DefaultValue"))
                record.DefaultValue = value.toString();
            else if (name == QLatin1String("TrueText"))
                record.TrueText = value.toString();
            else if (name == QLatin1String("FalseText"))
                record.FalseText = value.toString();
            else if (name == QLatin1String("CodesysDisType"))
                record.CodesysDisType = decimal(value);
            else if (name == QLatin1String("Index"))
                record.Index = hexadecimal(value);
            else if (name == QLatin1String("SubIndex"))
                record.SubIndex = unsigned_decimal(value);
            else if (name == QLatin1String("CoupleType"))
                record.CoupleType = quint16(hexadecimal(value));
            else
                record.Attributes.insert(name.toString(), value.toString());
        }

        // Asked only after the attribute loop, when the record has all its values.
        const bool group = record.isGroup() || record.isMotionGroup();
        if (group && !enabled) {
            // Drops the group with all its members unread. The skip ends on the closing tag of
            // this Ref, just where the other branch ends, so the shared advance() below suits
            // both.
            xml.skipCurrentElement();
        } else {
            // A disabled record is dropped unread, whatever its size.
            if (enabled && record.Length > ModbusParameterAddress::MaxRowWords)
                fail(tr("<Ref> \"%1\" at line %2 is %3 words long; a register block holds at most %4 words.")
                         .arg(record.TextId).arg(line).arg(record.Length).arg(ModbusParameterAddress::MaxRowWords));
            if (group) {
                // The outermost list has depth 0, so groups at depths 0 to 31 are accepted, which
                // makes 32 levels. A group among the members of the deepest one would be at depth
                // 32 and is refused before the next recursion.
                if (depth >= max_group_depth)
                    fail(tr("<Ref> \"%1\" at line %2 nests groups deeper than %3 levels.")
                             .arg(record.TextId).arg(line).arg(max_group_depth));
                record.Children = boost::make_shared<ModbusParameterAddressVector>();
                // The motion flag is not passed down: members are read as ordinary records, and
                // their sizes count when the enclosing motion group is checked as a whole.
                readParameterList(*record.Children, QStringLiteral("Ref"), depth + 1);
            } else {
                // Runs for a disabled record too, so its element must still be empty although the
                // record is dropped.
                expectEmpty(QStringLiteral("Ref"));
            }
            if (enabled) {
                if (motion)
                    checkMotionRecord(record, line);
                // Both checks come before the append, and for a group after its members are read,
                // because they need the complete record and a refused one must not enter the list.
                checkDefault(record, line);
                list.append(record);
            }
        }
        // Steps from the end of this Ref to the next Ref or to the end of the parent; anything
        // else ends the loop and is refused below.
        advance();
    }
    expectEnd(parent);
}

void ProfileReader::readMonitors()
{
    advance();
    while (atStart("Ref")) {
        monitor_address monitor;
        bool enabled = true;
        // Attributes not named here are ignored, unlike in readParameterList. Any MoniType other
        // than exactly "Value" means bit coded, and without the attribute the monitor keeps its
        // initial kind.
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            const QStringView name = attribute.name();
            const QStringView value = attribute.value();
            if (name == QLatin1String("TextId"))
                monitor.TextId = value.toString();
            else if (name == QLatin1String("Address"))
                monitor.Address = decimal(value);
            else if (name == QLatin1String("Length"))
                monitor.Length = decimal(value);
            else if (name == QLatin1String("ErrorCodeTable"))
                monitor.ErrorCodeTable = value.toString();
            else if (name == QLatin1String("MoniType"))
                monitor.CodeKind = value == QLatin1String("Value") ? monitor_address::ValueCoded
                                                                   : monitor_address::BitCoded;
            else if (name == QLatin1String("Target"))
                monitor.setTarget(value.toString());
            else if (name == QLatin1String("Enable"))
                enabled = truth(value);
        }
        if (enabled)
            profile.monitorRegistry->monitors.insert(monitor.TextId, monitor);
        expectEmpty(QStringLiteral("Ref"));
        advance();
    }
    expectEnd(QStringLiteral("Monitoring"));
}

void ProfileReader::readCommands(CommandList &commands)
{
    // The list element may carry an Address of its own, separate from those of its entries. It is
    // read before advance(), while the reader still stands on that element.
    const QXmlStreamAttributes list_attributes = xml.attributes();
    if (list_attributes.hasAttribute(QLatin1String("Address")))
        commands.Address = decimal(list_attributes.value(QLatin1String("Address")));
    advance();
    while (atStart("Ref")) {
        CommandEntry entry;
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            const QStringView name = attribute.name();
            const QStringView value = attribute.value();
            if (name == QLatin1String("TextId")) {
                entry.TextId = value.toString();
            } else if (name == QLatin1String("Address")) {
                // Kept whole, so a register outside 0-65535 is refused instead of wrapped.
                bool ok = false;
                const int address = value.toInt(&ok, 10);
                // An unreadable address becomes -1, not 0, because 0 lies inside the register
                // range and would pass for a real one.
                entry.Address = ok ? address : -1;
            } else if (name == QLatin1String("CoupleType")) {
                entry.CoupleType = quint16(hexadecimal(value));
            } else if (name == QLatin1String("Number")) {
                // Stricter than the other numbers of an entry: a Number that does not parse ends
                // the whole read with an error instead of falling back to a default.
                try {
                    entry.Number = remote_io_utils::parse_int(value.toString());
                } catch (const remote_io_utils::parser_exception &error) {
                    fail(tr("%1: Number \"%2\" of command \"%3\" %4.")
                             .arg(error.message, value.toString(), entry.TextId, here()));
                }
            }
        }
        commands.entries.append(entry);
        expectEmpty(QStringLiteral("Ref"));
        advance();
    }
    expectEnd(QStringLiteral("Command"));
}

void ProfileReader::readTemperatureModes()
{
    advance();
    while (atStart("Ref")) {
        TemperatureModeEntry entry;
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            const QStringView name = attribute.name();
            const QStringView value = attribute.value();
            // Set afresh for each attribute, so a bad lower bound has no effect on how the upper
            // bound is judged.
            bool ok = false;
            if (name == QLatin1String("Mode")) {
                entry.Mode = qint16(decimal(value));
            } else if (name == QLatin1String("Description")) {
                entry.Description = value.toString();
            } else if (name == QLatin1String("ValidLowerBound")) {
                // The flag decides and not the result, since toFloat can return infinity for a
                // number that is too large; such a bound becomes 0 like any other unreadable one.
                entry.ValidLowerBound = value.toFloat(&ok);
                if (!ok)
                    entry.ValidLowerBound = 0;
            } else if (name == QLatin1String("ValidUpperBound")) {
                entry.ValidUpperBound = value.toFloat(&ok);
                if (!ok)
                    entry.ValidUpperBound = 0;
            }
        }
        profile.temperatureModes.append(entry);
        expectEmpty(QStringLiteral("Ref"));
        advance();
    }
    expectEnd(QStringLiteral("TemperatureMode"));
}

QString wrong_assign_text(qint64 line)
{
    return QStringLiteral("<Assign> ") + ProfileReader::tr("tag has wrong attribute") + QLatin1Char(' ')
        + ProfileReader::tr("at line %1").arg(line);
}

// Serves ValueList and UnionList, which differ only in the name of their items. Both store into
// the same codeLists under the item's ID.
void ProfileReader::readCodeLists(const QString &item_name)
{
    const QString list_name = xml.name().toString();
    for (;;) {
        advance();
        // Inside the list only items are accepted. Anything else must be the list's end, so an
        // unknown element is an error here, whereas readSection skips one.
        if (!(xml.isStartElement() && xml.name() == item_name)) {
            expectEnd(list_name);
            return;
        }
        const QXmlStreamAttributes item_attributes = xml.attributes();
        // The empty case is tested first because first() may not be called on an empty list. ID
        // counts only in first place; an item with another attribute before it is refused.
        if (item_attributes.isEmpty() || item_attributes.first().name() != QLatin1String("ID"))
            fail(tr("<%1> %2 must have ID as its first attribute.").arg(item_name, here()));
        const QString id = item_attributes.first().value().toString();

        monitor_address_coll::CodeList codes;
        advance();
        while (atStart("Assign")) {
            // Needed because 0 is a valid code, so the number alone cannot show that the attribute
            // was absent.
            bool has_value = false;
            qint32 value = 0;
            QString description;
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                // Value and Bit are two names for the same key; if an entry has both, the later
                // one in the tag holds.
                if (attribute.name() == QLatin1String("Value") || attribute.name() == QLatin1String("Bit")) {
                    value = decimal(attribute.value());
                    has_value = true;
                } else if (attribute.name() == QLatin1String("Description")) {
                    description = attribute.value().toString();
                }
            }
            // The smallest integer stands for "no value" in stored profiles.
            if (!has_value || value == std::numeric_limits<qint32>::min() || description.isEmpty())
                fail(wrong_assign_text(xml.lineNumber()));
            codes.insert(value, description);
            expectEmpty(QStringLiteral("Assign"));
            advance();
        }
        // An item without Assign entries is stored as well, with an empty list under its ID.
        profile.monitorRegistry->codeLists.insert(id, codes);
        expectEnd(item_name);
    }
}

// Follows the same grammar as readCodeLists, with an ID first and then Assign entries, but an
// entry can be disabled and keeps its further attributes. Only Value is accepted as the key, not
// Bit.
void ProfileReader::readMenus()
{
    for (;;) {
        advance();
        if (!atStart("MenuItem")) {
            expectEnd(QStringLiteral("MenuList"));
            return;
        }
        const QXmlStreamAttributes item_attributes = xml.attributes();
        if (item_attributes.isEmpty() || item_attributes.first().name() != QLatin1String("ID"))
            fail(tr("<%1> %2 must have ID as its first attribute.").arg(QStringLiteral("MenuItem"), here()));
        const QString id = item_attributes.first().value().toString();

        ModbusAddressCollection::Menu menu;
        advance();
        while (atStart("Assign")) {
            bool has_value = false;
            bool enabled = true;
            qint32 value = 0;
            MenuAssign assign;
            for (const QXmlStreamAttribute &attribute : xml.attributes()) {
                const QStringView name = attribute.name();
                if (name == QLatin1String("Value")) {
                    value = decimal(attribute.value());
                    has_value = true;
                } else if (name == QLatin1String("Description")) {
                    assign.Description = attribute.value().toString();
                } else if (name == QLatin1String("Enable")) {
                    enabled = truth(attribute.value());
                } else {
                    // Names not handled above, Bit among them, are kept as text with the entry.
                    assign.attributes.insert(name.toString(), attribute.value().toString());
                }
            }
            if (!has_value || value == std::numeric_limits<qint32>::min() || assign.Description.isEmpty())
                fail(wrong_assign_text(xml.lineNumber()));
            // Comes after the check above, so even a disabled entry needs a value and a
            // description, or the read fails.
            if (enabled)
                menu.insert(value, assign);
            expectEmpty(QStringLiteral("Assign"));
            advance();
        }
        profile.menus.insert(id, menu);
        expectEnd(QStringLiteral("MenuItem"));
    }
}

} // namespace

// Only keeps the path; the file is not touched until parse().
KSTXmlParser::KSTXmlParser(const QString &path) : file_path(path)
{
}

// The collection pointer must not be null. Clearing comes before the file checks, so when the file
// is missing or cannot be opened the caller is left with a cleared collection and not the former
// profile.
void KSTXmlParser::parse(const boost::shared_ptr<ModbusAddressCollection> &collection)
{
    // A new read replaces the profile: a second main window must not append it again.
    collection->clear();
    QFile file(file_path);
    // Tested apart from open() so that a missing file gets its own message; other failures carry
    // the system's error text.
    if (!file.exists())
        throw ParseErrorException(ProfileReader::tr("The file %1 is missing.").arg(file_path));
    if (!file.open(QIODevice::ReadOnly))
        throw ParseErrorException(
            ProfileReader::tr("The file %1 cannot be read: %2").arg(file_path, file.errorString()));
    // The temporary reader ends with this statement, before the file it reads from. The file
    // closes when it goes out of scope, also when read() throws.
    ProfileReader(&file, *collection).read();
}
