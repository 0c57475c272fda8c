#pragma once

#include "model/BaseModule.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "tools/TemperaturePoint.h"

#include <QDialog>
#include <QString>
#include <QtGlobal>

class LogTableWidget;
class QIODevice;

namespace Ui {
class TemperatureDlg;
}

// The mapping table of one temperature module: shown as rows and as a curve, read from and
// written to the module, imported from and exported to table files, loaded from the
// predefined tables beside the program. Nothing in the project changes.
//
// Table file: a header line, "temperature, analog" per point, two empty lines,
// "Mode, <mode>", an empty line and "description, mode" per known mode. The reader stops at
// the mode line.
class TemperatureDlg : public QDialog
{
    Q_OBJECT
public:
    TemperatureDlg(const NetworkAdapter::network_adapter_t &coupler,
                   const BaseModule::base_module_t &module, LogTableWidget *log,
                   QWidget *parent = nullptr);
    ~TemperatureDlg() override;

    // Keeps the catalog for the online check; the first call reads the module's table.
    void set_module_list(const ModuleList::module_list_t &modules);

    // Reads the table from the module; boxes have `parent` as parent.
    void upload(QWidget *parent, bool report_success);
    // Reads, checks and shows a table file; throws parser_exception with the reason.
    void load_table_file(const QString &path);
    void refresh_table(qint16 new_mode, const TemperatureTable &new_table);

    qint16 current_mode() const { return mode; }
    TemperatureTable current_table() const { return table; }

    // The table file reader: raises parser_exception on the first fault.
    static TemperatureTable parse_csv(QIODevice &device, qint16 &mode);
    static bool is_known_mode(qint16 mode);
    // Range of the mode's analog bounds, ascending temperatures, then the analog series.
    static void check_table(qint16 mode, const TemperatureTable &table);
    // Analog values neither equal to their neighbour nor changing direction.
    static void check_analog_series(const TemperatureTable &table);
    // The table file writer.
    static void write_csv(QIODevice &device, qint16 mode, const TemperatureTable &table);

private Q_SLOTS:
    void on_import_pushButton_clicked();
    void on_export_pushButton_clicked();
    void on_upload_pushButton_clicked();
    void on_download_pushButton_clicked();
    void on_load_pushButton_clicked();

private:
    void fill_predefined_tables();
    void update_export_button();
    void export_template(const QString &path);
    QString start_folder() const;
    void remember_folder(const QString &path) const;

    Ui::TemperatureDlg *form = nullptr;
    NetworkAdapter::network_adapter_t coupler;
    BaseModule::base_module_t module;
    qint16 mode = 0;
    TemperatureTable table;
    bool table_shown = false; // a table was read from the module or a file, even an empty one
    ModuleList::module_list_t module_list;
    LogTableWidget *log = nullptr;
};
