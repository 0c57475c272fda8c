/*
 * Operates the dialogs for adding a coupler and adding a module as a user would: it finds their
 * child widgets by object name, types, selects and clicks, then reads the outcome through the
 * dialog's accessors. The shipped catalogs are loaded once at the start and also supply most
 * expected values, so the model checks follow the data files. Where OK must be refused, a
 * ModalAnswerer is armed before the click, and the boxes it recorded are compared afterwards. The
 * object names of the widgets are thus part of what these tests depend on.
 */
#include "ui/AddModuleDlg.h"
#include "ui/AddNetworkAdapterDlg.h"
#include "model/CouplerList.h"
#include "base/IPWidget.h"
#include "model/KSTXmlParser.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/xml_names.h"
#include "model/ModbusAddressCollection.h"
#include "model/ModuleList.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Ends in a slash, so file names are appended directly.
const QString kDataType = QStringLiteral(ONDRIX_SOURCE_DATA "/Data Type/");

// Returns the column titles from left to right. Each column needs a header item, since the pointer
// is used without a test.
QStringList headers(const QTableWidget *table)
{
    QStringList texts;
    for (int i = 0; i < table->columnCount(); ++i)
        texts << table->horizontalHeaderItem(i)->text();
    return texts;
}

} // namespace

// A slot whose name ends in _data supplies the rows for the slot of the same name without that
// ending, which then runs once per row.
class TestAddDialogs : public QObject
{
    Q_OBJECT

private:
    // Both lists are filled once in initTestCase and shared by the slots, which hand them to the
    // dialogs and read their expectations from the same objects.
    ModuleList::module_list_t modules;
    CouplerList::coupler_list_t couplers;

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
        // The profile goes into the process-wide collection, so it stays loaded for all the slots
        // that follow.
        KSTXmlParser(kDataType + QStringLiteral("Kesto.xml")).parse(ModbusAddressCollection::instance());
        modules = std::make_shared<ModuleList>(kDataType + QStringLiteral("RemoteIOModules.csv"));
        // The coupler list is built from the module list, so the modules have to be loaded first.
        couplers = std::make_shared<CouplerList>(modules, kDataType + QStringLiteral("remote-io-coupler.csv"));
        // A catalog file that cannot be found gives an empty list, as coupler_emptyCatalog shows.
        // This check turns that into a clear failure here, before front() is called on an empty
        // container; when initTestCase fails, QtTest skips the other slots.
        QVERIFY(couplers->couplers().size() >= 3);
    }

    // The empty first argument means that no address is in use yet. The dialog has to come up with
    // row 0 already chosen, so its title, product code and built-in modules are valid before any
    // click.
    void coupler_opensWithFirstModel()
    {
        AddNetworkAdapterDlg dialog({}, couplers);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Network Coupler"));
        QCOMPARE(dialog.size(), QSize(483, 324));
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint)));
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("CouplerTableWidget"));
        QVERIFY(table);
        // The match is exact, including the leading blank in the last title.
        QCOMPARE(headers(table), (QStringList{"Name", "Build-in Module", "Input size", " Output size"}));
        QCOMPARE(table->rowCount(), int(couplers->couplers().size()));
        QCOMPARE(table->currentRow(), 0);
        const auto first = couplers->couplers().front();
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("title_lineEdit"))->text(), first->modelName());
        QCOMPARE(dialog.productCode(), first->productCode());
        QCOMPARE(table->item(0, 1)->text(), first->kindName());
        QCOMPARE(table->item(0, 2)->text(), QString::number(first->inputSize()));
        QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
        // The first shipped model brings no built-in modules; the loop below compares the number
        // for each model in turn.
        QVERIFY(dialog.builtInModules().empty());

        // Choosing another model names the coupler after it and brings its built-in modules.
        for (int row = 0; row < table->rowCount(); ++row) {
            table->selectRow(row);
            // Taking the entry by row number also checks that the table keeps the catalog's order.
            const auto entry = couplers->couplers().at(size_t(row));
            QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("title_lineEdit"))->text(), entry->modelName());
            QCOMPARE(dialog.productCode(), entry->productCode());
            QCOMPARE(dialog.builtInModules().size(), entry->builtInModules().size());
        }
    }

    // The checks in their order: the first that fails shows its warning and keeps the
    // dialog open.
    void coupler_checks_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("title");
        // An empty warning marks a row that must be accepted; coupler_checks branches on it.
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty address") << "" << "Line 1" << "Please input a valid IP Address.";
        // Here and in the next row the title is empty too, so two checks would fail. The expected
        // text shows that the address is judged before the title.
        QTest::newRow("missing octet") << "192.168..10" << "" << "Please input a valid IP Address.";
        QTest::newRow("address in use, before the title") << "192.168.1.10" << "" << "Communication setting of the network coulper already exist.";
        QTest::newRow("empty title") << "192.168.1.11" << "" << "Please input a title";
        // The non-ASCII letter checks that the title survives the conversion to std::string.
        QTest::newRow("accepted") << "192.168.1.11" << "Linie Süd" << "";
        QTest::newRow("blank title accepted") << "192.168.1.12" << " " << "";
    }

    void coupler_checks()
    {
        QFETCH(QString, ip);
        QFETCH(QString, title);
        QFETCH(QString, warning);
        AddNetworkAdapterDlg dialog({"192.168.1.10", "192.168.1.20"}, couplers);
        dialog.show();
        dialog.findChild<IPWidget *>(QStringLiteral("ip_widget"))->setText(ip);
        dialog.findChild<QLineEdit *>(QStringLiteral("title_lineEdit"))->setText(title);

        ModalAnswerer answer;
        // Armed only when a warning is due, so on an accepted row no answer is waiting for a box.
        if (!warning.isEmpty())
            answer.box(QMessageBox::Ok);
        // click() runs the dialog's handler before it returns, including the time a modal warning
        // is open. The answer must therefore be queued before this line, and the checks below see
        // the final state.
        dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();

        if (warning.isEmpty()) {
            QCOMPARE(answer.boxes().size(), 0);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.ipAddress(), ip.toStdString());
            QCOMPARE(dialog.title(), title.toStdString());
        } else {
            QCOMPARE(answer.boxes().size(), 1);
            QCOMPARE(answer.boxes().at(0).text, warning);
            QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Warning);
            // Visibility is what proves that the dialog stayed open: QDialog's result is already
            // Rejected before anything is clicked, so the next check alone could not tell a
            // refused OK from a closed dialog.
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        QCOMPARE(answer.unexpected(), 0);
    }

    // Without a coupler catalog there is no model to choose: OK refuses with a warning.
    void coupler_emptyCatalog()
    {
        // The path does not exist, which gives a list without couplers and not an error.
        const auto empty = std::make_shared<CouplerList>(modules, QStringLiteral("/nonexistent/remote-io-coupler.csv"));
        AddNetworkAdapterDlg dialog({}, empty);
        dialog.show();
        QCOMPARE(dialog.findChild<QTableWidget *>(QStringLiteral("CouplerTableWidget"))->rowCount(), 0);
        // Address and title are both filled in properly, so the missing model is the only reason
        // left to refuse.
        dialog.findChild<IPWidget *>(QStringLiteral("ip_widget"))->setText(QStringLiteral("10.0.0.1"));
        dialog.findChild<QLineEdit *>(QStringLiteral("title_lineEdit"))->setText(QStringLiteral("Line"));
        ModalAnswerer answer;
        answer.box(QMessageBox::Ok);
        dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(answer.boxes().size(), 1);
        QCOMPARE(answer.boxes().at(0).text, QStringLiteral("Please select a network coupler model."));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.builtInModules().empty());
    }

    // Follows the dialog from its empty start to a created module: no row is chosen at first, so
    // the title is empty and OK is disabled, and selecting a row supplies the one and enables the
    // other.
    void module_opensWithOkDisabled()
    {
        AddModuleDlg dialog(modules);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Module"));
        QCOMPARE(dialog.size(), QSize(750, 400));
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        auto *title = dialog.findChild<QLineEdit *>(QStringLiteral("title_lineEdit"));
        auto *ok = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
        QCOMPARE(headers(table), (QStringList{"Model", "Description"}));
        QVERIFY(table->horizontalHeader()->stretchLastSection());
        QVERIFY(!ok->isEnabled());
        QVERIFY(title->text().isEmpty());

        // Every plug-in model of the catalog, in catalog order; built-in terminals never.
        QStringList expected;
        for (const auto &module : modules->modules()) {
            if (!module->isBuiltIn())
                expected << module->modelName();
        }
        QStringList shown;
        for (int row = 0; row < table->rowCount(); ++row)
            shown << table->item(row, 0)->text();
        QCOMPARE(shown, expected);

        // Row 2 needs at least three plug-in models in the catalog. As the table leaves out
        // built-in terminals, the index belongs to the filtered list and not to
        // modules->modules().
        table->selectRow(2);
        QCOMPARE(title->text(), expected.at(2));
        QVERIFY(ok->isEnabled());

        // Typing over the suggested title changes only the user name; the model still comes from
        // the selected row.
        title->setText(QStringLiteral("Station 3 inputs"));
        const auto module = dialog.createModule();
        QCOMPARE(module->modelName(), expected.at(2));
        QCOMPARE(module->userName(), QStringLiteral("Station 3 inputs"));
        // A module that is not digital must arrive with project values; a digital one may have
        // none.
        QVERIFY(!module->projectValues().isEmpty() || module->isDigital());
        // Each call makes a module of its own.
        QVERIFY(dialog.createModule() != module);
    }

    // A title a project file cannot store is refused with a warning; the dialog stays open.
    void titles_xmlCannotHold_data() { xml_names::addRows(); }

    // Puts the same name through both dialogs. The address and the module row are set beforehand,
    // so the name is the only thing that can be refused. The row has to be selected before the
    // title is typed, because selecting writes the model name into the title.
    void titles_xmlCannotHold()
    {
        QFETCH(QString, name);
        QFETCH(bool, storable);
        AddNetworkAdapterDlg couplerDialog({}, couplers);
        couplerDialog.findChild<IPWidget *>(QStringLiteral("ip_widget"))->setText(QStringLiteral("192.168.1.30"));
        AddModuleDlg moduleDialog(modules);
        moduleDialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"))->selectRow(0);
        // The casts give both pointers one type, which the braced list needs. The loop body works
        // for both because the two dialogs use the same object names for the title and the button
        // box.
        for (QDialog *dialog : {static_cast<QDialog *>(&couplerDialog), static_cast<QDialog *>(&moduleDialog)}) {
            dialog->show();
            auto *title = dialog->findChild<QLineEdit *>(QStringLiteral("title_lineEdit"));
            title->setText(name);
            // Confirms that the line edit kept the name unchanged; otherwise OK would be judging a
            // different text from the one in the row.
            QCOMPARE(title->text(), name);
            // A new answerer for each dialog, so the count of boxes starts from zero each time.
            ModalAnswerer answer;
            if (!storable)
                answer.box(QMessageBox::Ok);
            dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            QVERIFY(answer.waitUntilDone());
            QCOMPARE(answer.unexpected(), 0);
            // A storable name closes the dialog, any other leaves it open.
            QCOMPARE(dialog->isVisible(), !storable);
            QCOMPARE(dialog->result(), int(storable ? QDialog::Accepted : QDialog::Rejected));
            if (!storable) {
                QCOMPARE(answer.boxes().size(), 1);
                QCOMPARE(answer.boxes().at(0).icon, QMessageBox::Warning);
                QCOMPARE(answer.boxes().at(0).text, QStringLiteral("The name holds a character that a project file "
                                                                   "cannot store (a control character). Please remove it."));
            }
        }
        if (storable) {
            // The coupler title is handed over as a std::string, so the expected name takes the
            // same way through UTF-8. A name that this conversion alters, such as one with a lone
            // surrogate, would not equal the original. The module keeps a QString and is compared
            // directly.
            QCOMPARE(QString::fromStdString(couplerDialog.title()), QString::fromStdString(name.toStdString()));
            QCOMPARE(moduleDialog.createModule()->userName(), name);
        }
    }

    // Checks that an empty title is refused by both ways of accepting, the OK button and a double
    // click on a row, and that the dialog can still be accepted after two refusals.
    void module_titleCheck()
    {
        AddModuleDlg dialog(modules);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        auto *title = dialog.findChild<QLineEdit *>(QStringLiteral("title_lineEdit"));
        auto *ok = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
        table->selectRow(0);
        // Cleared after the selection, which has just filled in the model name.
        title->clear();

        ModalAnswerer answer;
        // Two answers are queued, one for the click and one for the double click, and the count
        // below expects both to have been used.
        answer.box(QMessageBox::Ok);
        answer.box(QMessageBox::Ok);
        ok->click();
        // A double click accepts through the same check.
        emit table->doubleClicked(table->model()->index(0, 1));
        QVERIFY(answer.waitUntilDone());
        QCOMPARE(answer.boxes().size(), 2);
        for (const auto &box : answer.boxes()) {
            QCOMPARE(box.text, QStringLiteral("Please input a title"));
            QCOMPARE(box.icon, QMessageBox::Warning);
        }
        QVERIFY(dialog.isVisible());

        // The title is taken as typed: blanks pass.
        title->setText(QStringLiteral("  "));
        // No answer is queued for this click, since a title of two blanks must pass without a
        // warning.
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.createModule()->userName(), QStringLiteral("  "));
        QCOMPARE(answer.unexpected(), 0);
    }

    // A row is selected first, so Cancel is tested with a complete choice that OK would accept.
    // Since Rejected is also the result of a dialog nobody has touched, the visibility check is
    // the one that shows Cancel worked.
    void module_cancel()
    {
        AddModuleDlg dialog(modules);
        dialog.show();
        dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"))->selectRow(0);
        dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // A catalog whose first rows are built-in terminals shows only the other models.
    void module_builtInRowsFirst()
    {
        // The folder and the catalog in it are deleted when this object goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("RemoteIOModules.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The two terminals take catalog positions 0 and 1, so table rows and catalog positions
        // differ by two. Table row 1 is LM-201 at position 3; a dialog that used the row number as
        // a catalog index would pick Terminal B instead.
        file.write("No,Model,Description,ProductCode,Kind,Inputs,Outputs,Type,P5,P24,BuiltIn\n"
                   "1,Terminal A,built-in,0xFFFF,1,16,8,,0W,0W,1\n"
                   "2,Terminal B,built-in,0xFFFE,1,16,8,,0W,0W,1\n"
                   "3,LM-101,inputs,340,1,16,0,,0.3W,0W,0\n"
                   "4,LM-201,analog inputs,1061,2,4,0,,0.6W,0W,0\n");
        // Closing flushes the buffered text to disk, so that ModuleList, which opens the file by
        // its path, reads all the rows.
        file.close();
        AddModuleDlg dialog(std::make_shared<ModuleList>(path));
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("LM-101"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("LM-201"));
        table->selectRow(1);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("title_lineEdit"))->text(), QStringLiteral("LM-201"));
        // The code 1061 shows that the created module, and not just the title, comes from the
        // right catalog entry; Terminal B would give 0xFFFE.
        QCOMPARE(dialog.createModule()->productCode(), 1061);
    }
};

QTEST_MAIN(TestAddDialogs)
#include "tst_add_dialogs.moc"
