// The temperature mapping dialog against a simulated station: the module's table registers
// in their order on one connection, upload after download, a connection lost part way, the
// empty table refused; and its file commands (import, export, template, predefined tables).

#include "base/LogTableWidget.h"
#include "base/ProgramFolder.h"
#include "model/ModuleList.h"
#include "model/NetworkAdapter.h"
#include "tests/station/PrivateNetwork.h"
#include "tests/station/SimulatedCoupler.h"
#include "tests/station/project_coupler.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/log_texts.h"
#include "tests/support/shipped_codes.h"
#include "tests/tools/tool_fixture.h"
#include "tools/TemperatureDlg.h"
#include "tools/TemperatureTableRegisters.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sched.h>
#include <sys/mount.h>

using Words = SimulatedCoupler::TemperaturePointWords;
using namespace shipped;

namespace {

// The station listens here and useCoupler() writes the same address into the project's coupler.
// The two have to agree, or no dialog reaches the station.
const char *const StationIp = "127.0.0.2";
constexpr int RegFirmware = 2001;
// The shipped profile's analog/temperature area.
constexpr int AreaOffset = 12000;
// Registers per plug-in slot, slots counted from 0: slot 1 starts at 12000 + 64 = 12064. Inside a
// slot the tests expect the mode at offset 32, the point count at 33, the point selector at 34 and
// the two floats at 35 and 37.
constexpr int AreaInterval = 64;
// Offset inside the slot's area, not an absolute address: for slot 1 the command goes to 12064 +
// 48 = 12112.
constexpr int CommandAddress = 48;

const QString no_table_text = QStringLiteral(
    "Upload successfully. But no mapping table found.\n"
    "Please follow the instruction below :\n"
    "1. Press \"Export template\" to get template file(pt100)\n"
    "2. Edit template file\n"
    "2. Press \"Import\" to import edited csv file\n"
    "4. Press \"PC->Module\" to download table to module");

// Takes the temperature first, as the registers hold it, while a TemperaturePoint initializer
// starts with the analog value. The table entry {138.50554f, 100.0f} is therefore
// pointWords(100.0f, 138.50554f).
Words pointWords(float temperature, float analog)
{
    Words words{};
    TemperatureTableRegisters::float_to_words(temperature, &words[0]);
    TemperatureTableRegisters::float_to_words(analog, &words[2]);
    return words;
}

// Four digits with leading zeros, to match the station's request texts: 7 becomes 0x0007. That is
// six characters and the terminator, which fit the eight bytes.
std::string hex(uint16_t word)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%04x", word);
    return text;
}

// The requests of the station's last connection, as texts.
std::vector<std::string> lastConnection(const SimulatedCoupler &station)
{
    const auto requests = station.requests();
    // Connections are told apart by the number stored with each request. With an empty log the 0
    // is never compared, and the result is an empty list.
    const int last = requests.empty() ? 0 : requests.back().connection;
    std::vector<std::string> texts;
    for (const auto &request : requests) {
        if (request.connection == last)
            texts.push_back(request.text());
    }
    return texts;
}

template <typename T>
T *part(QObject &dialog, const char *name)
{
    // Looks the widget up by object name and type, so renaming a widget in the dialog's form
    // breaks the tests here. A miss ends the whole run through qFatal instead of handing a null
    // pointer to the caller.
    auto *found = dialog.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s in the dialog", name);
    return found;
}

// Each entry is {analog, temperature}: 100 Ohm at 0 degrees, 138.50554 Ohm at 100, 175.86 Ohm at
// 200. The middle value has eight digits on purpose, so a conversion through six-digit text would
// show.
const TemperatureTable three_points{{100.0f, 0.0f}, {138.50554f, 100.0f}, {175.86f, 200.0f}};

} // namespace


namespace {

// A tmpfs of a few KiB on a temporary folder (in the program's own mount namespace), with
// a file in it and then no free block left.
struct FullDisk
{
    // Serves as the mount point. As a member it is destroyed after the destructor's body, so the
    // folder is removed only once the tmpfs is off it.
    QTemporaryDir folder;
    // Stays false when any step of the setup fails, for example without the rights to mount. The
    // test using the disk then skips itself.
    bool ready = false;

