// The About dialog: the version and a licence link that opens the page shipped beside the
// program.

#include "ui/AboutDlg.h"
#include "base/ProgramFolder.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/ui/window_fixture.h"

#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

// QtTest runs the private slots one after another in declaration order, and they share the
// process-wide program folder, so a slot that changes it has to put it back.
class tst_about : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { device_fixture::setUpProgram(); }

    void versionAndLink()
    {
        AboutDlg dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("About Ondrix"));
        // The mask joins several flag bits, so this passes only when none of them is set: no help,
        // minimise or maximise button.
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint)));
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("version_label"))->text(),
                 QStringLiteral("Ondrix Version 1.5.9.0"));

        auto *link = dialog.findChild<QLabel *>(QStringLiteral("ThridPartLicenses"));
        QVERIFY(link->openExternalLinks());
        QVERIFY(link->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
        // The anchors make the label's whole text this one link; the capture keeps just the
        // address between the quotes.
        const QRegularExpressionMatch href =
            QRegularExpression(QStringLiteral("^<a href=\"([^\"]+)\">Third-party Licenses...</a>$")).match(link->text());
        QVERIFY2(href.hasMatch(), qPrintable(link->text()));
        const QUrl url(href.captured(1));
        QVERIFY(url.isLocalFile());
        const QFileInfo page(url.toLocalFile());
        QCOMPARE(page.absoluteFilePath(), QFileInfo(program_folder::path() + "/third-party-license.html").absoluteFilePath());
        QVERIFY(page.isFile());  // shipped with the data
        QFile file(page.absoluteFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (const char *licence : {"GNU Lesser General Public License, version 3",
                                    "GNU Lesser General Public License, version 2.1 or later",
                                    "Boost Software License, Version 1.0"})
            QVERIFY2(html.contains(QLatin1String(licence)), licence);

        // A minimum equal to the maximum leaves no room for resizing.
        dialog.show();
        QCOMPARE(dialog.size(), dialog.minimumSize());  // fixed
        QCOMPARE(dialog.size(), dialog.maximumSize());
        dialog.findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A folder with a blank and a '#' still gives a link to that file.
    void linkOfAwkwardFolder()
    {
        // A raw '#' would start the URL's fragment: the local path would stop at "/opt/my tools/"
        // and lose "1/third-party-license.html". The comparison below therefore holds only if the
        // link escapes it.
        const QString folder = QStringLiteral("/opt/my tools/#1");
        program_folder::setOverride(folder);
        const QString text = AboutDlg::licenseLink();
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the later slots with the wrong folder.
        program_folder::setOverride(QStringLiteral(ONDRIX_SOURCE_DATA));
        const QString href = QRegularExpression(QStringLiteral("href=\"([^\"]+)\"")).match(text).captured(1);
        QCOMPARE(QUrl(href).toLocalFile(), folder + QStringLiteral("/third-party-license.html"));
    }

    void openedFromTheWindow()
    {
        TavrelOndrix window(QStringLiteral("en"));
        ModalAnswerer answer;
        QString opened;
        // Set up before the trigger: if the action runs the dialog modally, trigger() does not
        // return until something closes it.
        answer.dialog([&opened](QWidget *dialog) {
            opened = dialog->metaObject()->className();
            dialog->close();
        });
        device_fixture::part<QAction>(window, "actionAbout")->trigger();
        QVERIFY(answer.waitUntilDone());
        QCOMPARE(opened, QStringLiteral("AboutDlg"));
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_about)
#include "tst_about.moc"
