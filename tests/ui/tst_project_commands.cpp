/*
 * Drives the main window through its actions and checks the device tree, log, title, saved files
 * and message boxes after adding, moving, renaming, deleting, saving, opening and closing. The
 * dialogs are modal, so a test first queues handlers on the answerer in the order the dialogs will
 * appear, then triggers the action and waits for the queue to finish. A new folder, answerer and
 * window are made before each test function or data row. Helpers build a common two-coupler
 * project and compare the tree rows with the modules behind them.
 */
#include "ui/AddModuleDlg.h"
#include "ui/AddNetworkAdapterDlg.h"
#include "ui/DeviceTreeWidget.h"
#include "base/IPWidget.h"
#include "base/LogTableWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/xml_names.h"
#include "base/ProgramFolder.h"
#include "model/Serializer.h"
#include "ui/TavrelOndrix.h"
#include "tests/ui/window_fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QInputDialog>
#include <QtTest>

#include <memory>

namespace {

using window_fixture::clickOk;
using window_fixture::lastLog;
using window_fixture::treeTexts;


// A wrong name ends the run through qFatal, so callers can use the result without a null check.
QAction *action(TavrelOndrix &window, const char *name)
{
    auto *found = window.findChild<QAction *>(QLatin1String(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

// Looked up on each call instead of being cached, because a test may replace its window with a new
// one halfway through.
DeviceTreeWidget *tree(TavrelOndrix &window)
{
    return window.findChild<DeviceTreeWidget *>(QStringLiteral("device_treeWidget"));
}

// The file closes when it goes out of scope, so the content is on disk before the caller lets the
// window open it. A failed QVERIFY leaves this helper only, not the calling test.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class TestProjectCommands : public QObject
{
    Q_OBJECT

private:
    // A folder of its own for every test function and data row.
    std::unique_ptr<QTemporaryDir> folder;
    // Shared by the helpers below. A test that needs a second window assigns a new one here, and
    // the helpers then work on that.
    std::unique_ptr<TavrelOndrix> window;
    std::unique_ptr<ModalAnswerer> answer;

    // Adds a coupler of the catalog row `row` through the add-coupler dialog.
    void addCoupler(int row, const QString &ip, const QString &title)
    {
        // The handler is queued before the trigger, since the dialog appears during it. The
        // arguments are captured by value, so the handler holds its own copies whenever it runs. A
        // QVERIFY inside it marks the test as failed but returns from the handler only.
        answer->dialog([=](QWidget *widget) {
            auto *dialog = qobject_cast<AddNetworkAdapterDlg *>(widget);
            QVERIFY(dialog);
            dialog->findChild<QTableWidget *>(QStringLiteral("CouplerTableWidget"))->selectRow(row);
            dialog->findChild<IPWidget *>(QStringLiteral("ip_widget"))->setText(ip);
            dialog->findChild<QLineEdit *>(QStringLiteral("title_lineEdit"))->setText(title);
            clickOk(dialog);
        });
        action(*window, "actionNetwork_Adapter")->trigger();
        QVERIFY(answer->waitUntilDone());
    }

    // Adds a module of the named model to the selected row's coupler.
    void addModule(const QString &model, const QString &title)
    {
        // The row is found by the model text, so the test does not depend on the table's order,
        // and a missing model fails with its name. Which coupler gets the module depends on the
        // selection at the time of the trigger.
        answer->dialog([=](QWidget *widget) {
            auto *dialog = qobject_cast<AddModuleDlg *>(widget);
            QVERIFY(dialog);
            auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
            const auto found = table->findItems(model, Qt::MatchExactly);
            QVERIFY2(!found.isEmpty(), qPrintable(model));
            table->selectRow(found.first()->row());
            dialog->findChild<QLineEdit *>(QStringLiteral("title_lineEdit"))->setText(title);
            clickOk(dialog);
        });
        action(*window, "actionModule")->trigger();
        QVERIFY(answer->waitUntilDone());
    }

    // Selects exactly one row: select(0, 2) takes the third module of the first coupler, and
    // select(1) takes the second coupler itself. The clearing is a selection change of its own,
    // which matters to a test that counts the signals.
    void select(int coupler, int module = -1)
    {
        QTreeWidgetItem *item = tree(*window)->topLevelItem(coupler);
        if (module >= 0)
            item = item->child(module);
        tree(*window)->clearSelection();
        item->setSelected(true);
    }

    // Every coupler row's children are its modules in module order, labelled by position.
    void verifyTreeMatchesModules()
    {
        for (int i = 0; i < tree(*window)->topLevelItemCount(); ++i) {
            DeviceTreeWidgetItem *item = tree(*window)->couplerItem(i);
            const auto coupler = item->coupler();
            QVERIFY(coupler);
            QCOMPARE(item->text(0), coupler->displayName());
            // The counts are compared first. A mismatch returns here, so the indexing below cannot
            // run past the end of the modules.
            QCOMPARE(item->childCount(), int(coupler->modules.size()));
            for (int k = 0; k < item->childCount(); ++k) {
                // Compares the module objects, not only their texts, so two rows swapped between
                // modules of the same name would still be noticed.
                QCOMPARE(item->childItem(k)->module(), coupler->modules.at(size_t(k)));
                // The label depends on the position: the same built-in name reads 'I' at k = 0 and
                // 'II' at k = 1. A row moved without new labels would fail here.
                QCOMPARE(item->childItem(k)->text(0), coupler->modules.at(size_t(k))->label(k));
            }
        }
    }

    // A small project: a base coupler with three modules and a Kesto-R coupler.
    void buildProject()
    {
        // The order counts. A new coupler becomes the selected row, so the three modules have to
        // be added before the second coupler takes the selection. The result is two top-level
        // rows, the first with three children and the second with its two built-in modules, and it
        // has not been saved.
        addCoupler(0, QStringLiteral("192.168.1.10"), QStringLiteral("Line 1"));
        addModule(QStringLiteral("LM-101"), QStringLiteral("Inputs"));
        addModule(QStringLiteral("LM-204"), QStringLiteral("Analog out"));
        addModule(QStringLiteral("LM-203"), QStringLiteral("Temperatures"));
        addCoupler(1, QStringLiteral("192.168.1.11"), QStringLiteral("Line 2"));
    }

    QString path(const QString &name) const { return folder->filePath(name); }

    // Accepts the next file dialog with `file`. The dialog keeps a focused name field as
    // typed, so the focus goes first; the accept runs after the handler has returned, so
    // that a box it opens can be answered in turn.
    void answerFile(const QString &file)
    {
        answer->dialog([file](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            QVERIFY(dialog);
            if (QWidget *focused = dialog->focusWidget())
                focused->clearFocus();
            dialog->selectFile(file);
            // The dialog is the timer's context, so the call is dropped if the dialog is destroyed
            // first. The cast is needed because accept() is protected in QFileDialog but public in
            // QDialog.
            QTimer::singleShot(0, dialog, [dialog] { static_cast<QDialog *>(dialog)->accept(); });
        });
    }

    // Saves through Save As to `file`.
    void saveAs(const QString &file)
    {
        // Queues the file dialog and no box, so it suits saves that succeed. A test that expects a
        // failure box queues the answers itself.
        answerFile(file);
        action(*window, "actionSave_As")->trigger();
        QVERIFY(answer->waitUntilDone());
    }

    // If the project is modified, the save question comes before the file dialog, so its answer
    // has to be queued before this is called.
    void open(const QString &file)
    {
        answerFile(file);
        action(*window, "actionOpen")->trigger();
        QVERIFY(answer->waitUntilDone());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
        // Stays set for the whole run, so the windows made by the tests all read the same shipped
        // data files.
        program_folder::setOverride(QStringLiteral(ONDRIX_SOURCE_DATA));
    }

    void init()
    {
        // Settings outlive a window, so a folder remembered by an earlier test would carry over
        // into this one. The organization and application names set in initTestCase() decide which
        // settings are cleared.
        QSettings().clear();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        // Made before the window, so that a box opened during construction already finds an
        // answerer.
        answer = std::make_unique<ModalAnswerer>();
        window = std::make_unique<TavrelOndrix>(QStringLiteral("en"));
        window->show();
    }

    void cleanup()
    {
        // Runs after the test body, so a nonzero count fails a test whose own checks all passed.
        // This is what lets a test claim that no question was asked simply by queuing no answer.
        QCOMPARE(answer->unexpected(), 0);
        // Closing asks; the window is destroyed without it.
        window.reset();
        // Goes after the window, so the answerer is still there while the window is being
        // destroyed.
        answer.reset();
    }

    void addCoupler_withBuiltInModules()
    {
        // Catalog row 1 is the coupler that brings two built-in modules, while row 0 comes without
        // any. Two of the first kind are needed to see whether they share modules.
        addCoupler(1, QStringLiteral("192.168.1.11"), QStringLiteral("Line R"));
        QCOMPARE(lastLog(*window), QStringLiteral("Add network coupler successfully, Target: Line R (192.168.1.11)"));
        addCoupler(1, QStringLiteral("192.168.1.12"), QStringLiteral("Line R2"));
        addCoupler(0, QStringLiteral("192.168.1.13"), QStringLiteral("Base"));
        QCOMPARE(treeTexts(*window), (QStringList{"Line R (192.168.1.11)", "  Built-in I/O 'I'", "  Built-in I/O 'II'",
                                                  "Line R2 (192.168.1.12)", "  Built-in I/O 'I'", "  Built-in I/O 'II'",
                                                  "Base (192.168.1.13)"}));
        verifyTreeMatchesModules();
        // The new coupler is the selected row.
        QCOMPARE(tree(*window)->selectedItem(), tree(*window)->couplerItem(2));

        // Each coupler holds built-in modules of its own.
        const auto first = tree(*window)->couplerItem(0)->coupler();
        const auto second = tree(*window)->couplerItem(1)->coupler();
        QVERIFY(first->modules.at(0) != second->modules.at(0));
        // Renames a module in the first coupler only. If both couplers held the same module, the
        // new name would turn up in the second one too.
        first->modules.at(0)->setUserName(QStringLiteral("Changed"));
        QCOMPARE(second->modules.at(0)->userName(), QStringLiteral("Built-in I/O"));
        const auto values = first->modules.at(0)->projectValues();
        // For each key, the second module must hold something unequal to what the first one holds.
        // Values shared between the two modules would fail here.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            QVERIFY(second->modules.at(0)->projectValues().value(it.key()) != it.value());

        // An address already in the project is refused by the dialog; Cancel adds nothing.
        answer->dialog([](QWidget *widget) {
            widget->findChild<IPWidget *>(QStringLiteral("ip_widget"))->setText(QStringLiteral("192.168.1.12"));
            widget->findChild<QLineEdit *>(QStringLiteral("title_lineEdit"))->setText(QStringLiteral("Again"));
            clickOk(widget);
        });
        // One trigger uses three answers in turn: OK in the dialog, OK on the box it raises, and
        // then Cancel on the dialog that is still waiting after the box.
        answer->box(QMessageBox::Ok);
        answer->dialog([](QWidget *widget) { static_cast<QDialog *>(widget)->reject(); });
        action(*window, "actionNetwork_Adapter")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(answer->boxes().last().text, QStringLiteral("Communication setting of the network coulper already exist."));
        QCOMPARE(tree(*window)->topLevelItemCount(), 3);
    }

    void addModule_appendsAndRespectsLimits()
    {
        addCoupler(0, QStringLiteral("10.0.0.1"), QStringLiteral("Line"));
        addModule(QStringLiteral("LM-101"), QStringLiteral("Inputs"));
        // A module row selected: the module goes to its coupler.
        select(0, 0);
        addModule(QStringLiteral("LM-201"), QStringLiteral("Analog"));
        QCOMPARE(treeTexts(*window), (QStringList{"Line (10.0.0.1)", "  Inputs", "  Analog"}));
        QVERIFY(tree(*window)->couplerItem(0)->isExpanded());
        verifyTreeMatchesModules();

        // The 5 V budget: modules of 1.2 W each until the next would pass 10 W.
        const auto coupler = tree(*window)->couplerItem(0)->coupler();
        // At 8.5 W one more module still fits, making 9.7 W. At 9.0 W the loop stops, since 10.2 W
        // would pass the limit. The loop ends because each module added raises the consumption.
        while (coupler->powerConsumption5V() + 1.2 <= 10.0)
            addModule(QStringLiteral("LM-301"), QStringLiteral("Axis"));
        const int modules = int(coupler->modules.size());
        // Six significant digits hide the rounding noise from adding up 1.2 repeatedly, so a sum a
        // hair off 9.7 is still written as 9.7, as the message is expected to show it.
        const QString current = QString::number(coupler->powerConsumption5V(), 'g', 6);
        answer->dialog([](QWidget *widget) {
            auto *table = widget->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
            table->selectRow(table->findItems(QStringLiteral("LM-301"), Qt::MatchExactly).first()->row());
            widget->findChild<QLineEdit *>(QStringLiteral("title_lineEdit"))->setText(QStringLiteral("One too many"));
            clickOk(widget);
        });
        answer->box(QMessageBox::Ok);
        action(*window, "actionModule")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(answer->boxes().last().text,
                 QStringLiteral("Failed to add module \"One too many\". Exceed the maximum power supply 10 W, current power consumption %1 W").arg(current));
        QCOMPARE(answer->boxes().last().icon, QMessageBox::Warning);
        // The refused module must be missing from both the coupler and the tree. The count was
        // taken just before the attempt.
        QCOMPARE(int(coupler->modules.size()), modules);
        QCOMPARE(tree(*window)->couplerItem(0)->childCount(), modules);
    }

    void move_keepsTreeAndModulesInStep()
    {
        buildProject();
        // Starts from the last module, Temperatures at position 2. One move up puts it at position
        // 1, and the selection must go with it, because the next moves act on whatever is
        // selected.
        select(0, 2);
        action(*window, "actionMove_Up")->trigger();
        QCOMPARE(treeTexts(*window).mid(0, 4), (QStringList{"Line 1 (192.168.1.10)", "  Inputs", "  Temperatures", "  Analog out"}));
        QCOMPARE(tree(*window)->selectedItem(), tree(*window)->couplerItem(0)->childItem(1));
        verifyTreeMatchesModules();
        // From position 1 the row goes up to 0, then down to 1 and 2, which restores the original
        // order.
        action(*window, "actionMove_Up")->trigger();
        action(*window, "actionMove_Down")->trigger();
        action(*window, "actionMove_Down")->trigger();
        QCOMPARE(treeTexts(*window).mid(0, 4), (QStringList{"Line 1 (192.168.1.10)", "  Inputs", "  Analog out", "  Temperatures"}));
        verifyTreeMatchesModules();

        // A moved coupler row keeps its expanded state.
        DeviceTreeWidgetItem *expanded = tree(*window)->couplerItem(0);
        // The row pointers are kept across the moves. Comparing them afterwards shows that the
        // same row objects changed places instead of being created anew.
        DeviceTreeWidgetItem *collapsed = tree(*window)->couplerItem(1);
        QVERIFY(expanded->isExpanded());
        // One row is expanded and the other collapsed, so a state that stayed with the position
        // instead of the row would show.
        collapsed->setExpanded(false);
        select(0);
        action(*window, "actionMove_Down")->trigger();
        QCOMPARE(tree(*window)->couplerItem(1), expanded);
        QVERIFY(expanded->isExpanded());
        QVERIFY(!collapsed->isExpanded());
        QCOMPARE(tree(*window)->selectedItem(), expanded);
        action(*window, "actionMove_Up")->trigger();
        QCOMPARE(tree(*window)->couplerItem(0), expanded);
        QVERIFY(expanded->isExpanded());
        verifyTreeMatchesModules();
    }

    void rename_modulesAndCouplers()
    {
        buildProject();
        select(0, 1);
        answer->inputDialog(QStringLiteral("Outputs"));
        action(*window, "actionRename")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(tree(*window)->couplerItem(0)->child(1)->text(0), QStringLiteral("Outputs"));

        // The built-in modules keep their position marks.
        select(1, 0);
        answer->inputDialog(QStringLiteral("Terminal"));
        action(*window, "actionRename")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(tree(*window)->couplerItem(1)->child(0)->text(0), QStringLiteral("Terminal 'I'"));

        select(1);
        // Spaces alone count as a name and are not trimmed. The three typed here plus the one
        // before the bracket make the four spaces expected in the row text.
        answer->inputDialog(QStringLiteral("   "));
        action(*window, "actionRename")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(tree(*window)->couplerItem(1)->text(0), QStringLiteral("    (192.168.1.11)"));

        // The coupler row is still selected from the step before. The empty name is refused with a
        // box, and the row keeps its name of spaces.
        answer->inputDialog(QString());
        answer->box(QMessageBox::Ok);
        action(*window, "actionRename")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(answer->boxes().last().text, QStringLiteral("Name cannot be empty."));
        QCOMPARE(tree(*window)->couplerItem(1)->text(0), QStringLiteral("    (192.168.1.11)"));
        verifyTreeMatchesModules();
    }

    // A name a project file cannot store: the rename dialog warns and stays open, and
    // nothing is renamed until a storable name is given.
    void rename_namesXmlCannotHold_data() { xml_names::addRows(); }

    // Runs once for each row of the data function above, which has to supply the columns `name`
    // and `storable`.
    void rename_namesXmlCannotHold()
    {
        QFETCH(QString, name);
        QFETCH(bool, storable);
        buildProject();
        // -1 stands for the coupler row and 1 for its second module, so both kinds of row go
        // through the rename dialog.
        for (const int module : {-1, 1}) {
            select(0, module);
            QTreeWidgetItem *item = module < 0 ? tree(*window)->topLevelItem(0) : tree(*window)->topLevelItem(0)->child(module);
            const QString before = item->text(0);
            bool stayedOpen = false;
            // Capturing by reference works because the handler runs before this pass of the loop
            // ends, and it has to report back through `stayedOpen`.
            answer->dialog([&](QWidget *widget) {
                auto *input = qobject_cast<QInputDialog *>(widget);
                QVERIFY(input);
                input->setTextValue(name);
                input->accept();  // a refused name shows its warning here, before accept returns
                // A dialog that took the name is hidden by now, and one that refused it is still
                // visible. That one must be rejected by hand, or the rename action would go on
                // waiting for it.
                stayedOpen = input->isVisible();
                if (stayedOpen)
                    input->reject();
            });
            if (!storable)
                answer->box(QMessageBox::Ok);
            // The recorded boxes add up over both passes, so the check is relative: a refused name
            // takes the count from 0 to 1 for the coupler and from 1 to 2 for the module.
            const int boxes = answer->boxes().size();
            action(*window, "actionRename")->trigger();
            QVERIFY(answer->waitUntilDone());
            QCOMPARE(stayedOpen, !storable);
            QCOMPARE(answer->boxes().size(), boxes + (storable ? 0 : 1));
            if (storable) {
                // Only the start is compared, because a coupler row adds its address after the
                // name and a module row may add a position mark.
                QVERIFY2(item->text(0).startsWith(name), qPrintable(item->text(0)));
            } else {
                QCOMPARE(answer->boxes().last().icon, QMessageBox::Warning);
                QCOMPARE(item->text(0), before);
            }
        }
        verifyTreeMatchesModules();
    }

    void delete_modulesAndCouplers()
    {
        buildProject();
        select(0, 0);
        // Refuses first: after No, all three modules must still be there.
        answer->box(QMessageBox::No);
        action(*window, "actionDelete")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(answer->boxes().last().text, QStringLiteral("Do you really want to delete Inputs?"));
        QCOMPARE(answer->boxes().last().icon, QMessageBox::Question);
        QCOMPARE(tree(*window)->couplerItem(0)->childCount(), 3);

        answer->box(QMessageBox::Yes);
        action(*window, "actionDelete")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(lastLog(*window), QStringLiteral("Delete item successfully, Target: Inputs"));
        QCOMPARE(treeTexts(*window).mid(0, 3), (QStringList{"Line 1 (192.168.1.10)", "  Analog out", "  Temperatures"}));
        verifyTreeMatchesModules();

        for (int i = 0; i < 2; ++i) {
            select(0);
            answer->box(QMessageBox::Yes);
            action(*window, "actionDelete")->trigger();
            QVERIFY(answer->waitUntilDone());
        }
        QCOMPARE(tree(*window)->topLevelItemCount(), 0);
        QCOMPARE(lastLog(*window), QStringLiteral("Delete item successfully, Target: Line 2 (192.168.1.11)"));
        // The project commands are off again.
        QVERIFY(!action(*window, "actionModule")->isEnabled());
        QVERIFY(!action(*window, "actionDelete")->isEnabled());
        // Adding a coupler needs no selection, so it stays available in an empty project.
        QVERIFY(action(*window, "actionNetwork_Adapter")->isEnabled());
    }

    // Built by hand, saved, opened in a new window: the same project.
    void saveAndOpen_roundTrip()
    {
        buildProject();
        const QStringList built = treeTexts(*window);
        const QString file = path(QStringLiteral("plant.ondp"));
        // Save without a path runs Save As.
        answerFile(file);
        action(*window, "actionSave")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(lastLog(*window), QStringLiteral("Save project is completed. Path: %1").arg(file));
        QCOMPARE(window->windowTitle(), QStringLiteral("Ondrix : plant.ondp"));
        // The folder of the file is remembered, not the path of the file.
        QCOMPARE(QSettings().value(QStringLiteral("Settings/filepath")).toString(), folder->path());
        QVERIFY(QFile::exists(file));

        // Save again goes to the same file without asking.
        QFile::remove(file);
        action(*window, "actionSave")->trigger();
        QVERIFY(QFile::exists(file));

        // The new window is built before the old one is destroyed, so for a moment both exist. The
        // settings and the answerer carry over, but the project must come from the file.
        window = std::make_unique<TavrelOndrix>(QStringLiteral("en"));
        window->show();
        open(file);
        QCOMPARE(lastLog(*window), QStringLiteral("Open project is completed. Path: %1").arg(file));
        QCOMPARE(treeTexts(*window), built);
        QCOMPARE(window->windowTitle(), QStringLiteral("Ondrix : plant.ondp"));
        verifyTreeMatchesModules();
        // Opened and not changed: New does not ask.
        action(*window, "actionNew")->trigger();
        QCOMPARE(tree(*window)->topLevelItemCount(), 0);
        QCOMPARE(lastLog(*window), QStringLiteral("New empty project is created."));
        QCOMPARE(window->windowTitle(), QStringLiteral("Ondrix"));
    }

    // Opening over a project with a selection: the rows are replaced with one selection
    // change, which lands on the last coupler; a file without couplers empties the project
    // and turns the row actions off.
    void open_replacesWithOneSelectionChange()
    {
        buildProject();
        const QString file = path(QStringLiteral("plant.ondp"));
        saveAs(file);
        select(0, 1);
        // Created after select(), whose own selection changes would otherwise be counted. The
        // project was saved above, so opening asks nothing first.
        QSignalSpy selection(tree(*window), &QTreeWidget::itemSelectionChanged);
        open(file);
        QCOMPARE(selection.count(), 1);
        QCOMPARE(tree(*window)->selectedItem(), tree(*window)->couplerItem(1));
        // The selected coupler is the last of two, so it can move up but not down.
        QVERIFY(action(*window, "actionMove_Up")->isEnabled());
        QVERIFY(!action(*window, "actionMove_Down")->isEnabled());

        const QString empty = path(QStringLiteral("empty.ondp"));
        writeFile(empty, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProjectInfo>\n"
                         "    <AppVersion ver=\"1.1.7.3\"/>\n</ProjectInfo>\n");
        open(empty);
        QCOMPARE(lastLog(*window), QStringLiteral("Open project is completed. Path: %1").arg(empty));
        QCOMPARE(tree(*window)->topLevelItemCount(), 0);
        QCOMPARE(tree(*window)->selectedItem(), nullptr);
        QVERIFY(!action(*window, "actionModule")->isEnabled());
        QVERIFY(!action(*window, "actionDelete")->isEnabled());
        QVERIFY(!action(*window, "actionRename")->isEnabled());
    }

    // A moved row stays selected and the move actions follow its new place.
    void move_updatesTheActions()
    {
        buildProject();
        // The module goes from position 2 to 1, where both directions are possible, and then to 0,
        // where only down is left.
        select(0, 2);
        action(*window, "actionMove_Up")->trigger();
        QCOMPARE(tree(*window)->selectedItems().size(), 1);
        QVERIFY(action(*window, "actionMove_Up")->isEnabled());
        QVERIFY(action(*window, "actionMove_Down")->isEnabled());
        action(*window, "actionMove_Up")->trigger();
        QCOMPARE(tree(*window)->selectedItem(), tree(*window)->couplerItem(0)->childItem(0));
        QVERIFY(!action(*window, "actionMove_Up")->isEnabled());
        QVERIFY(action(*window, "actionMove_Down")->isEnabled());
        select(0);
        // With two couplers, a single move takes the first one to the end, so the enabled action
        // flips from down to up.
        action(*window, "actionMove_Down")->trigger();
        QCOMPARE(tree(*window)->selectedItem(), tree(*window)->couplerItem(1));
        QVERIFY(action(*window, "actionMove_Up")->isEnabled());
        QVERIFY(!action(*window, "actionMove_Down")->isEnabled());
    }

    // A name typed without an extension is saved as a project file the Open filter lists.
    void saveAs_addsTheProjectExtension()
    {
        buildProject();
        saveAs(path(QStringLiteral("plant")));
        const QString file = path(QStringLiteral("plant.ondp"));
        QVERIFY(QFile::exists(file));
        // The typed name must not be left behind as a second file without the extension.
        QVERIFY(!QFile::exists(path(QStringLiteral("plant"))));
        QCOMPARE(lastLog(*window), QStringLiteral("Save project is completed. Path: %1").arg(file));
        QCOMPARE(window->windowTitle(), QStringLiteral("Ondrix : plant.ondp"));
    }

    void saveQuestion_beforeNew_data()
    {
        // The button travels as an int and is cast back in the test. `cleared` tells whether New
        // empties the tree, `saved` whether the file is written before that.
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Cancel keeps the project") << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("No discards it") << int(QMessageBox::No) << true << false;
        QTest::newRow("Yes saves, then clears") << int(QMessageBox::Yes) << true << true;
    }

    void saveQuestion_beforeNew()
    {
        QFETCH(int, button);
        QFETCH(bool, cleared);
        QFETCH(bool, saved);
        buildProject();
        const QString file = path(QStringLiteral("new-%1.ondp").arg(button));
        saveAs(file);
        select(0);
        addModule(QStringLiteral("LM-101"), QStringLiteral("Later"));
        // With the earlier save removed, the file exists at the end only if the question led to a
        // new one.
        QFile::remove(file);

        answer->box(QMessageBox::StandardButton(button));
        action(*window, "actionNew")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(answer->boxes().size(), 1);
        const auto &box = answer->boxes().at(0);
        QCOMPARE(box.text, QStringLiteral("Project is modified. Do you want to save?"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(int(box.buttons), int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
        QCOMPARE(tree(*window)->topLevelItemCount(), cleared ? 0 : 2);
        QCOMPARE(QFile::exists(file), saved);
    }

    // An unsaved project: Yes runs Save As, and a cancelled Save As is a Cancel: New, Open
    // and closing all stop and the project stays.
    void saveQuestion_yesWithoutFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("New") << QStringLiteral("actionNew");
        QTest::newRow("Open") << QStringLiteral("actionOpen");
        // The empty command stands for closing the window, which is a call on the window and not
        // an action.
        QTest::newRow("close") << QString();
    }

    void saveQuestion_yesWithoutFile()
    {
        QFETCH(QString, command);
        buildProject();
        const int couplers = tree(*window)->topLevelItemCount();
        QVERIFY(couplers > 0);
        // The project was never saved, so Yes leads on to a file dialog. The two answers are
        // queued in that order.
        answer->box(QMessageBox::Yes);
        answer->cancelFileDialog();
        // close() returns false when the window refuses to close, which is how the cancelled Save
        // As shows here.
        if (command.isEmpty())
            QVERIFY(!window->close());
        else
            action(*window, qPrintable(command))->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(tree(*window)->topLevelItemCount(), couplers);
        QVERIFY(lastLog(*window) != QStringLiteral("New empty project is created."));
        // Still modified: the next New asks again.
        answer->box(QMessageBox::Cancel);
        action(*window, "actionNew")->trigger();
        QVERIFY(answer->waitUntilDone());
    }

    void saveQuestion_beforeOpen_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opened");
        QTest::newRow("Cancel: no file dialog") << int(QMessageBox::Cancel) << false;
        QTest::newRow("No: opens") << int(QMessageBox::No) << true;
        QTest::newRow("Yes: saves, then opens") << int(QMessageBox::Yes) << true;
    }

    void saveQuestion_beforeOpen()
    {
        QFETCH(int, button);
        QFETCH(bool, opened);
        // Prepares the file to be opened later. It is saved before New, so New asks nothing and
        // the second project starts from an empty tree.
        addCoupler(0, QStringLiteral("10.0.0.7"), QStringLiteral("Other"));
        const QString other = path(QStringLiteral("other-%1.ondp").arg(button));
        saveAs(other);
        action(*window, "actionNew")->trigger();

        buildProject();
        const QString current = path(QStringLiteral("current-%1.ondp").arg(button));
        saveAs(current);
        select(0);
        addModule(QStringLiteral("LM-101"), QStringLiteral("Later"));

        answer->box(QMessageBox::StandardButton(button));
        // After Cancel no file dialog may follow, so none is queued and one that appeared would
        // fail the test in cleanup().
        if (opened)
            answerFile(other);
        action(*window, "actionOpen")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(answer->boxes().at(0).text, QStringLiteral("Project is modified. Do you want to save?"));
        QCOMPARE(treeTexts(*window).first(), opened ? QStringLiteral("Other (10.0.0.7)") : QStringLiteral("Line 1 (192.168.1.10)"));
        if (button == QMessageBox::Yes) {
            // The saved file holds the module added last.
            const QString saved = QString::fromUtf8([&] { QFile f(current); f.open(QIODevice::ReadOnly); return f.readAll(); }());
            QVERIFY(saved.contains(QStringLiteral("UserName=\"Later\"")));
        }
    }

    void open_failures_data()
    {
        QTest::addColumn<QByteArray>("content");
        // An empty text means that no box is expected and the failure shows in the log alone.
        QTest::addColumn<QString>("box");
        QTest::newRow("not XML") << QByteArray("no project") << "";
        QTest::newRow("no coupler") << QByteArray("<ProjectInfo><AppVersion ver=\"1.5.9.0\"/></ProjectInfo>") << "";
        // The first coupler is well formed, but one bad ID further on is enough to reject the
        // whole file.
        QTest::newRow("ID not a number")
            << QByteArray("<ProjectInfo><CouplerNode ID=\"0x0702\" UserName=\"A\" IP=\"1.1.1.1\"/><CouplerNode ID=\"x\"/></ProjectInfo>") << "";
        QTest::newRow("unknown model") << QByteArray("<ProjectInfo><CouplerNode ID=\"0x4444\" UserName=\"A\" IP=\"1.1.1.1\"/></ProjectInfo>") << "";
        QTest::newRow("newer version")
            << QByteArray("<ProjectInfo><AppVersion ver=\"1.5.10.0\"/><CouplerNode ID=\"0x0702\" UserName=\"A\" IP=\"1.1.1.1\"/></ProjectInfo>")
            << "Cannot open project file created by newer version 1.5.10.0, Current version: 1.5.9.0";
    }

    // A file that yields no project leaves the tree, the path and the title as they were.
    void open_failures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, box);
        buildProject();
        const QString saved = path(QStringLiteral("kept.ondp"));
        // Saving first gives the project a path and a title to keep, and leaves it unmodified, so
        // the open goes to the file dialog without a question.
        saveAs(saved);
        const QStringList before = treeTexts(*window);
        const QString bad = path(QStringLiteral("bad.ondp"));
        writeFile(bad, content);

        answerFile(bad);
        // The box comes after the file has been chosen and read, so its answer is queued behind
        // the file dialog.
        if (!box.isEmpty())
            answer->box(QMessageBox::Ok);
        action(*window, "actionOpen")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(lastLog(*window), QStringLiteral("Open project is failed. Path: %1").arg(bad));
        QCOMPARE(answer->boxes().size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(answer->boxes().at(0).text, box);
            QCOMPARE(answer->boxes().at(0).icon, QMessageBox::Critical);
        }
        QCOMPARE(treeTexts(*window), before);
        QCOMPARE(window->windowTitle(), QStringLiteral("Ondrix : kept.ondp"));
        QCOMPARE(QSettings().value(QStringLiteral("Settings/filepath")).toString(), folder->path());
    }

    // A 1.0/1.1 file replaces the project, and a later save writes the current format.
    void open_legacyFile()
    {
        buildProject();
        const QString legacy = path(QStringLiteral("legacy.ondp"));
        // The coupler node has a name and an address but no ID, and it opens as a coupler without
        // modules.
        writeFile(legacy, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProjectInfo>\n"
                          "    <AppVersion ver=\"1.1.7.3\"/>\n"
                          "    <CouplerNode UserName=\"Old line\" IP=\"10.1.1.1\"/>\n</ProjectInfo>\n");
        // The built project was never saved, so the save question comes before the file dialog
        // that open() queues.
        answer->box(QMessageBox::No);
        open(legacy);
        QCOMPARE(lastLog(*window), QStringLiteral("Open project is completed. Path: %1").arg(legacy));
        QCOMPARE(treeTexts(*window), QStringList{"Old line (10.1.1.1)"});
        // The opened file's path has become the project's path, so Save overwrites the old file
        // without asking.
        action(*window, "actionSave")->trigger();
        QCOMPARE(lastLog(*window), QStringLiteral("Save project is completed. Path: %1").arg(legacy));
        QFile file(legacy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("<AppVersion ver=\"1.5.9.0\"/>"));
    }

    // A save that cannot be written: a critical box and a log line, the project stays
    // modified and keeps its path.
    void save_failure()
    {
        buildProject();
        const QString good = path(QStringLiteral("good.ondp"));
        saveAs(good);
        select(0);
        // Makes the project modified again after the good save, so the question further down has
        // something to ask about.
        addModule(QStringLiteral("LM-101"), QStringLiteral("Unsaved"));

        const QString blocker = path(QStringLiteral("not-a-folder"));
        // A plain file stands where the path needs a folder, so nothing can be created below it.
        // This fails without relying on access rights.
        writeFile(blocker, "x");
        const QString bad = blocker + QStringLiteral("/plant.ondp");
        answerFile(bad);
        answer->box(QMessageBox::Ok);
        action(*window, "actionSave_As")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(answer->boxes().size(), 1);
        QCOMPARE(answer->boxes().at(0).text, QStringLiteral("Save project is failed. Path: %1").arg(bad));
        QCOMPARE(answer->boxes().at(0).icon, QMessageBox::Critical);
        QCOMPARE(lastLog(*window), QStringLiteral("Save project is failed. Path: %1").arg(bad));
        // The title still names the last good file. The failed path must not become the project's
        // own.
        QCOMPARE(window->windowTitle(), QStringLiteral("Ondrix : good.ondp"));

        // Still modified: New asks, and a Yes whose save fails keeps the project.
        QFile::remove(good);
        QVERIFY(QDir().mkdir(good));  // the project's own path can no longer be written
        // Yes answers the save question, and OK closes the failure box that the attempted save
        // then raises.
        answer->box(QMessageBox::Yes);
        answer->box(QMessageBox::Ok);
        action(*window, "actionNew")->trigger();
        QVERIFY(answer->waitUntilDone());
        // Index 0 is still the box of the failed Save As, so the question is at 1 and the second
        // failure at 2. That failure names the good path, which shows that the project kept it.
        QCOMPARE(answer->boxes().at(1).text, QStringLiteral("Project is modified. Do you want to save?"));
        QCOMPARE(answer->boxes().at(2).text, QStringLiteral("Save project is failed. Path: %1").arg(good));
        QCOMPARE(tree(*window)->topLevelItemCount(), 2);
    }

    void close_asksToSaveFirst_data()
    {
        QTest::addColumn<int>("saveAnswer");
        // -1 means that the second question must not appear, so no answer is queued for it.
        QTest::addColumn<int>("terminateAnswer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Cancel: stays, no second question") << int(QMessageBox::Cancel) << -1 << false;
        QTest::newRow("No, then No: stays") << int(QMessageBox::No) << int(QMessageBox::No) << false;
        QTest::newRow("No, then Yes: closes") << int(QMessageBox::No) << int(QMessageBox::Yes) << true;
    }

    void close_asksToSaveFirst()
    {
        QFETCH(int, saveAnswer);
        QFETCH(int, terminateAnswer);
        QFETCH(bool, closed);
        buildProject();
        answer->box(QMessageBox::StandardButton(saveAnswer));
        if (terminateAnswer >= 0)
            answer->box(QMessageBox::StandardButton(terminateAnswer));
        // The questions are answered while close() runs, so its result can be checked at once:
        // true if the window closed, false if it stayed.
        QCOMPARE(window->close(), closed);
        QCOMPARE(answer->boxes().at(0).text, QStringLiteral("Project is modified. Do you want to save?"));
        // Cancel on the first question must end the closing there, with one box. The other two
        // rows go through both questions.
        QCOMPARE(answer->boxes().size(), terminateAnswer >= 0 ? 2 : 1);
        if (terminateAnswer >= 0)
            QCOMPARE(answer->boxes().at(1).text, QStringLiteral("Terminate application?"));
    }
};

QTEST_MAIN(TestProjectCommands)
#include "tst_project_commands.moc"
