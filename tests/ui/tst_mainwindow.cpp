/*
 * Drives the real main window inside the test process and checks its start state, the actions
 * enabled by selection, tab and monitoring, its message boxes, its language choice and its menu
 * style. The window tests build a window of their own, reach its widgets by object name and
 * compare texts or the sorted list of enabled actions. Boxes and popup menus block the code that
 * opens them, so their answers are queued before the step that triggers them. The tests share the
 * application-wide settings, which are emptied after each test, and a data folder chosen once at
 * the start.
 */
#include "ui/DeviceTreeWidget.h"
#include "base/LogTableWidget.h"
#include "ui/MenuProxyStyle.h"
#include "tests/support/ModalAnswerer.h"
#include "base/ProgramFolder.h"
#include "ui/ProjectSession.h"
#include "ui/StationMonitor.h"
#include "ui/TavrelOndrix.h"
#include "ui/language.h"

#include <QActionGroup>
#include <QApplication>
#include <QDesktopServices>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <QSettings>
#include <QTabWidget>
#include <QStyleOption>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {

// Every action of the window that the selection, tab or monitoring rules never disable.
const QStringList always_enabled = {
    "actionSave", "actionSave_As", "actionProject_Window", "actionLog_View", "actionToolbar",
    "actionModbus", "actionAbout", "actionChinese_Simplefied", "actionChinese_Tradition",
    "actionEnglish", "actionFrench", "actionGerman", "actionItalian", "actionJapanese",
    "actionKorean", "actionPolish", "actionRussian", "actionSpanish", "actionTurkish"};

// The actions that act on the selected project-tree row.
const QStringList item_actions = {
    "actionModule", "actionMove_Up", "actionMove_Down", "actionDelete", "actionRename",
    "actionChange_IP_Offline", "actionDownload", "actionDownload_All", "actionUpload",
    "actionUpload_All", "actionMonitoring_Once", "actionCompare_with_Offline", "actionChange_IP",
    "actionSpecial_Commands", "actionTemperature_Mapping", "actionHigh_Speed_Setting"};

// Records what QDesktopServices was asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Kept in call order, so an empty list proves that nothing was opened and a second opening
    // would show as an extra entry.
    QList<QUrl> urls;
public Q_SLOTS:
    // QDesktopServices calls its handler by slot name, so this has to stay a slot taking one QUrl,
    // under the name passed to setUrlHandler().
    void open(const QUrl &url) { urls.append(url); }
};

// Chooses the only entry of the next popup menu (the log's "Clear Log").
void choose_first_popup_entry()
{
    // The function has to reschedule itself after this helper has returned, so it lives behind a
    // shared pointer that the lambda captures by value. A reference to a local variable would
    // dangle by the first timeout.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [poll] {
        // No popup is active until the menu is up, so a look that comes too early, or finds a menu
        // without entries, is repeated 10 ms later. Nothing limits the number of tries: the caller
        // has to make sure that a menu really opens.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu || menu->actions().isEmpty()) {
            QTimer::singleShot(10, *poll);
            return;
        }
        // Return chooses the active entry, so the entry is made active first. Going through the
        // key rather than the action's trigger() also closes the menu, which lets a blocking
        // exec() return.
        menu->setActiveAction(menu->actions().first());
        QTest::keyClick(menu, Qt::Key_Return);
    };
    // Only schedules the first look, because the caller opens the menu after this call. The timer
    // then fires in whichever event loop is running, including the menu's own nested one.
    QTimer::singleShot(10, *poll);
}

} // namespace

// Qt Test runs the private slots as tests, and one with a partner slot ending in _data runs once
// for each row of it. The static helpers are no slots and are therefore not run.
class TestTavrelOndrix : public QObject
{
    Q_OBJECT

