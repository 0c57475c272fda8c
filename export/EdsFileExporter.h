#pragma once

#include "model/NetworkAdapter.h"

#include <QString>
#include <QtGlobal>

class QWidget;

// Writes the EDS file of one coupler into a folder, asking before it replaces a file, and
// on a base-model coupler brings the device's assembly size enhancement to the option.
// Boxes are parented to `parent`.
class EdsFileExporter
{
public:
    struct Options
    {
        bool puCounterMode = false;
        bool assemblySizeEnhancement = false;
        quint16 minRevision = 1;
    };

    enum class Result { Exported, Skipped, Cancelled, Failed };

    EdsFileExporter(const QString &folder, QWidget *parent);

    // Writes the file, reports a failed write itself, then applies the enhancement to the
    // device (base model only). No summary box.
    Result exportCoupler(const NetworkAdapter::network_adapter_t &coupler, const Options &options);

    // "<display name>.eds", with the characters a file name cannot hold replaced.
    static QString fileName(const NetworkAdapter &coupler);

private:
    QString folder;
    QWidget *parent;
};
