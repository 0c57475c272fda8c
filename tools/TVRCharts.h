#pragma once

#include <QGraphicsItem>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>

// A line chart of (x, y) points in the order given, with a title, axis captions, a 4 x 4
// grid and tick labels, drawn inside a margin on every side of the item.
class TVRCharts : public QGraphicsItem
{
public:
    TVRCharts();
    ~TVRCharts() override;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setTitle(const QString &text);
    void setXAxisName(const QString &text);
    void setYAxisName(const QString &text);
    void setPoints(const QList<QPointF> &list);
    void clearPoints();
    void setSize(const QSize &new_size);
    QSize size() const { return item_size; }
    QList<QPointF> points() const { return curve; }

    // The smallest and the largest x and, independently, y over all points; (0, 0) without any.
    QPointF minimum() const;
    QPointF maximum() const;
    // Item position to chart values (the vertical axis is not flipped); (0, 0) without points.
    QPointF valueAt(const QPointF &position) const;

    double margin() const { return chart_margin; }

private:
    // Both corners of the finite points; (0, 0) for both without any.
    void range(QPointF &low, QPointF &high) const;
    // The plot position of a chart value; a range of zero width puts the value in the middle.
    QPointF plotPosition(const QPointF &value, const QPointF &low, const QPointF &high) const;

    quint8 font_size = 9;
    double chart_margin = 80.0;
    QString x_caption;
    QString y_caption;
    QSize item_size{0, 0};
    QString title;
    QList<QPointF> curve;
};
