/*
 * Turns EDS text into sections of entries and reports broken rules as lines of text, so that a
 * test can compare the result with an empty list. check() drives the work: parse() cuts the bytes
 * into sections and entries, with splitFields() for the values, and check() then follows the
 * references between sections. It returns after the structural stage if that found anything, since
 * the later stage relies on the required sections being present. Parameters come first there,
 * because groups, assemblies and the connection are tested against the sizes collected from them.
 * paramNumbers() shares the parser but drops its problems.
 */
#pragma once

// A strict reader of EDS text for the tests: it parses the sections and entries and lists
// every rule the file breaks (line ends, bytes, sections, references, sizes, counts, limits).

#include <QByteArray>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace eds_structure {

struct Entry
{
    // The trimmed text before the first '=' of the statement; a later '=' stays in the fields.
    QString keyword;
    QStringList fields; // trimmed; quoted strings keep their quotes, adjacent ones joined
};

struct Section
{
    QString name;
    // Keeps file order and duplicates; check() needs the duplicates to report a keyword that
    // occurs twice.
    QList<Entry> entries;
};

// Splits "a, "b" "c", d" at commas outside quotes; adjacent quoted strings are one field.
inline QStringList splitFields(const QString &value, QString *problem)
{
    QStringList fields;
    QString current;
    bool inQuote = false;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('"')) {
            inQuote = !inQuote;
            current += c;
        } else if (c == QLatin1Char(',') && !inQuote) {
            fields << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The only place that writes to problem, so the caller passes an empty string and tests
    // afterwards whether it is still empty.
    if (inQuote)
        *problem = QStringLiteral("unclosed quote in: ") + value;
    // The text after the last comma is a field even when it is empty: 'a,,b,' gives four fields
    // and an empty value gives one.
    fields << current;
    for (QString &field : fields) {
        field = field.trimmed();
        // "abc"   "def" -> "abcdef"
        static const QRegularExpression join(QStringLiteral("\"\\s+\""));
        // The pattern needs whitespace between the two quotes. Strings on separate lines have it,
        // because parse() turns each line break into a space.
        if (field.startsWith(QLatin1Char('"')))
            field.replace(join, QString());
    }
    return fields;
}

// Strips one outer pair of quotes. The size test leaves a lone quote alone, since that both starts
// and ends with a quote.
inline QString unquote(const QString &field)
{
    if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
        return field.mid(1, field.size() - 2);
    return field;
}

// Parses the sections; problems go to `problems`.
inline QList<Section> parse(const QByteArray &bytes, QStringList &problems)
{
    // The first bad byte ends this scan, so a file written with the wrong line ends gives one
    // problem instead of one per line.
    for (int i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes.at(i));
        if (c >= 0x80) {
            problems << QStringLiteral("non-ASCII byte at %1").arg(i);
            break;
        }
        // The test for i == 0 comes first because at(i - 1) would be out of range there; the CR
        // test below guards the last byte in the same way.
        if (c == '\n' && (i == 0 || bytes.at(i - 1) != '\r')) {
            problems << QStringLiteral("bare LF at %1").arg(i);
            break;
        }
        if (c == '\r' && (i + 1 == bytes.size() || bytes.at(i + 1) != '\n')) {
            problems << QStringLiteral("bare CR at %1").arg(i);
            break;
        }
    }
    if (!bytes.endsWith("\r\n"))
        problems << QStringLiteral("the last line has no CR LF");

    QList<Section> sections;
    // Latin-1 maps every byte to one character, so parsing goes on even after a non-ASCII byte was
    // reported.
    const QString text = QString::fromLatin1(bytes);
    QString pending;
    bool inQuote = false;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        const QString trimmed = line.trimmed();
        // A '[' opens a section only between statements. Inside a quoted string or an unfinished
        // entry it is ordinary text.
        if (!inQuote && pending.trimmed().isEmpty() && trimmed.startsWith(QLatin1Char('['))) {
            if (!trimmed.endsWith(QLatin1Char(']')))
                problems << QStringLiteral("bad section line: ") + line;
            sections.append(Section{trimmed.mid(1, trimmed.size() - 2), {}});
            pending.clear();
            continue;
        }
        // inQuote and pending live outside the line loop, so an entry may span lines; a ';' inside
        // quotes does not end it.
        for (const QChar c : line) {
            if (c == QLatin1Char('"'))
                inQuote = !inQuote;
            if (c == QLatin1Char(';') && !inQuote) {
                const int eq = pending.indexOf(QLatin1Char('='));
                // This test must come before sections.last(), which needs a non-empty list.
                if (sections.isEmpty() || eq < 0) {
                    problems << QStringLiteral("entry outside a section or without '=': ") + pending;
                } else {
                    QString problem;
                    // For 'Group1 = "In", 2, 6, 7' the keyword is Group1 and the value splits into
                    // four fields.
                    Entry entry{pending.left(eq).trimmed(), splitFields(pending.mid(eq + 1), &problem)};
                    if (!problem.isEmpty())
                        problems << problem;
                    sections.last().entries.append(entry);
                }
                pending.clear();
            } else {
                pending += c;
            }
        }
        // Stands in for the removed line break, so words on two lines do not run together and
        // adjacent strings can be joined.
        pending += QLatin1Char(' ');
    }
    // Catches a last entry without ';' and a quote that is never closed, which swallows everything
    // after it, section lines included.
    if (!pending.trimmed().isEmpty())
        problems << QStringLiteral("text after the last entry: ") + pending.trimmed();
    return sections;
}

