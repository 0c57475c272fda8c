/*
 * Moves a temperature/analog mapping table between a module, CSV files and the screen. "Upload"
 * reads from the module and "download" writes to it. A table from the module or from a file ends
 * in refresh_table, which fills the grid and the chart and sets mode, table and table_shown
 * together; download and export then work from those members. File tables first pass parse_csv and
 * check_table, which report problems by throwing parser_exception to the button handlers. The
 * first set_module_list call starts the opening upload.
 */
#include "tools/TemperatureDlg.h"
#include "ui_TemperatureDlg.h"

#include "base/ProgramFolder.h"
#include "base/message_utils.h"
#include "comm/dialogs/failure_reports.h"
#include "comm/modbus/connection_exception.h"
#include "comm/dialogs/online_config_check.h"
#include "comm/modbus/device_checks.h"
#include "comm/modbus/tvr_modbus.h"
#include "model/ModbusAddressCollection.h"
#include "model/parser_exception.h"
#include "model/remote_io_utils_whole_file.h"
#include "tools/QtTemperatureChart.h"
#include "tools/TemperatureTableRegisters.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTableWidgetItem>
#include <QTextStream>

#include <cmath>

namespace {

const QString folder_key = QStringLiteral("Settings/temperature_filepath");
const QString template_file = QStringLiteral("pt100_mode.csv");
// The macro only marks the text for translation; the tr(file_filter) calls look it up when a file
// dialog opens.
const char *const file_filter = QT_TRANSLATE_NOOP("TemperatureDlg", "Comma-Separated Values(*.csv);; All files (*.*)");

// Gives a pointer to the first entry with this mode in the shared collection, or null for an
// unknown mode. Callers have to test it, because a mode read from a module need not be listed.
const TemperatureModeEntry *mode_entry(qint16 mode)
{
    for (const TemperatureModeEntry &entry : ModbusAddressCollection::instance()->temperatureModes) {
        if (entry.Mode == mode)
            return &entry;
    }
    return nullptr;
}

// Serves the grid cells and the error texts alike, so a value quoted in an error looks as it does
// in the table.
QString number(float value)
{
    return temperature_table::shown_number(value);
}

float parse_float(const QString &cell)
{
    bool ok = false;
    const float value = QLocale::c().toFloat(cell.trimmed(), &ok);
    // toFloat accepts "nan" and "inf" as numbers. A NaN would slip through check_table, since each
    // comparison with it is false, so it is refused here.
    if (!ok || !std::isfinite(value))
        throw remote_io_utils::parser_exception(
            TemperatureDlg::tr("Failed to parse float number %1").arg(cell));
    return value;
}

} // namespace

TemperatureDlg::TemperatureDlg(const NetworkAdapter::network_adapter_t &coupler_,
                               const BaseModule::base_module_t &module_, LogTableWidget *log_,
                               QWidget *parent)
    : QDialog(parent), form(new Ui::TemperatureDlg), coupler(coupler_), module(module_), log(log_)
{
    // setupUi also connects slots by name, so the on_..._clicked methods have to keep matching the
    // object names of the buttons in the form.
    form->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    fill_predefined_tables();
}

TemperatureDlg::~TemperatureDlg()
{
    delete form;
}

// Each entry shows the file name without its suffix and carries the full path as item data, which
// on_load_pushButton_clicked reads back. A file that fits both patterns is listed once.
void TemperatureDlg::fill_predefined_tables()
{
    const QDir folder(QDir::fromNativeSeparators(program_folder::predefinedTablePath()));
    const QFileInfoList files = folder.entryInfoList({QStringLiteral("*.csv"), QStringLiteral("*.CSV")},
                                                     QDir::Files, QDir::Unsorted);
    for (const QFileInfo &file : files)
        form->table_comboBox->addItem(file.completeBaseName(), file.filePath());
}

void TemperatureDlg::set_module_list(const ModuleList::module_list_t &modules)
{
    // Taken before the assignment, which would hide whether a list was there already. Later calls
    // only replace the list; a null list leaves the next call counting as the first.
    const bool first = !module_list;
    module_list = modules;
    if (first)
        upload(nullptr, false);
}

