#pragma once

#include <QList>
#include <QString>
#include <QTest>

// Names as a user may paste or a station may report them, whether a project file can store
// them, and what a scanned name becomes.
namespace xml_names {

struct Name
{
    const char *tag;
    QString name;
    bool storable;
    QString stored;  // the name with every character XML cannot hold replaced
};

// With `from_station`, only names a station's UTF-8 name register can carry (no NUL, no
// lone surrogate).
inline QList<Name> table(bool from_station = false)
{
    const QString replacement(QChar(QChar::ReplacementCharacter));
    const QString emoji = QString::fromUtf8("pump \xf0\x9f\x98\x80");
    QList<Name> names = {
        {"plain", QStringLiteral("Line 1"), true, QStringLiteral("Line 1")},
        {"letters beyond ASCII", QStringLiteral("Linie Süd 東"), true, QStringLiteral("Linie Süd 東")},
        {"tab", QStringLiteral("a\tb"), true, QStringLiteral("a\tb")},
        {"DEL", QStringLiteral("a\x7f"), true, QStringLiteral("a\x7f")},
        {"pair beyond the BMP", emoji, true, emoji},
        {"pasted U+0001", QStringLiteral("Line\x01" "2"), false, QStringLiteral("Line") + replacement + "2"},
        {"escape U+001B", QStringLiteral("\x1b[1m"), false, replacement + QStringLiteral("[1m")},
        {"U+001F at the end", QStringLiteral("Line\x1f"), false, QStringLiteral("Line") + replacement},
        {"U+FFFF", QStringLiteral("a") + QChar(0xffff), false, QStringLiteral("a") + replacement},
    };
    if (!from_station) {
        names.append({"NUL", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), false,
                      QStringLiteral("a") + replacement + "b"});
        names.append({"lone surrogate", QStringLiteral("a") + QChar(0xd800), false, QStringLiteral("a") + replacement});
        names.append({"U+FFFE", QString(QChar(0xfffe)), false, replacement});
    }
    return names;
}

// The table as QTest rows with the columns "name" (QString), "storable" (bool), "stored" (QString).
inline void addRows(bool from_station = false)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("storable");
    QTest::addColumn<QString>("stored");
    for (const Name &row : table(from_station))
        QTest::newRow(row.tag) << row.name << row.storable << row.stored;
}

} // namespace xml_names
