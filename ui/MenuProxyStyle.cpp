#include "ui/MenuProxyStyle.h"

#include "ui/DeferredIconEngine.h"

#include <QGuiApplication>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

int MenuProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                                const QWidget *widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return 24;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QIcon MenuProxyStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                   const QWidget *widget) const
{
    // The menu bar and the tool bar ask for their extension button's icon when they are
    // made, but the button shows only when the bar overflows. Reading the icon is the
    // toolkit's first image read, which loads every image-format plugin: it waits until
    // the button is drawn.
    if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton) {
        QStyleOption layout;
        layout.direction = option ? option->direction
                                  : widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
        const QPointer<const MenuProxyStyle> style(this);
        return QIcon(new DeferredIconEngine([style, standardIcon, layout] {
            return style ? style->QProxyStyle::standardIcon(standardIcon, &layout, nullptr) : QIcon();
        }));
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
