/*
 * Fills the about box with the program's name and version and a link that opens the licence page
 * in the program folder.
 */
#include "ui/AboutDlg.h"
#include "ui_AboutDlg.h"

#include "base/ProgramFolder.h"
#include "model/Serializer.h"

#include <QCoreApplication>
#include <QUrl>

AboutDlg::AboutDlg(QWidget *parent)
    : QDialog(parent), ui(new Ui::AboutDlg)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    // The layout exists once setupUi() has run; the constraint keeps the dialog at its size hint.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    ui->version_label->setText(QCoreApplication::applicationName() + tr(" Version ") + Serializer::programVersion());
    ui->ThridPartLicenses->setText(licenseLink());
    ui->ThridPartLicenses->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                                   | Qt::LinksAccessibleByKeyboard);
    // Without this a click would just emit linkActivated().
    ui->ThridPartLicenses->setOpenExternalLinks(true);
}

AboutDlg::~AboutDlg()
{
    delete ui;
}

QString AboutDlg::licenseLink()
{
    const QString page = program_folder::path() + QLatin1Char('/') + licensePageName();
    // Encoding turns a space in the folder name into %20; the HTML escaping below takes care of an
    // ampersand.
    const QString url = QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded);
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), tr("Third-party Licenses..."));
}

void AboutDlg::on_OKButton_clicked()
{
    accept();
}
