#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

// Files written whole or not at all.
namespace remote_io_utils {

// Opens a new file beside `path` for writing (with `mode` added to WriteOnly), lets `write`
// fill it and puts it in place of `path` only when `write` succeeded (true) and every byte
// reached the file system; otherwise drops it, leaves the file at `path` as it was, gives
// the reason in `error` and returns false.
bool write_whole_file(const QString &path, QIODevice::OpenMode mode,
                      const std::function<bool(QIODevice &)> &write, QString *error = nullptr);

} // namespace remote_io_utils
