/*
 * Puts off making an icon until one of the forwarding calls needs it, then passes that call on.
 * All of them go through icon(), which runs the maker once and keeps the result.
 */
#include "ui/DeferredIconEngine.h"

#include <utility>

DeferredIconEngine::DeferredIconEngine(std::function<QIcon()> make) : make(std::move(make)) {}

const QIcon &DeferredIconEngine::icon()
{
    if (!is_made) {
        made = make();
        is_made = true;
    }
    return made;
}

void DeferredIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

QPixmap DeferredIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

QPixmap DeferredIconEngine::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return icon().pixmap(size, scale, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return icon().availableSizes(mode, state);
}

bool DeferredIconEngine::isNull()
{
    // Answers without making the icon, since a mere null test would otherwise undo the delay.
    return is_made && made.isNull();
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

QIconEngine *DeferredIconEngine::clone() const
{
    // Copies the maker and any finished icon; a clone taken earlier makes its own.
    return new DeferredIconEngine(*this);
}
