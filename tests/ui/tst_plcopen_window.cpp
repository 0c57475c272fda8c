/*
 * Drives the PLCopen XML export from the main window through the channel dialog, the message boxes
 * and the file choice, and reads back what lands on disk. A test adds couplers, queues an answer
 * for each window in the order they will appear, and only then calls run(), which triggers the
 * action. Because these windows are modal, checks on them sit inside the queued handlers, while
 * checks on box texts and on the file come after run(). Handlers end a window through a deferred
 * click or accept, so that a window opened by it finds the handler already finished.
 */
#include "export/ModelParameterSelectDlg.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/support/plcopen_schema.h"
#include "ui/TavrelOndrix.h"

#include "tests/ui/device_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

using namespace device_fixture;

namespace {

// The placeholder takes the labels of all couplers over the limit, each with a comma after it, so
// even a single name is passed with its trailing comma.
const QString InitWarning =
    QStringLiteral("%1 exceeding the inits limit\n In CodeSys, the maximum number of Modbus Slave inits is 20.");
const QString InitTip = QStringLiteral("In CodeSys, the maximum number of Modbus Slave inits is 20.");

// The lookup goes by object name and type, so renaming the widget in the dialog's form makes it
// return null.
QTreeWidget *channelTree(QWidget *dialog)
{
    return dialog->findChild<QTreeWidget *>(QStringLiteral("ChannelSelectWidget"));
}

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// Clicks an item's check box as a user does.
void clickCheck(QTreeWidget *tree, QTreeWidgetItem *item)
{
    // The click below uses viewport coordinates, so an item scrolled out of view would have its
    // box where no click can land.
    tree->scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.rect = tree->visualItemRect(item);
    // Without this feature flag the style reserves no room for a check box, and the rectangle it
    // returns would not be the one on screen.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    // The viewport receives the tree's mouse events, and the box was computed in its coordinates.
    // Hitting the box matters because a click on the text selects the row without toggling it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

// Every item's check state under `item`, itself included: "checked", "unchecked" or "mixed".
QString checkStates(QTreeWidgetItem *item)
{
    // Both flags are needed to tell a mixed branch from a uniform one. A partially checked item
    // counts as unchecked, since only Qt::Checked sets the first flag.
    bool checked = false;
    bool unchecked = false;
    // The walk calls itself, which needs a named std::function captured by reference; a lambda
    // held in an auto variable could not refer to itself that way.
    std::function<void(QTreeWidgetItem *)> visit = [&](QTreeWidgetItem *node) {
        (node->checkState(0) == Qt::Checked ? checked : unchecked) = true;
        for (int i = 0; i < node->childCount(); ++i)
            visit(node->child(i));
    };
    visit(item);
    return checked && unchecked ? QStringLiteral("mixed") : checked ? QStringLiteral("checked")
                                                                     : QStringLiteral("unchecked");
}

QStringList childTexts(QTreeWidgetItem *item)
{
    QStringList texts;
    for (int i = 0; i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}

// All three signs have to be present. This is not the opposite of unmarked(): an item with only
// some of them fails both, so a test asks for the state it wants instead of negating the other.
bool marked(QTreeWidgetItem *coupler)
{
    return !coupler->icon(0).isNull() && coupler->foreground(0).color() == QColor(Qt::red)
           && coupler->toolTip(0) == InitTip;
}

// The text color is left out here, so a test that cares about it compares the color on its own.
bool unmarked(QTreeWidgetItem *coupler)
{
    return coupler->icon(0).isNull() && coupler->toolTip(0).isEmpty();
}

// One line per configuration of a written file, in order: its name and how many
// CHANNEL_PACKED and CHANNEL_INIT parameters it holds.
QStringList configurations(const QString &path)
{
    QStringList lines;
    QFile file(path);
    // The placeholder line matches no expected list, so a file that was never written shows up as
    // a readable difference.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no file>")};
    QXmlStreamReader xml(&file);
    QString name;
    int packed = 0;
    int inits = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // A configuration is reported at its end tag, when its parameters have been counted. Both
        // counters restart there, so the next configuration does not inherit them; the name is
        // replaced at the next start tag.
        if (xml.isEndElement() && xml.name() == QLatin1String("configuration")) {
            lines << QStringLiteral("%1: %2 channels, %3 inits").arg(name).arg(packed).arg(inits);
            packed = inits = 0;
        }
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("configuration"))
            name = xml.attributes().value(QLatin1String("name")).toString();
        const auto type = xml.attributes().value(QLatin1String("type"));
        // Each comparison adds 0 or 1. The type is an attribute value, which the reader does not
        // resolve as a name, so its localTypes: prefix has to be part of the compared text.
        packed += xml.name() == QLatin1String("Parameter") && type == QLatin1String("localTypes:CHANNEL_PACKED");
        inits += xml.name() == QLatin1String("Parameter") && type == QLatin1String("localTypes:CHANNEL_INIT");
    }
    // atEnd() also becomes true after a parse error, so a broken file ends the loop as well. The
    // extra line keeps its partial counts from passing as a complete result.
    if (xml.hasError())
        lines << QStringLiteral("<not well-formed: %1>").arg(xml.errorString());
    return lines;
}

} // namespace