    FullDisk(const QString &name, const QByteArray &content)
    {
        const QByteArray where = QFile::encodeName(folder.path());
        // The order matters: a new mount namespace first, then every mount in it made private,
        // then the tmpfs. Without the second step the new mount could propagate back to the rest
        // of the system.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=16k") != 0)
            return;
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return;
        // Closed before the filler starts, so the content is on the disk while there is still room
        // for it.
        file.close();
        QFile filler(path(QStringLiteral(".filler")));
        if (!filler.open(QIODevice::WriteOnly))
            return;
        const QByteArray block(512, '\0');
        // The flush is part of the condition because QFile buffers writes: write() alone would go
        // on reporting success after the disk is full. The loop ends at the first block that does
        // not reach the disk.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        ready = true;
    }
    // MNT_DETACH takes the mount out of the tree at once, even if a file on it is still open. When
    // the setup never got as far as mounting, the call fails and its result is ignored.
    ~FullDisk() { ::umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH); }
    QString path(const QString &name) const { return folder.filePath(name); }
};

QByteArray contentOf(const QString &path)
{
    // A file that cannot be opened gives a marker text, so a comparison tells it from a file that
    // exists but is empty.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

// Each test follows the same path: init() puts a coupler with a temperature module on the station,
// the test queues answers in a ModalAnswerer, then clicks a button of a real TemperatureDlg. The
// results are read from the boxes shown, the station's request log and registers, and the dialog's
// current table. Answers have to be queued before the click, because a modal box blocks until it
// is closed. The station, catalog and log widget live through all tests; the dialogs are local to
// one.
class TestTemperatureDialog : public QObject
{
    Q_OBJECT

    SimulatedCoupler station{StationIp};
    // The catalog useCoupler() builds projects from. Passing it to a dialog's set_module_list() is
    // also what starts the opening upload.
    ModuleList::module_list_t modules;
    // Dialogs get the bare pointer, so this widget has to outlive them; it does, since they are
    // locals of the tests.
    std::unique_ptr<LogTableWidget> log;
    NetworkAdapter::network_adapter_t adapter;
    BaseModule::base_module_t temperatureModule;
    // First register of the temperature module's slot area. It is 12064 throughout, as both
    // couplers used here have that module in slot 1.
    int base = 0;

    // A dialog on `temperatureModule`; its opening upload answered with OK.
    std::unique_ptr<TemperatureDlg> openDialog(ModalAnswerer &answer)
    {
        auto dialog = std::make_unique<TemperatureDlg>(adapter, temperatureModule, log.get());
        // Queued before set_module_list(), which does not return until the upload's box is closed.
        // The answer fits the empty table init() leaves, since a module that holds points brings
        // up no box at opening.
        answer.box(QMessageBox::Ok);
        dialog->set_module_list(modules);
        return dialog;
    }

    // Shows the table and downloads it with a fresh request log; the success box is answered.
    void download(TemperatureDlg &dialog, ModalAnswerer &answer, const TemperatureTable &table)
    {
        dialog.refresh_table(1, table);
        // Cleared after the dialog's opening upload, so the log and the connection count cover
        // this download alone.
        station.clearRequests();
        answer.box(QMessageBox::Ok);
        part<QPushButton>(dialog, "download_pushButton")->click();
        // A failing QCOMPARE returns from this helper only; the calling test carries on with its
        // next line.
        QCOMPARE(answer.boxes().last().text, QStringLiteral("Download temperature mapping table successfully."));
    }

    void useCoupler(qint32 model, const std::vector<qint32> &codes, int moduleIndex)
    {
        // The index counts entries of the adapter's module list, built-in terminals included, so
        // it can differ from the slot number. The modules go onto the station last, from the
        // adapter just built, which keeps project and station alike.
        adapter = station::projectCoupler(*modules, "Station", StationIp, model, codes);
        temperatureModule = adapter->modules.at(size_t(moduleIndex));
        station::putModules(station, *adapter);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The default QSettings constructor finds its store through these two names, so they have
        // to be set before init() clears the settings for the first time.
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
        program_folder::setOverride(QStringLiteral(ONDRIX_SOURCE_DATA));
        QDir().mkpath(QDir::homePath());
        QString error;
        QVERIFY2(tool_fixture::loadShippedProfile(error), qPrintable(error));
        station::requirePrivateNetwork();
        QVERIFY2(station.start(), station.errorString().c_str());
        // Needed before the first init(), whose useCoupler() dereferences it.
        modules = std::make_shared<ModuleList>(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/RemoteIOModules.csv"));
        log = std::make_unique<LogTableWidget>();
        log->setColumnCount(3);
        // Written once for the whole run; init() does not set it again.
        station.setRegister(RegFirmware, 0x1010);
    }

    void init()
    {
        station.clearFaults();
        station.clearRequests();
        log->setRowCount(0);
        // Two tests point the program folder at an empty directory and leave it there. Setting it
        // again here keeps them from affecting the tests that follow.
        program_folder::setOverride(QStringLiteral(ONDRIX_SOURCE_DATA));
        // Some tests check whether the last used folder was stored, which needs a store without
        // leftovers.
        QSettings().clear();
        // Base model: the temperature module sits in slot 1, behind an analog module.
        useCoupler(NetworkAdapter::BaseModelCode, {AI4, TI4}, 1);
        base = AreaOffset + AreaInterval;
        // Mode 0 and no points: the empty table openDialog() relies on for its one box.
        station.setTemperatureTable(base, 0, {});
    }

    void openingUploadOfAnEmptyTableExplains()
    {
        ModalAnswerer answer;
        auto dialog = openDialog(answer);
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).text, no_table_text);
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Information);
        // The button's label follows the table: with no points it offers the template, and with
        // points it reads "Export".
        QCOMPARE(part<QPushButton>(*dialog, "export_pushButton")->text(), QStringLiteral("Export template"));
        QCOMPARE(part<QTableWidget>(*dialog, "tableWidget")->rowCount(), 0);
    }

    void downloadWritesTheTableInRegisterOrderOnOneConnection()
    {
        ModalAnswerer answer;
        auto dialog = openDialog(answer);
        download(*dialog, answer, three_points);

        // Mode 1 goes to 12096 and the count 3 to 12097, each in a request of its own. Three
        // requests for each point and the closing command make 2 + 3 * 3 + 1 = 12 in all.
        std::vector<std::string> expected = {"fc16 12096 1 [0x0001]", "fc16 12097 1 [0x0003]"};
        for (int i = 0; i < three_points.size(); ++i) {
            uint16_t t[2];
            uint16_t a[2];
            TemperatureTableRegisters::float_to_words(three_points[i].temperature, t);
            TemperatureTableRegisters::float_to_words(three_points[i].analog, a);
            // The selector counts from 1 while the table index counts from 0. It has to precede
            // the two floats, because every point is written through the same registers 12099 to
            // 12102.
            expected.push_back("fc16 12098 1 [" + hex(uint16_t(i + 1)) + "]");
            expected.push_back("fc16 12099 2 [" + hex(t[0]) + " " + hex(t[1]) + "]");
            expected.push_back("fc16 12101 2 [" + hex(a[0]) + " " + hex(a[1]) + "]");
        }
        // The command comes last, once the whole table is in place, and as a single-register write
        // (function 6) where everything before it uses function 16.
        expected.push_back("fc6 " + std::to_string(base + CommandAddress) + " 1 [0x0007]");
        QCOMPARE(lastConnection(station), expected);
        // The online check ran first, on a connection of its own.
        QCOMPARE(station.connectionCount(), 2);
        // 138.50554 needs more than six digits: it arrives whole.
        QCOMPARE(station.temperatureTable(base).at(1), pointWords(100.0f, 138.50554f));
    }

    void uploadAfterDownloadGivesTheTableBack()
    {
        ModalAnswerer answer;
        auto dialog = openDialog(answer);
        download(*dialog, answer, three_points);

        // Lets all queued answers be used up first, so the number of boxes taken next is final.
        QVERIFY(answer.waitUntilDone());
        const int boxes = answer.boxes().size();
        // Built without openDialog(): that helper queues an answer for a box, and here none may
        // appear.
        auto second = std::make_unique<TemperatureDlg>(adapter, temperatureModule, log.get());
        station.clearRequests();
        second->set_module_list(modules);  // the opening upload, with no box for a table
        QCOMPARE(answer.boxes().size(), boxes);
        QCOMPARE(second->current_mode(), qint16(1));
        QCOMPARE(second->current_table(), three_points);
        const std::vector<std::string> reads = lastConnection(station);
        // Mode and count, then three requests for each of the three points: 11 in all.
        QCOMPARE(reads.size(), size_t(2 + 3 * 3));
        QCOMPARE(reads.at(0), std::string("fc3 12096 1"));
        QCOMPARE(reads.at(1), std::string("fc3 12097 1"));
        // Even reading needs a write: the selector names the point whose floats the next two
        // requests fetch.
        QCOMPARE(reads.at(2), std::string("fc16 12098 1 [0x0001]"));
        QCOMPARE(reads.at(3), std::string("fc3 12099 2"));
        QCOMPARE(reads.at(4), std::string("fc3 12101 2"));

        auto *rows = part<QTableWidget>(*second, "tableWidget");
        QCOMPARE(rows->rowCount(), 3);
        QCOMPARE(rows->item(1, 0)->text(), QStringLiteral("100"));
        // The cell shows six significant digits of 138.50554, while current_table() above still
        // holds the full value. The table must therefore not be rebuilt from the cells' texts.
        QCOMPARE(rows->item(1, 1)->text(), QStringLiteral("138.506"));
        QCOMPARE(part<QLabel>(*second, "mode")->text(), QStringLiteral("Resistance 0-500 Ohm"));
        QCOMPARE(part<QPushButton>(*second, "export_pushButton")->text(), QStringLiteral("Export"));

        // Unlike the opening upload, one started by the button confirms success with a box even
        // when the module holds a table.
        answer.box(QMessageBox::Ok);
        part<QPushButton>(*second, "upload_pushButton")->click();
        QCOMPARE(answer.boxes().last().text, QStringLiteral("Upload temperature mapping table successfully."));
    }

    void downloadCutOffSendsNoCommandAndReportsFailure()
    {
        ModalAnswerer answer;
        auto dialog = openDialog(answer);
        // A successful download first counts the online check's requests.
        download(*dialog, answer, three_points);
        // All requests less those of the table's own connection leaves the online check's share.
        // Measuring it keeps the cut below in place if the check changes its number of requests.
        const int check_requests = int(station.requests().size() - lastConnection(station).size());

        // Wipes what the first download wrote, so the values found at the end can only come from
        // the interrupted one.
        station.setTemperatureTable(base, 0, {});
        station.clearRequests();
        // Mode, count and the first point are answered; the second point's selector is not.
        station.dropAfter(check_requests + 2 + 3);
        answer.box(QMessageBox::Ok);
        part<QPushButton>(*dialog, "download_pushButton")->click();
        QVERIFY(answer.waitUntilDone());
        QCOMPARE(answer.boxes().last().icon, QMessageBox::Critical);
        QVERIFY2(answer.boxes().last().text.startsWith(QLatin1String("Failed to connect to network coupler.")),
                 qPrintable(answer.boxes().last().text));
        // The failure has to reach the log widget as well as the box.
        QVERIFY(log_texts::last(*log).startsWith(QLatin1String("Failed to connect to network coupler.")));
        // Looks through the requests of all connections. The rfind call tests for a prefix, and
        // the texts of function 16 start with "fc16", so they do not match.
        for (const std::string &request : station.requestTexts())
            QVERIFY2(request.rfind("fc6 ", 0) != 0, request.c_str());
        // What was written stays in the module.
        QCOMPARE(station.registerValue(base + 32), uint16_t(1));
        // The count says 3 although just one point followed: the count is sent ahead of the points
        // and is not taken back.
        QCOMPARE(station.registerValue(base + 33), uint16_t(3));
        QCOMPARE(station.temperatureTable(base).at(0), pointWords(0.0f, 100.0f));
    }

    // No table read or loaded yet: nothing is written over the module's table.
    void noTableShownIsNotDownloaded()
    {
        // Two points on the module, so a download of an empty table would be noticed as a loss.
        station.setTemperatureTable(base, 2, {pointWords(0, 1000), pointWords(100, 1385.1f)});
        ModalAnswerer answer;
        auto dialog = std::make_unique<TemperatureDlg>(adapter, temperatureModule, log.get());
        // No catalog given: no opening upload, the dialog holds no table.
        station.clearRequests();
        answer.box(QMessageBox::Ok);
        part<QPushButton>(*dialog, "download_pushButton")->click();
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Warning);
        QCOMPARE(answer.boxes().at(0).text,
                 QStringLiteral("No temperature mapping table to download. Please import or load a table first."));
        // Refused before anything is sent; not even the online check opens a connection.
        QCOMPARE(station.connectionCount(), 0);
        QCOMPARE(station.temperatureTable(base).size(), size_t(2));
    }

    // A file with a mode and no points clears the module's table: mode, count 0, command.
    void anImportedEmptyTableIsDownloaded()
    {
        station.setTemperatureTable(base, 2, {pointWords(0, 1000), pointWords(100, 1385.1f)});
        ModalAnswerer answer;
        auto dialog = openDialog(answer);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("empty.csv"));
        {
            // The inner scope closes the file, which flushes it to disk before the dialog reads
            // it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Temperature,Analog\nMode,3\n");
        }
        // The file's mode line is what sets this empty table apart from having no table at all, so
        // the download is allowed.
        dialog->load_table_file(path);
        QCOMPARE(part<QTableWidget>(*dialog, "tableWidget")->rowCount(), 0);
        station.clearRequests();
        answer.box(QMessageBox::Ok);
        part<QPushButton>(*dialog, "download_pushButton")->click();
        QCOMPARE(answer.boxes().last().text, QStringLiteral("Download temperature mapping table successfully."));
        // No selector or float requests appear, as there are no points: mode 3, count 0 and the
        // command are the whole download.
        QCOMPARE(lastConnection(station),
                 (std::vector<std::string>{"fc16 12096 1 [0x0003]", "fc16 12097 1 [0x0000]",
                                           "fc6 " + std::to_string(base + CommandAddress) + " 1 [0x0007]"}));
        QCOMPARE(station.temperatureTable(base).size(), size_t(0));
    }

    void tableBeyondTheCountRegisterIsNotDownloaded()
    {
        TemperatureTable huge;
        // The bound is inclusive, giving 65536 points, one more than a 16-bit count can express.
        // Cut to 16 bits the count would be 0, which means an empty table.
        for (int i = 0; i <= 0xFFFF; ++i)
            huge.append({float(i), float(i)});
        ModalAnswerer answer;
        auto dialog = openDialog(answer);
        dialog->refresh_table(1, huge);
        station.clearRequests();
        answer.box(QMessageBox::Ok);
        part<QPushButton>(*dialog, "download_pushButton")->click();
        QCOMPARE(answer.boxes().last().icon, QMessageBox::Warning);
        QCOMPARE(answer.boxes().last().text,
                 QStringLiteral("The temperature mapping table has 65536 points, more than a module can hold (65535)."));
        QCOMPARE(station.connectionCount(), 0);
    }

    void builtInTerminalsDoNotCountInTheSlot()
    {
        // Kesto-R: two built-in terminals, then a digital module and the temperature module
        // at index 3, which is plug-in slot 1.
        useCoupler(NetworkAdapter::BuiltInIOModelCode, {DI16, TI4}, 3);
        station.setTemperatureTable(base, 8, {pointWords(-200, -5.891f), pointWords(0, 0), pointWords(100, 4.096f)});
        ModalAnswerer answer;
        auto dialog = std::make_unique<TemperatureDlg>(adapter, temperatureModule, log.get());
        dialog->set_module_list(modules);
        // A module with points opens quietly, so no answer was queued here.
        QCOMPARE(answer.boxes().size(), 0);
        QCOMPARE(dialog->current_mode(), qint16(8));
        QCOMPARE(dialog->current_table(),
                 (TemperatureTable{{-5.891f, -200}, {0, 0}, {4.096f, 100}}));
    }

    void stationGoneReportsAndKeepsTheTable()
    {
        ModalAnswerer answer;
        auto dialog = openDialog(answer);
        dialog->refresh_table(1, three_points);
        station.refuseConnections(true);
        answer.box(QMessageBox::Ok);
        part<QPushButton>(*dialog, "upload_pushButton")->click();
        // Undone before the checks, because a failing one leaves the test at once and would keep
        // the station closed.
        station.refuseConnections(false);
        QCOMPARE(answer.boxes().last().icon, QMessageBox::Critical);
        QCOMPARE(dialog->current_table(), three_points);
    }

    void importKeepsTheFolderAndRefusesBadFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString good = folder.filePath(QStringLiteral("good.csv"));
        const QString bad = folder.filePath(QStringLiteral("bad.csv"));
        QFile file(good);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Temperature, Analog\r\n0, 100\r\n50, 119.4\r\n100, 138.51\r\n\r\n\r\nMode, 1\r\n");
        // Both files are closed before the import, as their content may still sit in QFile's
        // buffer until then.
        file.close();
        QFile wrong(bad);
        QVERIFY(wrong.open(QIODevice::WriteOnly));
        wrong.write("Temperature, Analog\n0, 1\n1, 2\n2, 2\nMode, 1\n");
        wrong.close();

        ModalAnswerer answer;
        auto dialog = openDialog(answer);
        // Queued in the order they appear: the file dialog first, then the box with the result.
        answer.fileDialog(good);
        answer.box(QMessageBox::Ok);
        part<QPushButton>(*dialog, "import_pushButton")->click();
        QCOMPARE(answer.boxes().last().text,
                 QStringLiteral("Import temperature mapping table successfully. Filepath: %1").arg(good));
        QCOMPARE(dialog->current_table().size(), 3);
        QCOMPARE(part<QLabel>(*dialog, "mode")->text(), QStringLiteral("Resistance 0-500 Ohm"));
        QCOMPARE(QSettings().value(QStringLiteral("Settings/temperature_filepath")).toString(), folder.path());

        // Removed so that the check after the second import shows a refused file stores its folder
        // too.
        QSettings().remove(QStringLiteral("Settings/temperature_filepath"));
        answer.fileDialog(bad);
        answer.box(QMessageBox::Ok);
        part<QPushButton>(*dialog, "import_pushButton")->click();
        QCOMPARE(answer.boxes().last().icon, QMessageBox::Critical);
        QCOMPARE(answer.boxes().last().text,
                 QStringLiteral("Failed to import file. Abnormal value 2 and 2. Analog values can not be the same value"));
        QCOMPARE(dialog->current_table().size(), 3);
        QCOMPARE(QSettings().value(QStringLiteral("Settings/temperature_filepath")).toString(), folder.path());
    }

    void exportThenImportGivesTheSameTable()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("out.csv"));
        ModalAnswerer answer;
        auto dialog = openDialog(answer);
        dialog->refresh_table(1, three_points);
        answer.fileDialog(path);
        answer.box(QMessageBox::Ok);
        part<QPushButton>(*dialog, "export_pushButton")->click();
        QCOMPARE(answer.boxes().last().text,
                 QStringLiteral("Export temperature mapping table successfully. Filepath: %1").arg(path));
        // Mode and table are both changed first, so the values compared below can only come from
        // the file.
        dialog->refresh_table(2, {});
        dialog->load_table_file(path);
        QCOMPARE(dialog->current_mode(), qint16(1));
        QCOMPARE(dialog->current_table(), three_points);
    }

    void templateIsHandedOutWhenTheTableIsEmpty()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("mine.csv"));
        ModalAnswerer answer;
        auto dialog = openDialog(answer);
        answer.fileDialog(path);
        answer.box(QMessageBox::Ok);
        part<QPushButton>(*dialog, "export_pushButton")->click();
        QCOMPARE(answer.boxes().last().text,
                 QStringLiteral("Export temperature mapping table template successfully. Filepath: %1").arg(path));
        QFile copy(path);
        QFile original(QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/pt100_mode.csv"));
        QVERIFY(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        // The template is handed out byte for byte, not parsed and written anew.
        QCOMPARE(copy.readAll(), original.readAll());
        // The template's folder is not kept.
        QVERIFY(!QSettings().contains(QStringLiteral("Settings/temperature_filepath")));
    }

    // Export and Export template onto a full disk: no success is reported and the file
    // chosen keeps what it held.
    void exportToAFullDiskKeepsTheFile_data()
    {
        QTest::addColumn<bool>("withTable");
        QTest::newRow("table") << true;
        QTest::newRow("template") << false;
    }

    void exportToAFullDiskKeepsTheFile()
    {
        QFETCH(bool, withTable);
        FullDisk disk(QStringLiteral("table.csv"), "old table\n");
        if (!disk.ready)
            QSKIP("no small file system could be mounted here");
        const QString path = disk.path(QStringLiteral("table.csv"));
        ModalAnswerer answer;
        // Opening finds the empty table, which adds one box before the export starts.
        auto dialog = openDialog(answer);
        TemperatureTable many;
        for (int i = 0; i < 200; ++i)
            many.append({float(i), float(i * 10)});
        // The table decides what the button does: 200 points make it an export, none makes it hand
        // out the template.
        dialog->refresh_table(1, withTable ? many : TemperatureTable());
        // The opening box must stay out of the loop below: its text starts with "Upload
        // successfully" and would fail the search.
        const int before = answer.boxes().size();
        answer.fileDialog(path);
        answer.box(QMessageBox::Yes);  // replace the file
        if (!withTable)
            answer.box(QMessageBox::Ok);
        part<QPushButton>(*dialog, "export_pushButton")->click();
        answer.waitUntilDone(1000);
        for (int i = before; i < answer.boxes().size(); ++i)
            QVERIFY2(!answer.boxes().at(i).text.contains(QLatin1String("successfully")),
                     qPrintable(answer.boxes().at(i).text));
        // For the template the failure's text is fixed as well; for a table the test asks only
        // that no box claims success.
        if (!withTable)
            QCOMPARE(answer.boxes().last().text,
                     QStringLiteral("Failed to copy template file. Filepath: %1").arg(path));
        QCOMPARE(contentOf(path), QByteArray("old table\n"));
        // Exactly these two names: a partly written or temporary file must not stay behind. Hidden
        // files are listed because such a leftover may start with a dot, as the filler does.
        QCOMPARE(QDir(disk.folder.path()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{".filler", "table.csv"}));
    }

    void failedTemplateCopyKeepsTheExistingFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("keep.csv"));
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("my own table\n");
        existing.close();
        ModalAnswerer answer;
        auto dialog = openDialog(answer);
        // A program folder without the template.
        QTemporaryDir empty_program;
        // Switched after the dialog has opened, so only the export meets the folder without the
        // template.
        program_folder::setOverride(empty_program.path());
        answer.fileDialog(path);
        answer.box(QMessageBox::Yes);  // the file dialog's question about replacing the file
        answer.box(QMessageBox::Ok);
        part<QPushButton>(*dialog, "export_pushButton")->click();
        QVERIFY(answer.waitUntilDone());
        QCOMPARE(answer.boxes().last().icon, QMessageBox::Critical);
        QCOMPARE(answer.boxes().last().text, QStringLiteral("Failed to copy template file. Filepath: %1").arg(path));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("my own table\n"));
    }

    void predefinedTablesAreListedAndLoad()
    {
        ModalAnswerer answer;
        auto dialog = openDialog(answer);
        auto *combo = part<QComboBox>(*dialog, "table_comboBox");
        QStringList names;
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        // The order in which the dialog lists the files is not part of the test. The names are the
        // file names without ".csv".
        names.sort();
        QCOMPARE(names, (QStringList{"Pt100 IEC 60751", "Pt1000 IEC 60751", "Type K IEC 60584"}));
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            answer.box(QMessageBox::Ok);
            part<QPushButton>(*dialog, "load_pushButton")->click();
            QCOMPARE(answer.boxes().last().text, QStringLiteral("Load table '%1' successfully.").arg(combo->itemText(i)));
            QVERIFY(dialog->current_table().size() > 10);
        }
        // No box came up beyond those answered, so opening and all three loads show one each.
        QCOMPARE(answer.unexpected(), 0);
    }

    void missingPredefinedFolderLeavesTheListEmpty()
    {
        QTemporaryDir empty_program;
        // Set before the dialog is built, so it cannot pick up the shipped tables at any stage.
        program_folder::setOverride(empty_program.path());
        TemperatureDlg dialog(adapter, temperatureModule, log.get());
        QCOMPARE(part<QComboBox>(dialog, "table_comboBox")->count(), 0);
        // Load with nothing to load reports that no file was named; the table stays.
        dialog.refresh_table(1, three_points);
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        part<QPushButton>(dialog, "load_pushButton")->click();
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Critical);
        QCOMPARE(answer.boxes().at(0).text, QStringLiteral("Failed to load file. No file name specified"));
        QCOMPARE(dialog.current_table(), three_points);
    }
};

// Supplies main(), which runs initTestCase() once and init() before every test and every data row.
QTEST_MAIN(TestTemperatureDialog)
#include "tst_temperature_dialog.moc"
