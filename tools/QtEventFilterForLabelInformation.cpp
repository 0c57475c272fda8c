/*
 * Turns a mouse release on a watched QLabel into a help event posted to that label, which then
 * opens its tooltip through Qt's normal handling. install_information_label styles a label and
 * attaches the single shared filter.
 */
#include "tools/QtEventFilterForLabelInformation.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>

QtEventFilterForLabelInformation *QtEventFilterForLabelInformation::instance()
{
    static QtEventFilterForLabelInformation filter;
    return &filter;
}

QtEventFilterForLabelInformation::~QtEventFilterForLabelInformation() = default;

bool QtEventFilterForLabelInformation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto *label = qobject_cast<QLabel *>(watched)) {
            auto *release = static_cast<QMouseEvent *>(event);
            const QPoint local = release->position().toPoint();
            const QPoint global = release->globalPosition().toPoint();
            // The event must come from the heap, since postEvent takes ownership and deletes it
            // after delivery.
            QCoreApplication::postEvent(label, new QHelpEvent(QEvent::ToolTip, local, global));
            // True stops the release here, so the label itself does not receive it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void install_information_label(QLabel *label, const QString &tooltip, const QColor &background)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::Window, background);
    label->setPalette(palette);
    // Without auto-fill a plain label would not paint the Window colour set above.
    label->setAutoFillBackground(true);
    label->setPixmap(QPixmap(QStringLiteral(":/Images/resource/information.png")));
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(tooltip);
    label->installEventFilter(QtEventFilterForLabelInformation::instance());
}
