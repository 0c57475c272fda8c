#pragma once

#include "model/NetworkAdapter.h"

#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

// Writes one tag CSV file per coupler into a folder, asking before it replaces a file,
// and tells the user what was written. Boxes are parented to `parent`.
class TagFileExporter
{
public:
    TagFileExporter(const QString &folder, QWidget *parent);

    // The export of these couplers, in order: a refused replacement skips a coupler,
    // Cancel ends the export, a file that cannot be written is reported and skipped.
    // Ends with the summary box; returns the names of the files written.
    QStringList exportCouplers(const std::vector<NetworkAdapter::network_adapter_t> &couplers);

    // "<display name>.csv", with the characters a file name cannot hold replaced.
    static QString fileName(const NetworkAdapter &coupler);

private:
    QString folder;
    QWidget *parent;
};