struct TypeInfo
{
    // In bytes; the range below is inclusive and 64 bits wide because 4294967295 does not fit a
    // 32-bit signed integer.
    int size;
    qint64 min;
    qint64 max;
};

// The code is compared as text, so its spelling counts: "0xC7" is found, "0xc7" is not.
inline std::optional<TypeInfo> typeInfo(const QString &code)
{
    static const QMap<QString, TypeInfo> types{
        {"0xC2", {1, -128, 127}},       {"0xC3", {2, -32768, 32767}}, {"0xC4", {4, -2147483648LL, 2147483647LL}},
        {"0xC6", {1, 0, 255}},          {"0xC7", {2, 0, 65535}},      {"0xC8", {4, 0, 4294967295LL}},
        {"0xD1", {1, 0, 255}},          {"0xD2", {2, 0, 65535}}};
    if (!types.contains(code))
        return std::nullopt;
    return types.value(code);
}

// Every rule the file breaks; empty for a sound file.
inline QStringList check(const QByteArray &bytes)
{
    QStringList problems;
    const QList<Section> sections = parse(bytes, problems);
    // The pointers refer to elements of sections, which is const and outlives the map, so they
    // stay valid.
    QMap<QString, const Section *> byName;
    for (const Section &section : sections) {
        if (byName.contains(section.name))
            problems << QStringLiteral("section twice: ") + section.name;
        byName.insert(section.name, &section);
        if (section.entries.isEmpty())
            problems << QStringLiteral("empty section: ") + section.name;
    }
    for (const char *name : {"File", "Device", "Device Classification", "Params", "Assembly", "Connection Manager",
                             "Capacity"}) {
        if (!byName.contains(QLatin1String(name)))
            problems << QStringLiteral("missing section: ") + QLatin1String(name);
    }
    // From here on the required sections are dereferenced without a test; value() would give a
    // null pointer for a missing one.
    if (!problems.isEmpty())
        return problems;

    // Indexes a section by keyword and reports repeats, of which the last one is kept. The map
    // sorts by text, so loops over it see Enum entries before Param entries and Param10 before
    // Param2.
    const auto keywords = [&problems](const Section &section) {
        QMap<QString, Entry> map;
        for (const Entry &entry : section.entries) {
            if (map.contains(entry.keyword))
                problems << QStringLiteral("%1 twice in [%2]").arg(entry.keyword, section.name);
            map.insert(entry.keyword, entry);
        }
        return map;
    };
    const QMap<QString, Entry> device = keywords(*byName.value("Device"));
    for (const char *key : {"VendCode", "VendName", "ProdType", "ProdTypeStr", "ProdCode", "MajRev", "MinRev",
                            "ProdName", "Catalog"}) {
        if (!device.contains(QLatin1String(key)))
            problems << QStringLiteral("[Device] lacks ") + QLatin1String(key);
    }
    if (device.contains("IconContents")) {
        // The join restores the whole value, so a stray comma outside the quotes reaches the
        // decoder and makes it fail. An empty result counts as a failure, which also rejects an
        // empty icon.
        const QByteArray icon = unquote(device.value("IconContents").fields.join(',')).toLatin1();
        if (QByteArray::fromBase64(icon, QByteArray::AbortOnBase64DecodingErrors).isEmpty())
            problems << QStringLiteral("IconContents is not base64");
    }

    // Params and their enums.
    const QMap<QString, Entry> params = keywords(*byName.value("Params"));
    // Size in bytes per usable parameter. One with a wrong field count or an unknown type is not
    // entered, so references to it are reported as well.
    QMap<QString, int> paramSizes;
    for (const Entry &entry : params) {
        if (entry.keyword.startsWith(QLatin1String("Enum"))) {
            const QString param = QStringLiteral("Param") + entry.keyword.mid(4);
            if (!params.contains(param))
                problems << entry.keyword + QStringLiteral(" has no ") + param;
            // Enum fields come in pairs of value and text.
            if (entry.fields.size() % 2 != 0)
                problems << entry.keyword + QStringLiteral(" has an odd field count");
            continue;
        }
        if (!entry.keyword.startsWith(QLatin1String("Param"))) {
            problems << QStringLiteral("unknown keyword in [Params]: ") + entry.keyword;
            continue;
        }
        const QStringList &f = entry.fields;
        // Guards the fixed indexes used below as well as the format.
        if (f.size() != 21) {
            problems << QStringLiteral("%1 has %2 fields").arg(entry.keyword).arg(f.size());
            continue;
        }
        const std::optional<TypeInfo> type = typeInfo(f.at(4));
        if (!type) {
            problems << entry.keyword + QStringLiteral(" has the type ") + f.at(4);
            continue;
        }
        // Example: type 0xC7 has the size 2, so field 5 must read 2.
        if (f.at(5).toInt() != type->size)
            problems << entry.keyword + QStringLiteral(" size does not fit its type");
        paramSizes.insert(entry.keyword, type->size);
        // The link path may be left out, but if field 1 is set it must be 6 and the path must be
        // six quoted bytes in lower-case hex.
        if (!f.at(1).isEmpty() && (f.at(1) != "6" || !QRegularExpression("^\"20 [0-9a-f]{2} 24 [0-9a-f]{2} 30 [0-9a-f]{2}\"$").match(f.at(2)).hasMatch()))
            problems << entry.keyword + QStringLiteral(" has a bad link path ") + f.at(2);
        // These texts may be empty but must then be written as "".
        for (int i : {6, 7, 8}) {
            if (!f.at(i).startsWith('"') || !f.at(i).endsWith('"'))
                problems << entry.keyword + QStringLiteral(" field %1 is not quoted").arg(i);
        }
        bool ok = true;
        // Reads decimal only and clears ok for an empty field, so a default is required, whereas
        // the two limits below may be left out.
        const qint64 defaultValue = f.at(11).toLongLong(&ok);
        if (!ok || defaultValue < type->min || defaultValue > type->max)
            problems << entry.keyword + QStringLiteral(" default %1 outside its type").arg(f.at(11));
        for (int i : {9, 10}) {
            if (f.at(i).isEmpty())
                continue;
            const qint64 limit = f.at(i).toLongLong(&ok);
            if (!ok || limit < type->min || limit > type->max)
                problems << entry.keyword + QStringLiteral(" limit %1 outside its type").arg(f.at(i));
        }
        if (!f.at(9).isEmpty() && defaultValue < f.at(9).toLongLong())
            problems << entry.keyword + QStringLiteral(" default below its minimum");
        if (!f.at(10).isEmpty() && defaultValue > f.at(10).toLongLong())
            problems << entry.keyword + QStringLiteral(" default above its maximum");
        const QString enumKey = QStringLiteral("Enum") + entry.keyword.mid(5);
        if (params.contains(enumKey)) {
            const QStringList &values = params.value(enumKey).fields;
            // The bound i + 1 skips the unpaired last field of an odd list. Example: with the
            // limits 0 and 3, the pair 4, "text" is reported.
            for (int i = 0; i + 1 < values.size(); i += 2) {
                const qint64 value = values.at(i).toLongLong(&ok);
                if (!ok || (!f.at(9).isEmpty() && value < f.at(9).toLongLong())
                    || (!f.at(10).isEmpty() && value > f.at(10).toLongLong()))
                    problems << enumKey + QStringLiteral(" value %1 outside the limits").arg(values.at(i));
            }
        }
    }
    for (const char *key : {"Param1", "Param2", "Param3", "Param4", "Param5"}) {
        if (!paramSizes.contains(QLatin1String(key)))
            problems << QStringLiteral("missing ") + QLatin1String(key);
    }

    // Groups is optional, unlike the sections required above.
    if (byName.contains("Groups")) {
        for (const Entry &entry : byName.value("Groups")->entries) {
            const QStringList &f = entry.fields;
            // Field 1 counts the members that follow it: '"In", 2, 6, 7' has four fields and 4 - 2
            // = 2. Members are bare numbers, so 6 means Param6.
            if (f.size() < 2 || f.at(1).toInt() != f.size() - 2) {
                problems << entry.keyword + QStringLiteral(" count does not match its members");
                continue;
            }
            for (int i = 2; i < f.size(); ++i) {
                if (!paramSizes.contains(QStringLiteral("Param") + f.at(i)))
                    problems << entry.keyword + QStringLiteral(" names no Param") + f.at(i);
            }
        }
    }

    QSet<QString> assemblies;
    for (const Entry &entry : byName.value("Assembly")->entries) {
        if (!entry.keyword.startsWith(QLatin1String("Assem")))
            continue;
        // Entered before the field checks, so a malformed assembly is not also reported as missing
        // by Connection1.
        assemblies.insert(entry.keyword);
        const QStringList &f = entry.fields;
        // Six leading fields, then pairs of a width in bits and a parameter name.
        if (f.size() < 6 || (f.size() - 6) % 2 != 0) {
            problems << entry.keyword + QStringLiteral(" has a bad field count");
            continue;
        }
        int bits = 0;
        for (int i = 6; i + 1 < f.size(); i += 2) {
            bits += f.at(i).toInt();
            if (!paramSizes.contains(f.at(i + 1)))
                problems << entry.keyword + QStringLiteral(" names no ") + f.at(i + 1);
            else if (paramSizes.value(f.at(i + 1)) * 8 != f.at(i).toInt())
                problems << entry.keyword + QStringLiteral(" member width does not fit ") + f.at(i + 1);
        }
        // Field 2 is in bytes. Members of 16 and 8 bits add up to 24, which fits a size of 3; an
        // assembly without members must have the size 0.
        if (bits != f.at(2).toInt() * 8)
            problems << QStringLiteral("%1 size %2 but its members hold %3 bits").arg(entry.keyword, f.at(2)).arg(bits);
    }

    const QMap<QString, Entry> manager = keywords(*byName.value("Connection Manager"));
    if (!manager.contains("Connection1")) {
        problems << QStringLiteral("no Connection1");
    } else {
        const QStringList &f = manager.value("Connection1").fields;
        if (f.size() != 15)
            problems << QStringLiteral("Connection1 has %1 fields").arg(f.size());
        // Quoted texts begin with a quote, so only bare references match these prefixes.
        for (const QString &field : f) {
            if (field.startsWith(QLatin1String("Param")) && !paramSizes.contains(field))
                problems << QStringLiteral("Connection1 names no ") + field;
            if (field.startsWith(QLatin1String("Assem")) && !assemblies.contains(field))
                problems << QStringLiteral("Connection1 names no ") + field;
        }
    }
    return problems;
}

// The ParamN numbers of the file in order.
inline QList<int> paramNumbers(const QByteArray &bytes)
{
    // Filled by parse() but not looked at; a caller that cares about soundness runs check() as
    // well.
    QStringList problems;
    QList<int> numbers;
    for (const Section &section : parse(bytes, problems)) {
        if (section.name != QLatin1String("Params"))
            continue;
        // Walks the entries themselves instead of a map, which would sort Param10 before Param2.
        for (const Entry &entry : section.entries) {
            if (entry.keyword.startsWith(QLatin1String("Param")))
                numbers << entry.keyword.mid(5).toInt();
        }
    }
    return numbers;
}

} // namespace eds_structure