// Reads into locals and calls refresh_table only after the read has succeeded. If the online check
// refuses or the connection fails, the table shown before, its mode and table_shown stay as they
// were. An empty table is reported even when report_success is false, because the user then has to
// supply one.
void TemperatureDlg::upload(QWidget *parent, bool report_success)
{
    try {
        if (remote_io_utils::check_online_config(parent, coupler, module_list, log, false)) {
            const TemperatureTableRegisters registers(*coupler, module);
            qint16 read_mode = 0;
            TemperatureTable read_table;
            {
                // This scope gives up the connection before a message box can open, so it is not
                // held while the user reads.
                const tvr_modbus::ptr modbus = tvr_modbus::connect(coupler->ip);
                read_table = registers.read(modbus, read_mode);
            }
            if (read_table.isEmpty()) {
                const QString quote = QStringLiteral("\"");
                const QStringList lines = {
                    tr("Upload successfully. But no mapping table found."),
                    tr("Please follow the instruction below :"),
                    tr("1. Press ") + quote + tr("Export template") + quote
                        + tr(" to get template file(pt100)"),
                    tr("2. Edit template file"),
                    tr("2. Press ") + quote + tr("Import") + quote + tr(" to import edited csv file"),
                    tr("4. Press ") + quote + tr("PC->Module") + quote
                        + tr(" to download table to module"),
                };
                remote_io_utils::show_message(parent, QMessageBox::Information, lines.join(QLatin1Char('\n')));
            } else if (report_success) {
                remote_io_utils::show_message(parent, QMessageBox::Information,
                                              tr("Upload temperature mapping table successfully."));
            }
            // Runs for an empty table too. That sets table_shown, so an empty table read from the
            // module may be written back, unlike the state before any read.
            refresh_table(read_mode, read_table);
        }
    } catch (const connection_exception &) {
        remote_io_utils::report_connection_failure(parent, coupler, log, false);
    }
    // Reached after success, refusal and connection failure alike.
    update_export_button();
}

void TemperatureDlg::on_upload_pushButton_clicked()
{
    upload(this, true);
}

// Writes the members mode and table as refresh_table left them; the cells of the grid are not read
// back. Both guards come before the online check, so a table that cannot be sent causes no
// traffic.
void TemperatureDlg::on_download_pushButton_clicked()
{
    // Until a table was read or loaded (the opening upload failed, say) the dialog shows
    // none, and writing it would wipe the module's table. A table shown empty is written.
    if (!table_shown) {
        remote_io_utils::show_message(this, QMessageBox::Warning,
                                      tr("No temperature mapping table to download. Please import "
                                         "or load a table first."));
        return;
    }
    // The count and the selector are 16-bit registers: more points would wrap around.
    if (table.size() > TemperatureTableRegisters::MaxPoints) {
        remote_io_utils::show_message(this, QMessageBox::Warning,
                                      tr("The temperature mapping table has %1 points, more than a "
                                         "module can hold (%2).")
                                          .arg(table.size())
                                          .arg(TemperatureTableRegisters::MaxPoints));
        return;
    }
    try {
        if (!remote_io_utils::check_online_config(this, coupler, module_list, log, false))
            return;
        const TemperatureTableRegisters registers(*coupler, module);
        {
            // As in upload, the connection ends with this scope, ahead of the success message.
            const tvr_modbus::ptr modbus = tvr_modbus::connect(coupler->ip);
            registers.write(modbus, mode, table);
        }
        remote_io_utils::show_message(this, QMessageBox::Information,
                                      tr("Download temperature mapping table successfully."));
    } catch (const connection_exception &) {
        remote_io_utils::report_connection_failure(this, coupler, log, false);
    }
}

// Import and export share this folder. Before the first use the setting is empty and the home
// folder is offered.
QString TemperatureDlg::start_folder() const
{
    const QString folder = QSettings().value(folder_key).toString();
    return folder.isEmpty() ? QDir::homePath() : folder;
}

void TemperatureDlg::remember_folder(const QString &path) const
{
    QSettings().setValue(folder_key, QFileInfo(path).absolutePath());
}

void TemperatureDlg::on_import_pushButton_clicked()
{
    const QString path = QFileDialog::getOpenFileName(
        this, tr("Select analog/temperature mapping file to open"), start_folder(), tr(file_filter));
    if (path.isEmpty())
        return;
    // Stored before parsing, so the folder is remembered even if the file turns out to be
    // unusable.
    remember_folder(path);
    try {
        load_table_file(path);
        remote_io_utils::show_message(
            this, QMessageBox::Information,
            tr("Import temperature mapping table successfully. Filepath: %1").arg(path));
    } catch (const remote_io_utils::parser_exception &failure) {
        remote_io_utils::show_message(this, QMessageBox::Critical,
                                      tr("Failed to import file. %1").arg(failure.message));
    }
}

void TemperatureDlg::on_load_pushButton_clicked()
{
    // With no entry the path is empty: the failure box then says that no file was named.
    const int index = form->table_comboBox->currentIndex();
    try {
        load_table_file(form->table_comboBox->itemData(index).toString());
        remote_io_utils::show_message(
            this, QMessageBox::Information,
            tr("Load table '%1' successfully.").arg(form->table_comboBox->itemText(index)));
    } catch (const remote_io_utils::parser_exception &failure) {
        remote_io_utils::show_message(this, QMessageBox::Critical,
                                      tr("Failed to load file. %1").arg(failure.message));
    }
}

