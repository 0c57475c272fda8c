#include "model/remote_io_utils_whole_file.h"

#include <QSaveFile>

namespace remote_io_utils {

bool write_whole_file(const QString &path, QIODevice::OpenMode mode,
                      const std::function<bool(QIODevice &)> &write, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | mode)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const bool written = write(file);
    // commit() does not notice a failure of its own last flush (a full disk): it would put
    // the short file in place. Flush first and look.
    if (!written || !file.flush() || file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace remote_io_utils
