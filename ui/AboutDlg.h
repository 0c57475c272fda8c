#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class AboutDlg;
}

// The program's name and version and the link to the third-party licence page that lies
// beside the program.
class AboutDlg : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDlg(QWidget *parent = nullptr);
    ~AboutDlg() override;

    // The licence page's file name in the program folder.
    static QString licensePageName() { return QStringLiteral("third-party-license.html"); }
    // The link text: the page as a file URL the desktop can open on every platform.
    static QString licenseLink();

private Q_SLOTS:
    void on_OKButton_clicked();

private:
    Ui::AboutDlg *ui;
};