// Parses and checks the whole file before refresh_table touches the dialog. A throw at an earlier
// step leaves the current table on screen and ready for download.
void TemperatureDlg::load_table_file(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw remote_io_utils::parser_exception(file.errorString());
    qint16 read_mode = -1;
    const TemperatureTable read_table = parse_csv(file, read_mode);
    check_table(read_mode, read_table);
    refresh_table(read_mode, read_table);
}

// Saves the current table as CSV or, when it is empty, the template instead. The template path
// leaves before remember_folder, so it does not change the stored folder.
void TemperatureDlg::on_export_pushButton_clicked()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Select analog/temperature mapping file to save"), start_folder(), tr(file_filter));
    if (path.isEmpty()) {
        update_export_button();
        return;
    }
    if (table.isEmpty()) {
        export_template(path);
        update_export_button();
        return;
    }
    remember_folder(path);
    QString error;
    // Text mode writes the platform's line ends; parse_csv trims each line, so a file with either
    // kind reads back.
    if (!remote_io_utils::write_whole_file(path, QIODevice::Truncate | QIODevice::Text,
                                           [this](QIODevice &file) {
                                               write_csv(file, mode, table);
                                               return true;
                                           }, &error)) {
        qWarning("cannot write the temperature table to %s: %s", qPrintable(path), qPrintable(error));
        update_export_button();
        return;
    }
    remote_io_utils::show_message(
        this, QMessageBox::Information,
        tr("Export temperature mapping table successfully. Filepath: %1").arg(path));
    update_export_button();
}

void TemperatureDlg::export_template(const QString &path)
{
    // The template goes to a new file that replaces the chosen one only once it is
    // complete, so a failed copy leaves an existing file as it was.
    QFile source(QDir(program_folder::dataTypePath()).filePath(template_file));
    bool copied = false;
    if (source.open(QIODevice::ReadOnly)) {
        const QByteArray content = source.readAll();
        // readAll has no error result of its own: a read that breaks off just returns fewer bytes.
        // Only the device's error state tells the two apart.
        if (source.error() == QFileDevice::NoError)
            copied = remote_io_utils::write_whole_file(path, QIODevice::NotOpen,
                                                       [&content](QIODevice &target) {
                                                           // A short write counts as a failure, not only the -1
                                                           // of an error.
                                                           return target.write(content) == content.size();
                                                       });
    }
    if (copied)
        remote_io_utils::show_message(
            this, QMessageBox::Information,
            tr("Export temperature mapping table template successfully. Filepath: %1").arg(path));
    else
        remote_io_utils::show_message(this, QMessageBox::Critical,
                                      tr("Failed to copy template file. Filepath: %1").arg(path));
}

// The label names what on_export_pushButton_clicked would do with the current table.
void TemperatureDlg::update_export_button()
{
    form->export_pushButton->setText(table.isEmpty() ? tr("Export template") : tr("Export"));
}

// Makes the given table the current one. An unknown mode only blanks the description: the number
// itself is kept, and a later download or export uses it.
void TemperatureDlg::refresh_table(qint16 new_mode, const TemperatureTable &new_table)
{
    const TemperatureModeEntry *entry = mode_entry(new_mode);
    form->mode->setText(entry ? entry->Description : QString());
    mode = new_mode;
    // The rows must exist before setItem is called, which ignores cells outside the table. It also
    // cuts off rows left from a longer table.
    form->tableWidget->setRowCount(new_table.size());
    QList<QPointF> points;
    points.reserve(new_table.size());
    for (int row = 0; row < new_table.size(); ++row) {
        const TemperaturePoint &point = new_table[row];
        form->tableWidget->setItem(row, 0, new QTableWidgetItem(number(point.temperature)));
        form->tableWidget->setItem(row, 1, new QTableWidgetItem(number(point.analog)));
        // Temperature is the chart's x and analog its y, the same order as the two columns.
        points.append(QPointF(point.temperature, point.analog));
    }
    form->graphicsView->set_data(points);
    table = new_table;
    table_shown = true;
}

