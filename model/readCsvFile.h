#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows of a UTF-8 CSV file, each a list of fields, in file order. CR LF reads as LF;
// a double quote opens or closes quoting anywhere in a field and is dropped, two double
// quotes inside quoting give one; fields are not trimmed; an empty line gives a row with
// one empty field. A file that does not open reads as the empty text (one row with one
// empty field) and sets *opened to false when given.
QList<QStringList> readCsvFile(const QString &path, bool *opened = nullptr);

// The same rules applied to text already read.
QList<QStringList> parseCsvText(QString text);

// True for a row without any text, such as a blank line.
bool isBlankCsvRow(const QStringList &row);

// One usable row of a catalog file: its index in the file (0 is the first row) and fields.
struct CatalogRow
{
    int index = 0;
    QStringList fields;
};

// The rows of a catalog after its `headerRows` header rows. Blank rows are left out; a row
// with fewer than `minimumFields` fields is left out and reported in `warnings`; a file
// that does not open is reported with `unreadableMessage` ("%1" is the path).
QList<CatalogRow> readCatalogRows(const QString &path, int headerRows, int minimumFields,
                                  const QString &unreadableMessage, QStringList &warnings);

// "<file name>, row <n>: <problem>", the form every catalog warning takes.
QString catalogRowProblem(const QString &path, int rowIndex, const QString &problem);
