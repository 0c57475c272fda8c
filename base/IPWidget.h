#pragma once

#include <QByteArray>
#include <QWidget>

#include <memory>

namespace Ui {
class IPWidget;
}

// Entry of an IPv4 address: four octet edits, each taking only a decimal number from 0
// to 255 without leading zeros while typing. Its users read it when their dialog ends.
class IPWidget : public QWidget
{
    Q_OBJECT
public:
    explicit IPWidget(QWidget *parent = nullptr);
    ~IPWidget() override;

    // "%1.%2.%3.%4" of the four edits as they stand (an empty octet gives an empty part).
    QByteArray text() const;
    // Part n of the text split at "." goes into octet n; missing parts empty the octet,
    // parts after the fourth are ignored. Put in as given: validators judge typing only.
    void setText(const QString &text);
    // True when no octet is empty.
    bool isComplete() const;

private:
    std::unique_ptr<Ui::IPWidget> ui;
};
