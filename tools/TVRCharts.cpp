/*
 * Draws a list of points as a line chart and converts between item positions and chart values. The
 * setters store their value and ask for a repaint; paint then works everything out anew from the
 * stored points and size. range supplies the extremes that scale both the curve and the tick
 * labels, so the two agree. Nothing is cached, so the setters may be called in any order.
 */
#include "tools/TVRCharts.h"

#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

const QString chart_font = QStringLiteral("PMingLiU");

bool is_finite(const QPointF &point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

QString tick_text(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

TVRCharts::TVRCharts() = default;

TVRCharts::~TVRCharts() = default;

QRectF TVRCharts::boundingRect() const
{
    return QRectF(0, 0, item_size.width(), item_size.height());
}

void TVRCharts::setTitle(const QString &text)
{
    title = text;
    update();
}

void TVRCharts::setXAxisName(const QString &text)
{
    x_caption = text;
    update();
}

void TVRCharts::setYAxisName(const QString &text)
{
    y_caption = text;
    update();
}

void TVRCharts::setPoints(const QList<QPointF> &list)
{
    curve = list;
    update();
}

void TVRCharts::clearPoints()
{
    curve.clear();
    update();
}

void TVRCharts::setSize(const QSize &new_size)
{
    // Must come before item_size changes, because boundingRect depends on it and the scene has to
    // drop the old rectangle from its index first.
    prepareGeometryChange();
    item_size = new_size;
    update();
}

QPointF TVRCharts::minimum() const
{
    QPointF low;
    QPointF high;
    range(low, high);
    return low;
}

QPointF TVRCharts::maximum() const
{
    QPointF low;
    QPointF high;
    range(low, high);
    return high;
}

void TVRCharts::range(QPointF &low, QPointF &high) const
{
    // A table read from a module may hold values that are not finite: they take no part.
    low = high = QPointF(0, 0);
    bool found = false;
    for (const QPointF &point : curve) {
        if (!is_finite(point))
            continue;
        // The first finite point starts both corners. Starting from (0, 0) would stretch a table
        // of only positive values down to zero. Points (1, 5) and (3, 2) give low (1, 2) and high
        // (3, 5), corners that need not be points of the table.
        if (!found) {
            low = high = point;
            found = true;
            continue;
        }
        low = QPointF(std::min(low.x(), point.x()), std::min(low.y(), point.y()));
        high = QPointF(std::max(high.x(), point.x()), std::max(high.y(), point.y()));
    }
}

QPointF TVRCharts::valueAt(const QPointF &position) const
{
    if (curve.isEmpty())
        return QPointF(0, 0);
    QPointF low;
    QPointF high;
    range(low, high);
    const double m = chart_margin;
    // Scales the distance from the left margin to the x range. In an item 400 wide with a margin
    // of 80, position 200 is (200 - 80) / 240 = 0.5 of the way, so a range of 0 to 100 gives 50.
    // Positions inside the margin give values beyond the range; nothing is clamped.
    const double x = (position.x() - m) / (item_size.width() - 2 * m) * (high.x() - low.x()) + low.x();
    const double y = (position.y() - m) / (item_size.height() - 2 * m) * (high.y() - low.y()) + low.y();
    return QPointF(x, y);
}

QPointF TVRCharts::plotPosition(const QPointF &value, const QPointF &low, const QPointF &high) const
{
    const double m = chart_margin;
    const double width = item_size.width() - 2 * m;
    const double height = item_size.height() - 2 * m;
    const double x_share = high.x() > low.x() ? (value.x() - low.x()) / (high.x() - low.x()) : 0.5;
    const double y_share = high.y() > low.y() ? (value.y() - low.y()) / (high.y() - low.y()) : 0.5;
    // Item y grows downwards, so the height is subtracted to put large values on top. With height
    // 400, margin 80 and range 0 to 100, the value 25 lies 0.25 * 240 + 80 = 140 above the bottom
    // edge, at y = 260.
    return QPointF(x_share * width + m, item_size.height() - (y_share * height + m));
}

void TVRCharts::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const int w = item_size.width();
    const int h = item_size.height();
    const double m = chart_margin;

    QFont font(chart_font, font_size, QFont::Normal);
    painter->setPen(QPen(Qt::black));
    painter->setFont(font);
    painter->drawText(QPointF(w / 2 - m, m * 0.5), title);
    // An empty chart shows its title alone.
    if (curve.isEmpty())
        return;

    QFont bold(chart_font, font_size, QFont::Bold);
    painter->setFont(bold);
    painter->drawText(QPointF(w / 2 - m * 0.5, h - m * 0.5), x_caption);
    painter->save();
    // After this turn the painter's x axis runs up the screen, so the point (-(h / 2), m * 0.5)
    // lands at half the height, in the middle of the left margin. The restore below undoes the
    // turn for the grid.
    painter->rotate(-90);
    painter->drawText(QPointF(-(h / 2), m * 0.5), y_caption);
    painter->restore();

    painter->setPen(QPen(Qt::gray, 1, Qt::SolidLine));
    // Five lines each way bound the 4 x 4 cells. With h = 560 and m = 80 the horizontal ones lie
    // at 80, 180, 280, 380 and 480.
    for (double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        const int y = int(m + (h - 2 * m) * share);
        painter->drawLine(QLineF(int(m), y, int(w - m), y));
        const int x = int(m + (w - 2 * m) * share);
        painter->drawLine(QLineF(x, int(m), x, int(h - m)));
    }

    QPointF low;
    QPointF high;
    range(low, high);
    const double dx = (high.x() - low.x()) * 0.25;
    const double dy = (high.y() - low.y()) * 0.25;
    painter->setPen(QPen(Qt::black, 1));
    painter->setFont(font);
    // 15 below the lowest grid line, which is at h - m.
    const double x_base = h - (m - 15);
    painter->drawText(QPointF(m - 10, x_base), tick_text(low.x()));
    painter->drawText(QPointF((w - 2 * m) * 0.25 + (m - 10), x_base), tick_text(low.x() + dx));
    painter->drawText(QPointF((w - 2 * m) * 0.5 + (m - 10), x_base), tick_text(low.x() + 2 * dx));
    painter->drawText(QPointF((w - 2 * m) * 0.75 + (m - 10), x_base), tick_text(low.x() + 3 * dx));
    painter->drawText(QPointF(w - 2 * m + (m - 10), x_base), tick_text(high.x()));
    const double y_start = m - 35;
    painter->drawText(QPointF(y_start, m + 5), tick_text(high.y()));
    // Larger values stand higher, so the label for one quarter of the range sits three quarters of
    // the way down.
    painter->drawText(QPointF(y_start, (h - 2 * m) * 0.75 + m), tick_text(low.y() + dy));
    painter->drawText(QPointF(y_start, (h - 2 * m) * 0.5 + m), tick_text(low.y() + 2 * dy));
    painter->drawText(QPointF(y_start, (h - 2 * m) * 0.25 + m), tick_text(low.y() + 3 * dy));
    painter->drawText(QPointF(y_start, h - m + 5), tick_text(low.y()));

    const QColor colour(0, 153, 255);
    QList<QPointF> plotted;
    plotted.reserve(curve.size());
    for (const QPointF &point : curve) {
        // A point that is not finite is left out, and the line then joins its two neighbours
        // directly.
        if (is_finite(point))
            plotted.append(plotPosition(point, low, high));
    }
    painter->setPen(QPen(colour, 4.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (const QPointF &point : plotted)
        painter->drawEllipse(point, 1, 1);
    painter->setPen(QPen(colour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    for (int i = 1; i < plotted.size(); ++i)
        painter->drawLine(QLineF(plotted[i - 1], plotted[i]));
}
