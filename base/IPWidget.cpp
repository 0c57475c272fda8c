/*
 * Spreads a dotted address over four line edits and joins their contents again. setupUi() creates
 * these edits, so it has to run before the constructor can give them validators.
 */
#include "base/IPWidget.h"

#include "ui_IPWidget.h"

#include <QRegularExpressionValidator>

namespace {

// The alternatives take 0, 1 to 9, 10 to 99, 100 to 199, 200 to 249 and 250 to 255; "01" and "256"
// match none.
const char octet_pattern[] = "^(0|[1-9]|[1-9][0-9]|1[0-9][0-9]|2([0-4][0-9]|5[0-5]))$";

} // namespace

IPWidget::IPWidget(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::IPWidget>())
{
    ui->setupUi(this);
    // Each edit is its validator's parent and deletes it.
    for (QLineEdit *edit : {ui->ip1_lineEdit, ui->ip2_lineEdit, ui->ip3_lineEdit, ui->ip4_lineEdit})
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QString::fromLatin1(octet_pattern)), edit));
}

IPWidget::~IPWidget() = default;

QByteArray IPWidget::text() const
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ui->ip1_lineEdit->text(), ui->ip2_lineEdit->text(), ui->ip3_lineEdit->text(),
             ui->ip4_lineEdit->text())
        .toUtf8();
}

void IPWidget::setText(const QString &text)
{
    // "10.0" fills two octets and clears the other two.
    const QStringList parts = text.split(QLatin1Char('.'));
    QLineEdit *const edits[] = {ui->ip1_lineEdit, ui->ip2_lineEdit, ui->ip3_lineEdit,
                                ui->ip4_lineEdit};
    for (int i = 0; i < 4; ++i)
        edits[i]->setText(i < parts.size() ? parts.at(i) : QString());
}

bool IPWidget::isComplete() const
{
    for (const QLineEdit *edit : {ui->ip1_lineEdit, ui->ip2_lineEdit, ui->ip3_lineEdit,
                                  ui->ip4_lineEdit}) {
        if (edit->text().isEmpty())
            return false;
    }
    return true;
}
