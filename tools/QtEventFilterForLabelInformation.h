#pragma once

#include <QColor>
#include <QObject>
#include <QString>

class QEvent;
class QLabel;

// Shows a label's tooltip at once when the label is clicked, as hovering does. One instance
// serves every information label.
class QtEventFilterForLabelInformation : public QObject
{
    Q_OBJECT
public:
    // Made on first use, destroyed at program exit.
    static QtEventFilterForLabelInformation *instance();
    ~QtEventFilterForLabelInformation() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QtEventFilterForLabelInformation() = default;
};

// Turns the label into an information icon on the given background whose tooltip (the
// text) also opens on a click.
void install_information_label(QLabel *label, const QString &tooltip, const QColor &background);
