#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a UTF-8 CSV file, each a list of fields, in file order. CR LF reads as LF;
// a double quote opens or closes quoting anywhere in a field and is dropped, two double
// quotes inside quoting give one; fields are not trimmed; an empty line gives a row with
// one empty field. A file that does not open gives one row with one empty field.
QList<QStringList> readCsvFile(const QString &path);

// The same rules applied to text already read.
QList<QStringList> parseCsvText(QString text);

// True for a row without any text, such as a blank line.
bool isBlankCsvRow(const QStringList &row);