// The members are rebuilt by init() and dropped by cleanup() around each test function, so neither
// projects nor queued answers carry over. The slots fall into two kinds: those that end the dialog
// without a file and those that go on to the written result.
class TestPLCopenWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<TavrelOndrix> window;
    std::unique_ptr<ModalAnswerer> answer;

    DeviceTreeWidget *projectTree() const { return part<DeviceTreeWidget>(*window, "device_treeWidget"); }

    // A base-model coupler with a digital input and an analog module, and the two models
    // with built-in terminals, which come over the init limit on their own.
    void addProject()
    {
        // The mix puts couplers on both sides of the limit of 20 inits: Line has 2 + 16 = 18,
        // while Cell and Cell2 have 36 each.
        projectTree()->addCouplers({coupler("Line", "192.168.1.10", NetworkAdapter::BaseModelCode, {DI16, AI4AO2}),
                                    coupler("Cell", "192.168.1.11", NetworkAdapter::BuiltInIOModelCode, {}),
                                    coupler("Cell2", "192.168.1.12", NetworkAdapter::HighSpeedModelCode, {})});
    }

    // Opens the dialog from the window's action and hands it to `handle`, which must end
    // it; the boxes and dialogs it opens are answered by what the test queued after.
    void exportWith(const std::function<void(ModelParameterSelectDlg *)> &handle)
    {
        projectTree()->setCurrentItem(projectTree()->topLevelItem(0));
        QAction *action = part<QAction>(*window, "actionExport_PLCopenXML");
        QVERIFY(action->isEnabled());
        // The handler runs later, from run(), when this function has already returned. It
        // therefore holds its own copy of handle; a reference could point to a temporary that is
        // gone.
        answer->dialog([handle](QWidget *widget) {
            auto *dialog = qobject_cast<ModelParameterSelectDlg *>(widget);
            QVERIFY(dialog);
            handle(dialog);
        });
    }

    // Call this last, once the whole queue is in place, because triggering the action starts the
    // sequence of modal windows. Its checks also cover what a test does not mention, such as a
    // window nobody queued an answer for or one left open.
    void run()
    {
        part<QAction>(*window, "actionExport_PLCopenXML")->trigger();
        QVERIFY(answer->waitUntilDone());
        QCOMPARE(answer->unexpected(), 0);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The next file dialog is accepted with `file` once the handler has returned.
    void answerFile(const QString &file, const std::function<void()> &afterAccept = {})
    {
        answer->dialog([file, afterAccept](QWidget *widget) {
            auto *dialog = qobject_cast<QFileDialog *>(widget);
            // The class name in the message tells which window turned up in place of the file
            // dialog, for instance a message box that was not expected at this point.
            QVERIFY2(dialog, widget->metaObject()->className());
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Choose location to save PLCOpenXML file"));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->nameFilters(), (QStringList{"PLCOpenXML(*.xml)", "All files (*.*)"}));
            QCOMPARE(QDir(dialog->directory()).absolutePath(), QDir::home().absolutePath());
            // Qt's own file dialog does not overwrite its name field while that field has the
            // focus, so selectFile() would leave the old text in place.
            if (QWidget *focused = dialog->focusWidget())
                focused->clearFocus();
            // The folder is set before the name, so that the bare file name is taken relative to
            // it.
            dialog->setDirectory(QFileInfo(file).absolutePath());
            dialog->selectFile(QFileInfo(file).fileName());
            // Accepting is put off until the handler has returned. With the dialog as context, the
            // call is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [dialog, afterAccept] {
                // accept() is protected in QFileDialog but public in QDialog. The cast only gets
                // past the access check; the call is virtual and still runs the file dialog's
                // version.
                static_cast<QDialog *>(dialog)->accept();
                if (afterAccept)
                    afterAccept();
            });
        });
    }

    // Tests compare the complete list, so a box too many, a missing one or a wrong order fails
    // just like a wrong text.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const ModalAnswerer::BoxRecord &box : answer->boxes())
            texts << box.text;
        return texts;
    }

    // The click waits for the event loop because it may open another modal window, which would
    // otherwise run nested inside the handler that called this. Only the pointer to name is
    // captured, so pass a string literal.
    static void press(QWidget *dialog, const char *name)
    {
        QTimer::singleShot(0, dialog, [dialog, name] { button(dialog, name)->click(); });
    }

