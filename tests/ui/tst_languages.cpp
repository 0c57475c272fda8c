#include "base/ProgramFolder.h"
#include "tests/support/ModalAnswerer.h"
#include "ui/TavrelOndrix.h"
#include "ui/language.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

// The compiled translations, a resource of the ui library.
static void register_translations(bool on)
{
    if (on)
        Q_INIT_RESOURCE(ondrix_translations);
    else
        Q_CLEANUP_RESOURCE(ondrix_translations);
}

namespace {

const QString language_key = QStringLiteral("Settings/language");

QAction *action(QObject &window, const char *name)
{
    return window.findChild<QAction *>(QLatin1String(name));
}

// The project tree's context menu starts with the "Add" entry.
QAction *add_action(QObject &window)
{
    return window.findChild<QWidget *>(QStringLiteral("device_treeWidget"))->actions().value(0);
}

QAction *checked_language(QObject &window)
{
    return action(window, "actionEnglish")->actionGroup()->checkedAction();
}

// The texts a language switch re-applies: menus, tool bar, tabs, column headers, docks,
// the tree's "Add" entry and the title.
QStringList frame_texts(TavrelOndrix &window)
{
    QStringList texts;
    for (QAction *entry : window.menuBar()->actions())
        texts << entry->text();
    texts << window.findChild<QToolBar *>(QStringLiteral("mainToolBar"))->windowTitle();
    texts << action(window, "actionOpen")->text() << action(window, "actionGerman")->text();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    texts << window.findChild<QTreeWidget *>(QStringLiteral("process_image_treeWidget"))->headerItem()->text(0);
    texts << window.findChild<QDockWidget *>(QStringLiteral("device_dockWidget"))->windowTitle();
    texts << window.findChild<QDockWidget *>(QStringLiteral("log_dockWidget"))->windowTitle();
    texts << add_action(window)->text() << window.windowTitle();
    return texts;
}

const QStringList english_frame = {
    "&File", "Edit", "View", "Online", "Tools", "Help", "Toolbar", "Open", "German",
    "IO / Modules", "Address Map", "Parameter", "Power Information", "Channel Name",
    "Project Window", "Log Message", "Add", "Ondrix"};

const QStringList japanese_frame = {
    "ファイル(&F)", "編集", "表示", "オンライン", "ツール", "ヘルプ", "ツールバー", "開く",
    "ドイツ語", "I/O / モジュール", "アドレスマップ", "パラメータ", "電源情報", "チャンネル名",
    "プロジェクトウィンドウ", "ログメッセージ", "追加", "Ondrix"};

// Qt's own text of a standard button, as the message boxes show it.
QString cancel_text()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QSettings().remove(language_key);
        load_translation(QStringLiteral("en"));
    }
    void cleanupTestCase() { load_translation(QStringLiteral("en")); }

    void everyFile_translatesTheMenus_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("zh_tw") << "zh_tw" << "檔案(&F)" << "取消";
        QTest::newRow("zh_cn") << "zh_cn" << "文件(&F)" << "取消";
        QTest::newRow("tr") << "tr" << "&Dosya" << "İptal";
        QTest::newRow("ru") << "ru" << "&Файл" << "Отмена";
        QTest::newRow("pl") << "pl" << "&Plik" << "Anuluj";
        QTest::newRow("fr") << "fr" << "&Fichier" << "Annuler";
        QTest::newRow("es") << "es" << "&Archivo" << "Cancelar";
        QTest::newRow("de") << "de" << "&Datei" << "Abbrechen";
        QTest::newRow("ja") << "ja" << "ファイル(&F)" << "キャンセル";
        QTest::newRow("it") << "it" << "&File" << "Annulla";
        QTest::newRow("ko") << "ko" << "파일(&F)" << "취소";
    }

    // Each built-in file loads and carries the menus, and Qt's own buttons follow.
    void everyFile_translatesTheMenus()
    {
        QFETCH(QString, code);
        QFETCH(QString, file);
        QFETCH(QString, cancel);
        QVERIFY(QFile::exists(translation_file_path(code)));
        QVERIFY(load_translation(code));
        QCOMPARE(QCoreApplication::translate("TavrelOndrix", "&File"), file);
        QVERIFY(QCoreApplication::translate("TavrelOndrix", "Open") != QLatin1String("Open"));
        QVERIFY(QCoreApplication::translate("TavrelOndrix", "Change Language")
                != QLatin1String("Change Language"));
        QCOMPARE(cancel_text(), cancel);

        QVERIFY(load_translation(QStringLiteral("en")));
        QCOMPARE(QCoreApplication::translate("TavrelOndrix", "&File"), QStringLiteral("&File"));
        QCOMPARE(cancel_text(), QStringLiteral("Cancel"));
    }

    // The profile's texts reach the sources through the script over "Kesto.xml", in the
    // contexts that show them: parameter names and menu entries in the parameter view, code
    // texts in the monitoring log, names in the transfer's log. Designations stay as written.
    void profileTexts_translatedWhereShown_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("german");
        QTest::newRow("parameter name") << "ItemManagerImpl" << "Life Guard Time" << "Life-Guard-Zeit";
        QTest::newRow("menu entry") << "ItemManagerImpl" << "Built-in temperature sensor" << "Eingebauter Temperatursensor";
        QTest::newRow("error code text") << "TavrelOndrix" << "Fieldbus connection lost" << "Feldbusverbindung unterbrochen";
        QTest::newRow("transfer log") << "Communicator" << "Host Name" << "Hostname";
        QTest::newRow("sensor designation") << "ItemManagerImpl" << "PT100-385" << "PT100-385";
        // Not a profile text: the address entries' messages, looked up with the entry widget's.
        QTest::newRow("address entry") << "IPWidget" << "subnet mask" << "Subnetzmaske";
        // Texts looked up outside their class: the assembly size messages in the export dialog's
        // context, the temperature file filter through a constant, the motion pages' run button.
        QTest::newRow("assembly size question") << "ExportTagDlg" << "Disable EIP assembly size enhancement?"
                                                << "Erweiterte EIP-Assembly-Größe deaktivieren?";
        QTest::newRow("temperature file filter") << "TemperatureDlg" << "Comma-Separated Values(*.csv);; All files (*.*)"
                                                 << "Kommagetrennte Werte (*.csv);; Alle Dateien (*.*)";
        QTest::newRow("jog run button") << "HSOMotionJogWidget" << "Stop" << "Stoppen";
    }

    void profileTexts_translatedWhereShown()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, german);
        QVERIFY(load_translation(QStringLiteral("de")));
        QCOMPARE(QCoreApplication::translate(context.toLatin1(), source.toUtf8()), german);
    }

    // English is the source language: no file, above all no bare one that every code
    // without its own file would find by shortening its name.
    void noFileForEnglish()
    {
        QVERIFY(!QFile::exists(QStringLiteral(":/qm/translations/ondrix.qm")));
        QVERIFY(!QFile::exists(translation_file_path(QStringLiteral("en"))));
        QVERIFY(!load_translation(QStringLiteral("zh")));
    }

    void startLanguage_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("file");
        // The process runs under LANG=de_DE.UTF-8 (see main below).
        QTest::newRow("nothing stored: system locale") << QVariant() << "de_de" << "actionGerman" << "&Datei";
        QTest::newRow("stored zh_hk has no file") << QVariant("zh_hk") << "en" << "actionEnglish" << "&File";
        QTest::newRow("stored fr") << QVariant("fr") << "fr" << "actionFrench" << "&Fichier";
        QTest::newRow("stored de_AT") << QVariant("de_AT") << "de_at" << "actionGerman" << "&Datei";
    }

    // The start-up: the language is chosen before the window, which is built in it and
    // stores the code of the entry it checks.
    void startLanguage()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, code);
        QFETCH(QString, checked);
        QFETCH(QString, file);
        if (stored.isValid())
            QSettings().setValue(language_key, stored);
        QCOMPARE(current_language(), code);
        TavrelOndrix window(code);
        QCOMPARE(checked_language(window), action(window, checked.toLatin1()));
        QCOMPARE(QSettings().value(language_key).toString(), action(window, checked.toLatin1())->data().toString());
        QCOMPARE(window.menuBar()->actions().first()->text(), file);
    }

    // Switching at run time re-applies the window's texts at once and stores the code;
    // the title drops the file name until the next New, Open or Save As.
    void switching_retranslatesTheWindow()
    {
        TavrelOndrix window(QStringLiteral("en"));
        window.set_project_path(QStringLiteral("/plant/line 1.ondp"));
        QCOMPARE(frame_texts(window).mid(0, english_frame.size() - 1), english_frame.mid(0, english_frame.size() - 1));

        action(window, "actionJapanese")->trigger();
        QCOMPARE(frame_texts(window), japanese_frame);
        QVERIFY(action(window, "actionJapanese")->isChecked());
        QCOMPARE(QSettings().value(language_key).toString(), QStringLiteral("ja"));
        QCOMPARE(cancel_text(), QStringLiteral("キャンセル"));

        action(window, "actionChinese_Tradition")->trigger();
        QCOMPARE(QSettings().value(language_key).toString(), QStringLiteral("zh_tw"));
        QCOMPARE(window.menuBar()->actions().first()->text(), QStringLiteral("檔案(&F)"));

        action(window, "actionEnglish")->trigger();
        QCOMPARE(frame_texts(window), english_frame);
        QVERIFY(!action(window, "actionJapanese")->isChecked());
        QCOMPARE(QSettings().value(language_key).toString(), QStringLiteral("en"));
        QCOMPARE(cancel_text(), QStringLiteral("Cancel"));
    }

    // A translation that does not load: the box, English loaded, checked and stored.
    void failingFile_fallsBackToEnglish()
    {
        QVERIFY(load_translation(QStringLiteral("fr")));
        TavrelOndrix window(QStringLiteral("fr"));
        QCOMPARE(window.menuBar()->actions().first()->text(), QStringLiteral("&Fichier"));
        register_translations(false);
        ModalAnswerer answerer;
        answerer.box(QMessageBox::Ok);
        action(window, "actionGerman")->trigger();
        QVERIFY(answerer.waitUntilDone());
        register_translations(true);

        QCOMPARE(answerer.boxes().size(), 1);
        QCOMPARE(answerer.boxes().at(0).text, QStringLiteral("Cannot load 'de' translation file."));
        QCOMPARE(answerer.boxes().at(0).icon, QMessageBox::Critical);
        QVERIFY(action(window, "actionEnglish")->isChecked());
        QCOMPARE(QSettings().value(language_key).toString(), QStringLiteral("en"));
        QCOMPARE(frame_texts(window), english_frame);
        QCOMPARE(cancel_text(), QStringLiteral("Cancel"));
    }
};

int main(int argc, char *argv[])
{
    // The system locale of the start-up test; read by QLocale on first use.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "de_DE.UTF-8");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrel"));
    QCoreApplication::setApplicationName(QStringLiteral("Ondrix"));
    program_folder::setOverride(QStringLiteral(ONDRIX_SOURCE_DATA));
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
