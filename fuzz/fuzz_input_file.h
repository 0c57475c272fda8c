#pragma once

// The readers under fuzz take a file path: each input goes to one scratch file first.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace fuzz_input {

// The path of this process's scratch file, holding `data` (with `suffix`, for readers that
// look at the name).
inline QString write(const std::uint8_t *data, std::size_t size, const char *suffix)
{
    static const QString path = QDir::tempPath() + QStringLiteral("/ondrix-fuzz-%1%2")
                                                      .arg(::getpid())
                                                      .arg(QString::fromLatin1(suffix));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    return path;
}

// The shipped data folder, for the catalogs and profile a reader needs beside its input.
inline QString dataType(const char *file)
{
    return QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/") + QString::fromLatin1(file);
}

} // namespace fuzz_input