    static QAction *action(TavrelOndrix &window, const QString &name)
    {
        auto *found = window.findChild<QAction *>(name);
        // Stops the whole run with the missing name instead of handing back a null pointer that
        // would crash at the caller. QVERIFY does not fit here, because on failure it returns
        // without a value.
        if (!found)
            qFatal("no action %s", qPrintable(name));
        return found;
    }

    // Takes a full picture of the enabled state, so a comparison with it also catches an action
    // that is enabled by mistake, not just one that is missing.
    static QStringList enabled_actions(TavrelOndrix &window)
    {
        QStringList names;
        // The search covers all descendants of the window and so also meets separators and the
        // tree's "Add" entry. The name prefix keeps just the form's actions. The result is sorted
        // because the search order follows the object tree.
        for (QAction *a : window.findChildren<QAction *>()) {
            if (a->objectName().startsWith(QLatin1String("action")) && a->isEnabled())
                names.append(a->objectName());
        }
        names.sort();
        return names;
    }

    // The expected names, sorted.
    static QStringList sorted(QStringList names)
    {
        names.sort();
        return names;
    }

    // The lookup matches class as well as name, so it gives null if the widget is ever replaced by
    // a plain QTreeWidget.
    static DeviceTreeWidget *tree(TavrelOndrix &window)
    {
        return window.findChild<DeviceTreeWidget *>(QStringLiteral("device_treeWidget"));
    }

