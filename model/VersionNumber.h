#pragma once

#include <QString>
#include <QtGlobal>

// A version of four numbers, "major.minor.patch.build" ("%d.%d.%d.%d"), compared part by
// part from the first: the first part that differs decides.
class VersionNumber
{
public:
    VersionNumber() = default;
    VersionNumber(qint32 major, qint32 minor, qint32 patch, qint32 build);

    // Reads up to four dot-separated decimal numbers from the start of the text; parts that
    // do not read stay 0 and text after the fourth number is ignored. *ok tells whether all
    // four parts were read.
    static VersionNumber fromString(const QString &text, bool *ok = nullptr);
    QString toString() const;

    qint32 part(int index) const { return parts[index]; }
    int compare(const VersionNumber &other) const;

    bool operator==(const VersionNumber &other) const { return compare(other) == 0; }
    bool operator!=(const VersionNumber &other) const { return compare(other) != 0; }
    bool operator<(const VersionNumber &other) const { return compare(other) < 0; }
    bool operator>(const VersionNumber &other) const { return compare(other) > 0; }
    bool operator<=(const VersionNumber &other) const { return compare(other) <= 0; }
    bool operator>=(const VersionNumber &other) const { return compare(other) >= 0; }

private:
    qint32 parts[4] = {0, 0, 0, 0};
};
