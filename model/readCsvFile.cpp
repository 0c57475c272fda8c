/*
 * Reads CSV text into rows of fields and, on top of that, picks the usable rows of a catalog.
 * readCsvFile decodes the file and hands the text to parseCsvText, a character loop with one
 * quoting state. readCatalogRows then filters the rows and adds a warning for an unreadable file
 * or a short row, but drops blank rows silently.
 */
#include "model/readCsvFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QList<QStringList> readCsvFile(const QString &path, bool *opened)
{
    QString text;
    QFile file(path);
    const bool isOpen = file.open(QIODevice::ReadOnly);
    if (isOpen) {
        text = QString::fromUtf8(file.readAll());
        file.close();
        // A byte-order mark written by an editor is not part of the first field.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
    }
    if (opened)
        *opened = isOpen;
    return parseCsvText(text);
}

QList<QStringList> parseCsvText(QString text)
{
    // Done before the loop, so it also changes line ends inside quoted fields; a lone CR stays
    // part of its field.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // The loop stores a row only at a line feed, so the last row needs one too. Text that already
    // ends with one gets no extra empty row.
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');

    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoting = false;
    const int length = text.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (quoting) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < length && text.at(i + 1) == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    // Skips the second quote of the pair, which would otherwise close the quoting:
                    // "a""b" in quotes reads as a"b.
                    ++i;
                } else {
                    quoting = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('\n')) {
            row.append(field);
            rows.append(row);
            field.clear();
            row.clear();
        } else if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
        } else if (c == QLatin1Char('"')) {
            // The field is not cleared, so text before the quote is kept: ab"c,d" gives the single
            // field abc,d.
            quoting = true;
        } else {
            field += c;
        }
    }
    // A quote left open swallows the final line feed; keep what it held.
    if (quoting || !field.isEmpty() || !row.isEmpty()) {
        // Takes off one line feed only, the one that ends the text; earlier ones inside the open
        // quote stay in the field.
        if (field.endsWith(QLatin1Char('\n')))
            field.chop(1);
        row.append(field);
        rows.append(row);
    }
    return rows;
}

bool isBlankCsvRow(const QStringList &row)
{
    // A row of separators and blanks only, such as " , ,", counts as blank as well.
    for (const QString &field : row) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return true;
}

QList<CatalogRow> readCatalogRows(const QString &path, int headerRows, int minimumFields,
                                  const QString &unreadableMessage, QStringList &warnings)
{
    // An unopened file still yields one empty row, so only this flag tells it from an empty file.
    bool opened = false;
    const QList<QStringList> rows = readCsvFile(path, &opened);
    QList<CatalogRow> usable;
    if (!opened) {
        warnings.append(unreadableMessage.arg(path));
        return usable;
    }
    for (int i = headerRows; i < rows.size(); ++i) {
        const QStringList &row = rows.at(i);
        if (isBlankCsvRow(row))
            continue;
        // Only too few fields are refused; surplus ones stay in the row.
        if (row.size() < minimumFields) {
            warnings.append(catalogRowProblem(
                path, i, QCoreApplication::translate("readCsvFile", "%1 fields where %2 are needed; the row is skipped.").arg(row.size()).arg(minimumFields)));
            continue;
        }
        // The index is the position in the file, not in this list, so later messages still name
        // the right row after blank or short rows were dropped.
        usable.append(CatalogRow{i, row});
    }
    return usable;
}

QString catalogRowProblem(const QString &path, int rowIndex, const QString &problem)
{
    // Rows are shown counting from 1. A line break inside quotes does not start a new row, so the
    // number can be lower than the line number in a text editor.
    return QCoreApplication::translate("readCsvFile", "%1, row %2: %3").arg(QFileInfo(path).fileName()).arg(rowIndex + 1).arg(problem);
}