// Reads "temperature, analog" rows up to the "Mode" line, which is required and ends the reading;
// whatever follows it is ignored. A file with a Mode line but no rows gives an empty table, and
// check_table accepts that for a known mode.
TemperatureTable TemperatureDlg::parse_csv(QIODevice &device, qint16 &mode)
{
    device.readLine();  // the header, whatever it holds
    // -1 stands for "no Mode line seen" until the end, so it cannot also serve as a real mode.
    mode = -1;
    TemperatureTable read_table;
    while (!device.atEnd()) {
        const QString line = QString::fromUtf8(device.readLine()).trimmed();
        // Skipping empty parts makes a blank line, or one of commas only, yield no cells, and such
        // a line is passed over.
        const QStringList cells = line.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (cells.isEmpty())
            continue;
        if (cells.first() == QLatin1String("Mode")) {
            // A Mode line without a value gives an empty string, which fails the conversion and is
            // reported as an unrecognized mode.
            const QString value = cells.size() > 1 ? cells.at(1) : QString();
            bool ok = false;
            const qint16 read_mode = value.trimmed().toShort(&ok, 10);
            if (!ok || !is_known_mode(read_mode))
                throw remote_io_utils::parser_exception(tr("Unrecognized mode = %1").arg(value));
            mode = read_mode;
            break;
        }
        if (cells.size() < 2)
            throw remote_io_utils::parser_exception(
                tr("Error in line %1. Should contain two float in each row.").arg(read_table.size() + 1));
        const float temperature = parse_float(cells.at(0));
        const float analog = parse_float(cells.at(1));
        // TemperaturePoint takes analog first, the reverse of the file's columns: the row "25,
        // 1.5" is stored as {1.5, 25}.
        read_table.append({analog, temperature});
    }
    if (mode == -1)
        throw remote_io_utils::parser_exception(tr("Mode not found in csv file"));
    return read_table;
}

bool TemperatureDlg::is_known_mode(qint16 mode)
{
    return mode_entry(mode) != nullptr;
}

// Throws at the first problem, testing the mode, then the analog bounds, then the temperature
// order, then the analog order. The mode comes first because its entry supplies the bounds.
void TemperatureDlg::check_table(qint16 mode, const TemperatureTable &table)
{
    const TemperatureModeEntry *entry = mode_entry(mode);
    if (!entry)
        throw remote_io_utils::parser_exception(tr("Unrecognized mode = %1").arg(mode));
    for (const TemperaturePoint &point : table) {
        // Both bounds are themselves allowed values.
        if (point.analog < entry->ValidLowerBound || point.analog > entry->ValidUpperBound)
            throw remote_io_utils::parser_exception(
                tr("Abnormal value %1. Analog values must between %2 and %3")
                    .arg(number(point.analog), number(entry->ValidLowerBound),
                         number(entry->ValidUpperBound)));
    }
    for (int i = 1; i < table.size(); ++i) {
        // Only a fall is refused: neighbours with equal temperatures pass, while equal analog
        // values are caught in check_analog_series.
        if (table[i].temperature < table[i - 1].temperature)
            throw remote_io_utils::parser_exception(
                tr("Abnormal value %1 and %2. Temperature values must be ascending series")
                    .arg(number(table[i - 1].temperature), number(table[i].temperature)));
    }
    check_analog_series(table);
}

// Requires the analog values to rise or fall strictly throughout. The first pair fixes the
// direction and each later pair must match it: 1, 2, 3 and 3, 2, 1 pass, while 1, 2, 1.5 fails at
// the last pair. Tables of fewer than two points have no pair to test and pass.
void TemperatureDlg::check_analog_series(const TemperatureTable &table)
{
    bool rising = false;
    for (int i = 1; i < table.size(); ++i) {
        const float previous = table[i - 1].analog;
        const float current = table[i].analog;
        // Tested before the direction, so that below "not rising" can only mean falling.
        if (current == previous)
            throw remote_io_utils::parser_exception(
                tr("Abnormal value %1 and %2. Analog values can not be the same value")
                    .arg(number(previous), number(current)));
        if (i == 1) {
            rising = current > previous;
        } else if ((current > previous) != rising) {
            throw remote_io_utils::parser_exception(
                tr("Abnormal value %1 and %2. Analog values must be ascending or decreasing series")
                    .arg(number(previous), number(current)));
        }
    }
}

// Writes the layout parse_csv expects: one header line, which it skips, then the rows, then the
// Mode line. The blank after each comma does no harm, because the reader trims the cells.
void TemperatureDlg::write_csv(QIODevice &device, qint16 mode, const TemperatureTable &table)
{
    using temperature_table::file_number;
    QTextStream out(&device);
    out << "Temperature" << ", " << "Analog" << '\n';
    for (const TemperaturePoint &point : table)
        out << file_number(point.temperature) << ", " << file_number(point.analog) << '\n';
    out << '\n' << '\n';
    // The first cell has to be exactly "Mode", since parse_csv compares it without trimming or
    // ignoring case.
    out << "Mode, " << QString::number(mode) << '\n';
    out << '\n';
    // A legend of the known modes for whoever edits the file. It must stay below the Mode line,
    // where parse_csv has stopped; above it these lines would be taken for points.
    for (const TemperatureModeEntry &entry : ModbusAddressCollection::instance()->temperatureModes)
        out << entry.Description << ", " << QString::number(quint16(entry.Mode)) << '\n';
    // Text may still sit in the stream's buffer; the device must hold all of it before the caller
    // goes on to finish the file.
    out.flush();
}