private Q_SLOTS:
    void initTestCase() { setUpProgram(); }

    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        window = std::make_unique<TavrelOndrix>(QStringLiteral("en"));
        window->show();
        answer = std::make_unique<ModalAnswerer>();
    }

    void cleanup()
    {
        // The order is the reverse of init(): the answerer goes before the window it acts on, and
        // the folder last, when nothing is left that could write into it.
        answer.reset();
        window.reset();
        folder.reset();
    }

    void formAndTree()
    {
        addProject();
        exportWith([](ModelParameterSelectDlg *dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Channel Select"));
            QCOMPARE(dialog->size(), QSize(626, 505));
            QVERIFY(!(dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
            QVERIFY(dialog->windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(button(dialog, "SelectAllButton")->text(), QStringLiteral("Select All"));
            QCOMPARE(button(dialog, "UnSelectAllButton")->text(), QStringLiteral("Unselect All"));
            QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("LabelExportVersion"))->text(),
                     QStringLiteral("Modbus TCP slave version :"));

            QTreeWidget *tree = channelTree(dialog);
            QCOMPARE(tree->columnCount(), 2);
            QVERIFY(tree->isHeaderHidden());
            QCOMPARE(tree->columnWidth(0), 500);
            QCOMPARE(tree->topLevelItemCount(), 3);

            QTreeWidgetItem *line = tree->topLevelItem(0);
            QCOMPARE(line->text(0), QStringLiteral("Line (192.168.1.10)"));
            QCOMPARE(childTexts(line), (QStringList{"Channel", "Init"}));
            // A base-model coupler's module labels lose their first character.
            QCOMPARE(childTexts(line->child(0)),
                     (QStringList{"0.Digital Input", "1.Analog Input", "1.Analog Output"}));
            QStringList lineInits{"Life Guard Time", "Keep Module Bus Running on Module Error"};
            // The sixteen inputs give sixteen entries with the same text, as the label has no
            // point number. The analog module adds none, so Line ends at 18 and carries no marker.
            for (int point = 0; point < 16; ++point)
                lineInits << QStringLiteral("0.Digital Input Filter Time");
            QCOMPARE(childTexts(line->child(1)), lineInits);
            QVERIFY(unmarked(line));

            QTreeWidgetItem *cell = tree->topLevelItem(1);
            QCOMPARE(cell->text(0), QStringLiteral("Cell (192.168.1.11)"));
            QCOMPARE(childTexts(cell->child(0)),
                     (QStringList{"KR-IO 'I'.Digital Input", "KR-IO 'I'.Digital Output(R)",
                                  "KR-IO 'I'.Digital Output(W)", "KR-IO 'II'.Digital Input",
                                  "KR-IO 'II'.Digital Output(R)", "KR-IO 'II'.Digital Output(W)"}));
            // Two coupler parameters, the sixteen filter times of each terminal and one error
            // mode and one error value register, which both terminals share.
            const QStringList cellInits = childTexts(cell->child(1));
            QCOMPARE(cellInits.size(), 36);
            // Entries 0 and 1 belong to the coupler and 2 to 17 are the first terminal's filter
            // times, which puts the shared error registers at 18 and 19. The second terminal's
            // filter times fill 20 to 35.
            QCOMPARE(cellInits.at(18), QStringLiteral("KR-IO 'I'.Digital Output Error Mode"));
            QCOMPARE(cellInits.at(19), QStringLiteral("KR-IO 'I'.Digital Output Error Value"));
            QCOMPARE(cellInits.at(20), QStringLiteral("KR-IO 'II'.Digital Input Filter Time"));
            QVERIFY(marked(cell));
            QVERIFY(marked(tree->topLevelItem(2)));
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                QCOMPARE(checkStates(tree->topLevelItem(i)), QStringLiteral("checked"));
                QVERIFY(tree->topLevelItem(i)->child(0)->child(0)->flags() & Qt::ItemIsUserCheckable);
            }

            // Select All and Unselect All reach every item and leave the markers alone.
            button(dialog, "UnSelectAllButton")->click();
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                QCOMPARE(checkStates(tree->topLevelItem(i)), QStringLiteral("unchecked"));
            // No init is checked at this point and the marker still stays. Clicks on single boxes
            // do move it, as clicksAndExport() shows.
            QVERIFY(marked(cell));
            button(dialog, "SelectAllButton")->click();
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                QCOMPARE(checkStates(tree->topLevelItem(i)), QStringLiteral("checked"));
            // The dialog is rejected directly and no box is queued after it. The message that
            // cancel() expects comes with a press on the Cancel button.
            dialog->reject();
        });
        run();
    }

    void versionEntry()
    {
        addProject();
        exportWith([](ModelParameterSelectDlg *dialog) {
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("EditVersion"));
            QCOMPARE(edit->text(), QStringLiteral("3.5.10.0"));
            const QValidator *validator = edit->validator();
            QVERIFY(qobject_cast<const QRegularExpressionValidator *>(validator));
            // validate() takes its text by non-const reference and may change it, so it needs a
            // variable instead of a literal.
            QString text = QStringLiteral("255.0.199.9");
            int position = 0;
            QCOMPARE(validator->validate(text, position), QValidator::Acceptable);
            // The four cases are a third field that is too large, a first field just past 255, a
            // fifth field, and letters. Invalid is stricter than Intermediate: it means that no
            // further typing could make the text acceptable.
            for (const char *refused : {"3.5.300.0", "256.1.1.1", "1.2.3.4.5", "a.b.c.d"}) {
                text = QLatin1String(refused);
                QCOMPARE(validator->validate(text, position), QValidator::Invalid);
            }
            // Typing 3.5.300.0: the third 0 of 300 is refused.
            edit->clear();
            edit->setFocus();
            // A line edit drops a keystroke that would make its text invalid. After 3.5.30 the
            // next 0 would give 3.5.300 and is lost, and the remaining .0 is then added to 3.5.30.
            QTest::keyClicks(edit, QStringLiteral("3.5.300.0"));
            QCOMPARE(edit->text(), QStringLiteral("3.5.30.0"));
            dialog->reject();
        });
        run();
    }

    // Clicks check and uncheck the item's branch and its ancestors; a coupler without
    // checked items is left out of the file; the init warning lists every coupler over the
    // limit, each name followed by a comma, and the export goes on.
    void clicksAndExport()
    {
        addProject();
        exportWith([](ModelParameterSelectDlg *dialog) {
            QTreeWidget *tree = channelTree(dialog);
            // Items in a collapsed branch have no rectangle on screen, so clickCheck() would have
            // nothing to aim at.
            tree->expandAll();
            QTreeWidgetItem *line = tree->topLevelItem(0);
            QTreeWidgetItem *channels = line->child(0);
            for (int i = 0; i < channels->childCount(); ++i) {
                clickCheck(tree, channels->child(i));
                QCOMPARE(channels->child(i)->checkState(0), Qt::Unchecked);
                // The parent stays fully checked, not partially, as long as one child is. With
                // three channels it is still checked after the first and second click and
                // unchecked after the third.
                QCOMPARE(channels->checkState(0), i + 1 < channels->childCount() ? Qt::Checked : Qt::Unchecked);
            }
            QCOMPARE(line->checkState(0), Qt::Checked);
            // Unchecking "Init" unchecks its items and, with "Channel" unchecked, the coupler.
            clickCheck(tree, line->child(1));
            QCOMPARE(checkStates(line), QStringLiteral("unchecked"));
            // Checking one item checks its ancestors again.
            clickCheck(tree, line->child(1)->child(3));
            QCOMPARE(line->child(1)->checkState(0), Qt::Checked);
            QCOMPARE(line->checkState(0), Qt::Checked);
            // This takes away the last checked item under Line, so the coupler is unchecked again
            // and does not appear in the file compared below.
            clickCheck(tree, line->child(1)->child(3));
            QCOMPARE(line->checkState(0), Qt::Unchecked);

            // Cell's marker goes with 20 checked inits and comes back with the 21st.
            QTreeWidgetItem *cell = tree->topLevelItem(1);
            QTreeWidgetItem *cellInits = cell->child(1);
            // Entries 20 to 35 are unchecked, sixteen of the 36, which leaves exactly 20. That is
            // at the limit and not over it, so the marker goes.
            for (int i = 20; i < cellInits->childCount(); ++i)
                clickCheck(tree, cellInits->child(i));
            QVERIFY(unmarked(cell));
            QCOMPARE(cell->foreground(0).color(), QColor(Qt::black));
            clickCheck(tree, cellInits->child(20));
            QVERIFY(marked(cell));
            press(dialog, "OKButton");
        });
        // The answers follow the order of the windows after OK: the init warning, the file choice,
        // then the success message.
        answer->box(QMessageBox::Ok);
        const QString path = folder->filePath(QStringLiteral("plant.xml"));
        answerFile(path);
        answer->box(QMessageBox::Ok);
        run();

        QCOMPARE(boxTexts(), (QStringList{InitWarning.arg("Cell (192.168.1.11),Cell2 (192.168.1.12),"),
                                          "Successfully export file"}));
        QCOMPARE(answer->boxes().at(0).icon, QMessageBox::Warning);
        QCOMPARE(answer->boxes().at(1).icon, QMessageBox::Information);
        // The init warning does not shorten anything: Cell is written with its 21 checked inits
        // and Cell2 with all 36.
        QCOMPARE(configurations(path), (QStringList{"Cell (192.168.1.11): 6 channels, 21 inits",
                                                    "Cell2 (192.168.1.12): 6 channels, 36 inits"}));
        QCOMPARE(plcopen_schema::errors(path), QString());
    }

    // 128 checked channels stop the export before the file is asked for; one less goes.
    void channelLimit()
    {
        // The parentheses matter: they make 128 copies of DI16, where braces would make a list of
        // two numbers. Each module contributes one channel, so the coupler is one over the limit
        // of 127.
        std::vector<qint32> inputs(128, DI16);
        projectTree()->addCouplers({station::projectCoupler(*catalog(), "Big", "10.0.0.1",
                                                            NetworkAdapter::BaseModelCode, inputs)});
        exportWith([](ModelParameterSelectDlg *dialog) {
            QCOMPARE(channelTree(dialog)->topLevelItem(0)->child(0)->childCount(), 128);
            press(dialog, "OKButton");
        });
        // The first OK brings two boxes, the channel limit and then the init warning, and no file
        // dialog. Both have to be answered before the export dialog can be used again.
        answer->box(QMessageBox::Ok);
        answer->box(QMessageBox::Ok);
        // The dialog is still open: one channel less, then OK again.
        answer->dialog([](QWidget *widget) {
            auto *dialog = qobject_cast<ModelParameterSelectDlg *>(widget);
            QVERIFY(dialog);
            QTreeWidget *tree = channelTree(dialog);
            tree->expandAll();
            // Index 127 is the last of the 128 channels. Unchecking it leaves 127, the largest
            // number that is let through.
            clickCheck(tree, tree->topLevelItem(0)->child(0)->child(127));
            press(dialog, "OKButton");
        });
        // The second OK brings the init warning again, because removing a channel leaves the inits
        // checked. That is why the expected texts hold it twice.
        answer->box(QMessageBox::Ok);
        const QString path = folder->filePath(QStringLiteral("big.xml"));
        answerFile(path);
        answer->box(QMessageBox::Ok);
        run();

        const QString initWarning = InitWarning.arg("Big (10.0.0.1),");
        QCOMPARE(boxTexts(), (QStringList{"Big (10.0.0.1) exceeding the channel limit, the max number of channel is 127",
                                          initWarning, initWarning, "Successfully export file"}));
        // The inits are 2 for the coupler plus 128 * 16 = 2048 filter times. The module whose
        // channel was unchecked still contributes its sixteen, since channels and inits are chosen
        // separately.
        QCOMPARE(configurations(path), QStringList{"Big (10.0.0.1): 127 channels, 2050 inits"});
        QCOMPARE(plcopen_schema::errors(path), QString());
    }

    void cancel()
    {
        addProject();
        bool rejected = false;
        exportWith([&rejected](ModelParameterSelectDlg *dialog) {
            // The flag shows that the dialog ended by rejection, which the message box alone would
            // not prove. It can be captured by reference because run() finishes before this
            // function returns.
            QObject::connect(dialog, &QDialog::rejected, [&rejected] { rejected = true; });
            press(dialog, "CancelButton");
        });
        answer->box(QMessageBox::Ok);
        run();
        QVERIFY(rejected);
        QCOMPARE(boxTexts(), QStringList{"No files has been exported!"});
        QCOMPARE(answer->boxes().at(0).icon, QMessageBox::Warning);
    }

    // A cancelled file choice keeps the dialog open; a name without extension gets ".xml".
    void fileChoice()
    {
        projectTree()->addCouplers({coupler("Line", "192.168.1.10", NetworkAdapter::BaseModelCode, {DI16})});
        exportWith([](ModelParameterSelectDlg *dialog) { press(dialog, "OKButton"); });
        // After the cancelled choice the export dialog has to come up again as the active modal
        // window, or the handler queued next would not find it. No init warning is queued, as
        // Line's 18 inits are under the limit.
        answer->cancelFileDialog();
        answer->dialog([](QWidget *widget) {
            QVERIFY(qobject_cast<ModelParameterSelectDlg *>(widget));
            press(widget, "OKButton");
        });
        answerFile(folder->filePath(QStringLiteral("station")));
        answer->box(QMessageBox::Ok);
        run();
        QCOMPARE(boxTexts(), QStringList{"Successfully export file"});
        const QString path = folder->filePath(QStringLiteral("station.xml"));
        // Only the name with the extension is read back, so a file saved as plain station would
        // show up here as the missing-file line.
        QCOMPARE(configurations(path), QStringList{"Line (192.168.1.10): 1 channels, 18 inits"});
        QCOMPARE(plcopen_schema::errors(path), QString());
    }

    // The folder goes away after the file was chosen: the critical message, no file, and
    // the dialog closes.
    void writeFailure()
    {
        projectTree()->addCouplers({coupler("Line", "192.168.1.10", NetworkAdapter::BaseModelCode, {DI16})});
        const QString gone = folder->filePath(QStringLiteral("gone"));
        // The folder has to exist while the file dialog is open, because answerFile() makes it the
        // current directory. It is removed only after the choice.
        QVERIFY(QDir().mkpath(gone));
        bool accepted = false;
        exportWith([&accepted](ModelParameterSelectDlg *dialog) {
            QObject::connect(dialog, &QDialog::accepted, [&accepted] { accepted = true; });
            press(dialog, "OKButton");
        });
        // The callback runs right after accept(), so the path is already chosen when the folder
        // disappears and the failure falls on the writing step. It copies gone because it runs
        // later from the event loop.
        answerFile(gone + QStringLiteral("/plant.xml"), [gone] { QDir(gone).removeRecursively(); });
        answer->box(QMessageBox::Ok);
        run();
        QCOMPARE(boxTexts(), QStringList{"Failed to write file"});
        QCOMPARE(answer->boxes().at(0).icon, QMessageBox::Critical);
        // The dialog ends as accepted even though nothing was written: a failed write does not
        // return the user to the selection, unlike a cancelled file choice.
        QVERIFY(accepted);
        QVERIFY(!QFileInfo::exists(gone + QStringLiteral("/plant.xml")));
    }
};

QTEST_MAIN(TestPLCopenWindow)
#include "tst_plcopen_window.moc"