    // Writes just the flag, with no station contacted. The actions follow once
    // set_monitoring_actions(), update_actions() or a change of selection applies the rules again.
    static void set_monitoring(TavrelOndrix &window, bool on)
    {
        window.station_monitor->running = on;
    }

private Q_SLOTS:
    // A default-constructed QSettings picks its store from these two names, so they have to be set
    // before the first window reads or writes the language.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
        program_folder::setOverride(QStringLiteral(ONDRIX_TEST_DATA));
    }

    // Building a window already stores a language code, so without this a test would start with
    // the language left by the one before it. It removes everything kept under the names set in
    // initTestCase().
    void cleanup() { QSettings().clear(); }

    void start_logsStartLineInRowZero()
    {
        TavrelOndrix window(QStringLiteral("en"));
        // Column 2 holds the message text. Row 0 is checked by position, while the row count is
        // only given a lower bound.
        auto *log = window.findChild<LogTableWidget *>(QStringLiteral("log_tableWidget"));
        QVERIFY(log);
        QCOMPARE(log->columnCount(), 3);
        QVERIFY(log->rowCount() >= 1);
        QCOMPARE(log->item(0, 2)->text(), QStringLiteral("Ondrix is started. ProductVersion:1.5.9.0"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Ondrix"));
        QCOMPARE(window.size(), QSize(1046, 785));
        QCOMPARE(window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->currentIndex(), 0);
    }

    void start_formIconsAndOrder()
    {
        TavrelOndrix window(QStringLiteral("en"));
        // Icons come from the compiled-in resources, the tree's as ICO files; each action shows
        // exactly the pixels the toolkit reads from its PNG.
        const std::pair<const char *, const char *> icons[] = {
            {"actionOpen", "open"}, {"actionNew", "new"}, {"actionSave", "save"},
            {"actionSave_As", "save_as"}, {"actionNetwork_Adapter", "add_network_coupler"},
            {"actionModule", "add_module"}, {"actionMove_Up", "move_up"},
            {"actionMove_Down", "move_down"}, {"actionDelete", "delete"},
            {"actionAutomatic_Scan", "automatic_scan"},
            {"actionCompare_with_Offline", "compare_with_offline"}, {"actionDownload", "download"},
            {"actionDownload_All", "download_all"}, {"actionUpload", "upload"},
            {"actionUpload_All", "upload_all"}, {"actionStart_Monitoring", "start_monitoring"},
            {"actionMonitoring_Once", "monitor_once"}, {"actionStop_Monitoring", "stop_monitoring"},
            {"actionAbout", "about"}, {"actionHigh_Speed_Setting", "high_speed_setting"}};
        for (const auto &[name, file] : icons) {
            // The expected picture is read straight from the resource and checked for null first,
            // since a wrong path would otherwise compare against an empty image.
            const QImage expected(QStringLiteral(":/Images/resource/%1.png").arg(QLatin1String(file)));
            QVERIFY2(!expected.isNull(), file);
            const QIcon icon = action(window, name)->icon();
            // Exactly one size is allowed, so an icon that gained a second, scaled picture fails
            // here even if its pixels at the original size still match.
            QCOMPARE(icon.availableSizes(), QList<QSize>{expected.size()});
            // A pixmap may come back in another pixel format than the PNG was read in, and QImage
            // compares formats too in some cases. Converting both sides to one format leaves just
            // the pixels to differ.
            QVERIFY2(icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
                         == expected.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     name);
        }
        QVERIFY(action(window, "actionRename")->icon().isNull());
        // Reading ICO files takes Qt's ICO image plugin, so these two lines also fail when the
        // plugin is not available at run time.
        QVERIFY(!QImage(QStringLiteral(":/Images/resource/network_coupler.ico")).isNull());
        QVERIFY(!QImage(QStringLiteral(":/Images/resource/module.ico")).isNull());
        QCOMPARE(action(window, "actionDelete")->shortcut(), QKeySequence(Qt::Key_Delete));

        QStringList toolbar;
        for (QAction *a : window.findChild<QToolBar *>(QStringLiteral("mainToolBar"))->actions())
            toolbar.append(a->isSeparator() ? QStringLiteral("|") : a->objectName());
        QCOMPARE(toolbar.join(' '),
                 QStringLiteral("actionOpen actionSave | actionNetwork_Adapter actionModule | "
                                "actionMove_Up actionMove_Down actionDelete | actionAutomatic_Scan "
                                "actionCompare_with_Offline | actionUpload actionUpload_All "
                                "actionDownload actionDownload_All | actionMonitoring_Once "
                                "actionStart_Monitoring actionStop_Monitoring | "
                                "actionHigh_Speed_Setting"));

        // With the policy checked below, Qt builds the context menu from the widget's own action
        // list, so this list is the menu as the user sees it, separators included.
        QStringList tree_menu;
        for (QAction *a : tree(window)->actions())
            tree_menu.append(a->isSeparator() ? QStringLiteral("|") : a->text());
        QCOMPARE(tree_menu.join(','),
                 QStringLiteral("Add,|,Move Down,Move Up,Delete,Rename,Change IP (Offline)"));
        QCOMPARE(tree(window)->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    void start_headersAndMenus()
    {
        TavrelOndrix window(QStringLiteral("en"));
        auto headers = [&window](const char *name) {
            QStringList texts;
            auto *view = window.findChild<QTreeWidget *>(QLatin1String(name));
            for (int i = 0; i < view->columnCount(); ++i)
                texts.append(view->headerItem()->text(i));
            return texts.join('|');
        };
        QCOMPARE(headers("process_image_treeWidget"),
                 QStringLiteral("Channel Name|Type|Online Value|Project Value"));
        QCOMPARE(headers("address_map_treeWidget"),
                 QStringLiteral("Slot# / Model|Ch#|Input Word(3x)|Input Bit(1x)|Output Word(4x)|Output Bit(0x)"));
        QCOMPARE(headers("parameter_treeWidget"),
                 QStringLiteral("Channel Name|Modbus Mapping|Online Value|Project Value"));
        QCOMPARE(headers("power_consumption_treeWidget"),
                 QStringLiteral("Total Consumption(5V)|Total Consumption(24V)"));
        auto *parameters = window.findChild<QTreeWidget *>(QStringLiteral("parameter_treeWidget"));
        QVERIFY(parameters->uniformRowHeights());
        QVERIFY(!parameters->header()->stretchLastSection());
        // The trees' style sheet comes with their first rows, not at start.
        for (const char *name : {"process_image_treeWidget", "parameter_treeWidget"}) {
            auto *view = window.findChild<QTreeWidget *>(QLatin1String(name));
            QVERIFY2(view->styleSheet().isEmpty(), name);
            // The tree takes ownership of the new row. Inserting it is what brings the style sheet
            // in, so the check for an empty one has to come before.
            view->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("row")}));
            QVERIFY2(view->styleSheet().contains(QLatin1String("#567dbc")), name);
            QVERIFY2(view->styleSheet().contains(QLatin1String("show-decoration-selected: 1")), name);
        }

        QStringList tabs;
        auto *tab_widget = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // Object name and label are compared as a pair, so swapping two pages fails even if the
        // row of labels still reads correctly. The tab indexes used by the other tests rely on
        // this order.
        for (int i = 0; i < tab_widget->count(); ++i)
            tabs.append(tab_widget->widget(i)->objectName() + '=' + tab_widget->tabText(i));
        QCOMPARE(tabs.join('|'), QStringLiteral("io_tab=IO / Modules|address_tab=Address Map|"
                                                "param_tab=Parameter|power_tab=Power Information"));

        QStringList menus;
        for (QAction *entry : window.menuBar()->actions())
            menus.append(entry->menu()->objectName() + '=' + entry->text());
        QCOMPARE(menus.join('|'), QStringLiteral("menu_File=&File|menuEdit=Edit|menuView=View|"
                                                 "menuOnline=Online|menuTools=Tools|menuHelp=Help"));
        QStringList languages;
        // The data of each entry is the language code that gets stored when the entry is chosen,
        // so it is compared here instead of the translated label.
        for (QAction *entry : window.findChild<QMenu *>(QStringLiteral("menuChange_Language"))->actions())
            languages.append(entry->data().toString());
        QCOMPARE(languages.join(','),
                 QStringLiteral("zh_cn,zh_tw,en,fr,de,it,ja,ko,pl,ru,es,tr"));
    }

    void title_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("file") << "/home/user/projects/line 1.ondp" << "Ondrix : line 1.ondp";
        QTest::newRow("relative") << "plant.ondp" << "Ondrix : plant.ondp";
        QTest::newRow("none") << "" << "Ondrix";
    }

    void title()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        TavrelOndrix window(QStringLiteral("en"));
        // An earlier project is set first so that the empty path has something to clear. Otherwise
        // the "none" row would pass on the title the window starts with.
        window.set_project_path(QStringLiteral("/elsewhere/old.ondp"));
        window.set_project_path(path);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.session->projectPath(), path);
    }

    void startStates_onlyProjectFreeActionsEnabled()
    {
        // There is no coupler and no selection yet, so beyond the fixed list just adding a
        // coupler, opening a project and scanning are possible.
        TavrelOndrix window(QStringLiteral("en"));
        QCOMPARE(enabled_actions(window),
                 sorted(always_enabled + QStringList{"actionNetwork_Adapter", "actionOpen",
                                                     "actionAutomatic_Scan"}));
    }

    void tabNarrowing_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        // The rows describe a selected coupler. Tab 0 allows the single transfers but not the
        // "All" variants, tab 2 allows all five actions, and tabs 1 and 3 allow none of them.
        QTest::newRow("io") << 0
                            << QStringList{"actionDownload", "actionUpload", "actionMonitoring_Once"}
                            << QStringList{"actionDownload_All", "actionUpload_All"};
        const QStringList all = {"actionDownload", "actionDownload_All", "actionUpload",
                                 "actionUpload_All", "actionMonitoring_Once"};
        QTest::newRow("address") << 1 << QStringList() << all;
        QTest::newRow("parameter") << 2 << all << QStringList();
        QTest::newRow("power") << 3 << QStringList() << all;
    }

    void tabNarrowing()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        TavrelOndrix window(QStringLiteral("en"));
        // The new coupler becomes the selected row, which the transfer actions need. No separate
        // selection step is required.
        tree(window)->newCoupler("Line1", "192.168.1.10", NetworkAdapter::BaseModelCode);
        auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // Leave the tab under test and come back, so each narrowing starts from another tab's.
        tabs->setCurrentIndex((tab + 2) % 4);
        // QTabWidget reports a change only when the index really differs. For tab 0, where the
        // window starts, the detour goes 0, 2, 0; without it this call would do nothing and the
        // rules for a tab change would go untested.
        tabs->setCurrentIndex(tab);
        for (const QString &name : enabled)
            QVERIFY2(action(window, name)->isEnabled(), qPrintable(name));
        for (const QString &name : disabled)
            QVERIFY2(!action(window, name)->isEnabled(), qPrintable(name));

        // Without a selection the parameter tab enables no transfer.
        tree(window)->clearSelection();
        // For the row that tests tab 2 this call changes nothing, so there the cleared selection
        // alone has to switch the transfers off. In the other rows the tab change does it with
        // nothing selected.
        tabs->setCurrentIndex(2);
        for (const char *name : {"actionDownload", "actionDownload_All", "actionUpload", "actionUpload_All"})
            QVERIFY2(!action(window, name)->isEnabled(), name);
    }

    void noSelection_itemActionsOff()
    {
        TavrelOndrix window(QStringLiteral("en"));
        window.show();
        // The click below needs a window that is laid out and on screen, since the row's rectangle
        // comes from the tree's layout.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        DeviceTreeWidget *devices = tree(window);
        devices->newCoupler("Line1", "192.168.1.10", NetworkAdapter::HighSpeedModelCode);
        devices->newCoupler("Line2", "192.168.1.11", NetworkAdapter::HighSpeedModelCode);
        QVERIFY(action(window, "actionDelete")->isEnabled());
        QVERIFY(action(window, "actionHigh_Speed_Setting")->isEnabled());

        // Ctrl+click on the selected row deselects it.
        const QRect row = devices->visualItemRect(devices->selectedItem());
        // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not
        // to the tree widget itself.
        QTest::mouseClick(devices->viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
        QCOMPARE(devices->selectedItem(), nullptr);
        // New, the exports and Start Monitoring stay on because they need a coupler in the tree,
        // not a selected one. Compared with the start state, these five are the difference.
        QCOMPARE(enabled_actions(window),
                 sorted(always_enabled
                        + QStringList{"actionNetwork_Adapter", "actionOpen", "actionAutomatic_Scan",
                                      "actionNew", "actionExport_Tag", "actionExport_PLCopenXML",
                                      "actionExport_EDS", "actionStart_Monitoring"}));

        // Deleting the last row leaves nothing to act on.
        devices->setCurrentItem(devices->couplerItem(0));
        // Deleting an item also takes it out of the tree and moves later rows up. Row 1 goes
        // first, so index 0 still means the selected row, and the last delete removes the
        // selection together with its row.
        delete devices->couplerItem(1);
        delete devices->couplerItem(0);
        QCOMPARE(devices->selectedItem(), nullptr);
        for (const QString &name : item_actions)
            QVERIFY2(!action(window, name)->isEnabled(), qPrintable(name));

        // close() asks its question before it returns, so the answer has to be queued first or the
        // test would hang on the open box.
        ModalAnswerer answerer;
        answerer.box(QMessageBox::Yes);
        window.close();
    }

    void monitoring_rulesWithAndWithoutSelection()
    {
        TavrelOndrix window(QStringLiteral("en"));
        DeviceTreeWidget *devices = tree(window);
        devices->newCoupler("Line1", "192.168.1.10", NetworkAdapter::BaseModelCode);
        devices->newCoupler("Line2", "192.168.1.11", NetworkAdapter::BaseModelCode);
        // The parameter tab is the one that allows all the transfers, so whatever is missing in
        // the lists below is due to monitoring or selection and not to the tab.
        window.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(2);
        set_monitoring(window, true);
        // The flag was written behind the window's back, so the monitoring rules have to be
        // applied by hand once.
        window.set_monitoring_actions();

        const QStringList selection_free = {"actionExport_Tag",
                                            "actionExport_PLCopenXML", "actionExport_EDS",
                                            "actionStop_Monitoring"};
        // Another row selected while monitoring: editing stays off, Rename and transfers on.
        devices->setCurrentItem(devices->couplerItem(0));
        QCOMPARE(enabled_actions(window),
                 sorted(always_enabled + selection_free
                        + QStringList{"actionRename", "actionDownload", "actionDownload_All",
                                      "actionUpload", "actionUpload_All"}));

        // Nothing selected: still monitoring (Stop on, Open and the editing off), no transfer.
        devices->clearSelection();
        QCOMPARE(enabled_actions(window), sorted(always_enabled + selection_free));

        // Monitoring stops with nothing selected: the editing rules come back.
        set_monitoring(window, false);
        // Clearing the flag sends no notice. This call has to work out the state again from the
        // flag and the empty selection, without a row change to help it.
        window.update_actions();
        QVERIFY(action(window, "actionOpen")->isEnabled());
        QVERIFY(action(window, "actionStart_Monitoring")->isEnabled());
        QVERIFY(!action(window, "actionStop_Monitoring")->isEnabled());
    }

    void clearLog_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("yes") << int(QMessageBox::Yes) << 0;
        QTest::newRow("no") << int(QMessageBox::No) << 3;
    }

    void clearLog()
    {
        QFETCH(int, answer);
        QFETCH(int, rowsAfter);
        TavrelOndrix window(QStringLiteral("en"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *log = window.findChild<LogTableWidget *>(QStringLiteral("log_tableWidget"));
        log->addLog(QStringLiteral("second"));
        log->addLog(QStringLiteral("third"));
        // The start line plus the two added here. Answering Yes removes the start line as well,
        // which leaves 0 rows, and No keeps all 3.
        QCOMPARE(log->rowCount(), 3);

        ModalAnswerer answerer;
        answerer.box(QMessageBox::StandardButton(answer));
        // Both the answer to the box and the choice in the menu are prepared before the signal,
        // because emitting it runs the menu and then the question before control comes back.
        choose_first_popup_entry();
        // Emitting the signal stands in for a right-click and reaches the same slot without
        // depending on the mouse position or the platform.
        emit log->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(answerer.waitUntilDone());

        QCOMPARE(log->rowCount(), rowsAfter);
        QCOMPARE(answerer.boxes().size(), 1);
        const auto &box = answerer.boxes().at(0);
        QCOMPARE(box.text, QStringLiteral("Are sure you want to delete logs?"));
        QCOMPARE(box.title, QStringLiteral("Ondrix"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(answerer.unexpected(), 0);
    }

    void closeQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
    }

    void closeQuestion()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        TavrelOndrix window(QStringLiteral("en"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ModalAnswerer answerer;
        answerer.box(QMessageBox::StandardButton(answer));
        // QWidget::close() returns false when the close event is ignored, so the result and the
        // visibility together show that No really keeps the window.
        QCOMPARE(window.close(), closed);
        QCOMPARE(window.isVisible(), !closed);
        QCOMPARE(answerer.boxes().size(), 1);
        const auto &box = answerer.boxes().at(0);
        QCOMPARE(box.text, QStringLiteral("Terminate application?"));
        QCOMPARE(box.title, QStringLiteral("Ondrix"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QVERIFY(!(box.flags & (Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint)));
    }

    void viewToggles_data()
    {
        QTest::addColumn<QString>("actionName");
        QTest::addColumn<QString>("widgetName");
        QTest::newRow("log") << "actionLog_View" << "log_dockWidget";
        QTest::newRow("project") << "actionProject_Window" << "device_dockWidget";
        QTest::newRow("toolbar") << "actionToolbar" << "mainToolBar";
    }

    void viewToggles()
    {
        QFETCH(QString, actionName);
        QFETCH(QString, widgetName);
        TavrelOndrix window(QStringLiteral("en"));
        // isVisible() is true only while the parents are visible too, so the checks on the docks
        // and the tool bar need a shown window.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *toggle = action(window, actionName);
        auto *widget = window.findChild<QWidget *>(widgetName);
        QVERIFY(toggle->isChecked());
        QVERIFY(widget->isVisible());

        toggle->trigger();
        QVERIFY(!widget->isVisible());
        QVERIFY(!toggle->isChecked());
        toggle->trigger();
        QVERIFY(widget->isVisible());
        QVERIFY(toggle->isChecked());

        // Closing the dock (or hiding the bar) by its own means unchecks its entry.
        widget->close();
        // Retries while events are processed, so the entry may follow the widget's visibility a
        // little later than the close() call.
        QTRY_VERIFY(!toggle->isChecked());
        ModalAnswerer answerer;
        answerer.box(QMessageBox::Yes);
        window.close();
    }

    void f1_opensManual()
    {
        TavrelOndrix window(QStringLiteral("en"));
        UrlRecorder recorder;
        // Sends file URLs to the recorder, so no PDF viewer is started during the test.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");

        // The last argument marks the event as an auto-repeat, as sent while F1 is held down. It
        // is built by hand because QTest::keyRelease() has no way to set that mark. A key event
        // starts out accepted, so the check below proves that the window ignored it.
        QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&window, &repeated);
        QVERIFY(!repeated.isAccepted());
        QTest::keyRelease(&window, Qt::Key_F2);
        QVERIFY(recorder.urls.isEmpty());

        QTest::keyRelease(&window, Qt::Key_F1);
        // Removed before the comparison, because a failing QCOMPARE leaves the test at once.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(recorder.urls,
                 QList<QUrl>{QUrl::fromLocalFile(QStringLiteral(ONDRIX_TEST_DATA)
                                                 + QStringLiteral("/Ondrix_UserManual_en.pdf"))});
    }

    void languageMenu_checksAndStores_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("stored");
        QTest::newRow("exact") << "zh_tw" << "actionChinese_Tradition" << "zh_tw";
        // "de_at" has no entry of its own, so its first two letters "de" are tried and found.
        // "zh_hk" shortens to "zh", which has no entry either, and ends at English.
        QTest::newRow("first two letters") << "de_at" << "actionGerman" << "de";
        QTest::newRow("zh without region file") << "zh_hk" << "actionEnglish" << "en";
        QTest::newRow("unknown") << "nl_nl" << "actionEnglish" << "en";
        QTest::newRow("english") << "en" << "actionEnglish" << "en";
    }

    void languageMenu_checksAndStores()
    {
        QFETCH(QString, code);
        QFETCH(QString, checked);
        QFETCH(QString, stored);
        TavrelOndrix window(code);
        QCOMPARE(window.language_group->checkedAction(), action(window, checked));
        // The constructor stores the code of the entry it checked, not the one it was given:
        // "de_at" goes in and "de" is stored.
        QCOMPARE(QSettings().value(QStringLiteral("Settings/language")).toString(), stored);
        QCOMPARE(window.language_actions.size(), 12);
        QCOMPARE(window.language_actions.value(stored), action(window, checked));
        QVERIFY(window.language_group->isExclusive());
    }

    void currentLanguage_fallsBackToEnglish()
    {
        // Written in capitals to show that case does not matter: the stored code still ends at
        // English, and "DE" below gives the lower-case file name.
        QSettings().setValue(QStringLiteral("Settings/language"), QStringLiteral("ZH_HK"));
        QCOMPARE(current_language(), QStringLiteral("en"));
        QCOMPARE(translation_file_path(QStringLiteral("DE")),
                 QStringLiteral(":/qm/translations/ondrix_de.qm"));
    }

    void changeLanguage()
    {
        TavrelOndrix window(QStringLiteral("en"));
        window.set_project_path(QStringLiteral("/p/plant.ondp"));
        action(window, "actionGerman")->trigger();
        QVERIFY(action(window, "actionGerman")->isChecked());
        QCOMPARE(QSettings().value(QStringLiteral("Settings/language")).toString(),
                 QStringLiteral("de"));
        QCOMPARE(window.add_action->text(), QStringLiteral("Hinzufügen"));
        // The switch writes the title afresh without the project's file name, although a path was
        // set before.
        QCOMPARE(window.windowTitle(), QStringLiteral("Ondrix"));
        // Translations apply to the whole process, so going back to English also keeps German
        // texts out of the tests that run later.
        action(window, "actionEnglish")->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("Settings/language")).toString(),
                 QStringLiteral("en"));
        QCOMPARE(window.add_action->text(), QStringLiteral("Add"));
    }

    void menuProxyStyle_smallIcons()
    {
        MenuProxyStyle style;
        // The style replaces just the small icon size. The tool bar size is compared with the base
        // style's own value, since that number differs between platforms.
        QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 24);
        QCOMPARE(style.pixelMetric(QStyle::PM_ToolBarIconSize),
                 style.baseStyle()->pixelMetric(QStyle::PM_ToolBarIconSize));
    }

    void menuProxyStyle_extensionIconsWhenDrawn_data()
    {
        QTest::addColumn<int>("pixmap");
        QTest::addColumn<int>("direction");
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << int(Qt::LeftToRight);
        QTest::newRow("horizontal, right to left") << int(QStyle::SP_ToolBarHorizontalExtensionButton) << int(Qt::RightToLeft);
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << int(Qt::LeftToRight);
    }

    // The bars' extension icons are read when drawn, and are then the base style's own.
    void menuProxyStyle_extensionIconsWhenDrawn()
    {
        QFETCH(int, pixmap);
        QFETCH(int, direction);
        const auto standard = QStyle::StandardPixmap(pixmap);
        QStyleOption option;
        // The base style may mirror the horizontal icon for right-to-left text, so the direction
        // has to reach it through the option.
        option.direction = Qt::LayoutDirection(direction);
        QIcon deferred;
        {
            MenuProxyStyle style;
            // The icon is handed out before its picture is read, yet it must not count as null, or
            // a button would treat it as missing.
            deferred = style.standardIcon(standard, &option);
            QVERIFY(!deferred.isNull());
            const QIcon base = style.baseStyle()->standardIcon(standard, &option);
            QCOMPARE(deferred.availableSizes(), base.availableSizes());
            // Asking for these sizes is what makes the icon read its picture while the style still
            // exists. The check after the block depends on size 16 having been drawn here.
            QCOMPARE(deferred.pixmap(16).toImage(), base.pixmap(16).toImage());
            QCOMPARE(deferred.pixmap(32).toImage(), base.pixmap(32).toImage());
        }
        // Made before its style went away: it keeps what it drew.
        QVERIFY(!deferred.pixmap(16).isNull());
        QIcon orphan;
        {
            // Deleted by hand with no pixmap requested in between, so the icon outlives its style
            // without ever having read a picture.
            auto *style = new MenuProxyStyle;
            orphan = style->standardIcon(standard, &option);
            delete style;
        }
        // Never drawn before its style went away: empty, not a crash.
        QVERIFY(orphan.pixmap(16).isNull());
    }
};

// Creates the QApplication before the test object, so widgets can be built in the tests. The moc
// include after it is needed because classes with Q_OBJECT are defined in this source and not in a
// header.
QTEST_MAIN(TestTavrelOndrix)
#include "tst_mainwindow.moc"
