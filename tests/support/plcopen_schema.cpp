/*
 * Validates a file by way of an edited copy written beside it, leaving the original untouched, and
 * hands back text that is empty only on success. Each step returns its own message as soon as it
 * fails, so xmllint starts only once the schema, the namespace and the copy are in place.
 */
#include "tests/support/plcopen_schema.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace plcopen_schema {

QString errors(const QString &path)
{
    const QString schema = QStringLiteral(ONDRIX_PLCOPEN_SCHEMA);
    if (!QFileInfo::exists(schema))
        return QStringLiteral("schema missing: ") + schema;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + path;
    QByteArray content = file.readAll();
    // Matches the exact bytes, so the declaration must use double quotes.
    if (!content.contains("xmlns=\"http://www.plcopen.org/xml/tc6_0200\""))
        return QStringLiteral("no 2.00 namespace in ") + path;
    content.replace("http://www.plcopen.org/xml/tc6_0200", "http://www.plcopen.org/xml/tc6_0201");
    const QString copy = path + QStringLiteral(".v201.xml");
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
        return QStringLiteral("cannot write ") + copy;
    // Flushes the copy to disk before xmllint opens it.
    out.close();

    QProcess xmllint;
    // xmllint writes its findings to standard error; merging brings them into readAll().
    xmllint.setProcessChannelMode(QProcess::MergedChannels);
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, copy});
    if (!xmllint.waitForFinished(120000))
        return QStringLiteral("xmllint did not run: ") + xmllint.errorString();
    const QString report = QString::fromLocal8Bit(xmllint.readAll());
    QFile::remove(copy);
    // The exit status decides, not the report, since xmllint also prints a line for a valid file.
    if (xmllint.exitStatus() != QProcess::NormalExit || xmllint.exitCode() != 0)
        return report.isEmpty() ? QStringLiteral("xmllint failed") : report;
    return QString();
}

} // namespace plcopen_schema
