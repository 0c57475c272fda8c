/*
 * Shows a table of points as a curve in a graphics scene, with a row of ordinary widgets embedded
 * through a proxy. set_data hands the points to the chart item, which stays their only holder:
 * interpolate, finishEdit and mouseMoveEvent fetch them from there. Typed and hovered x values
 * both go through interpolate. resizeEvent keeps scene, chart and row fitted to the view.
 */
#include "tools/QtTemperatureChart.h"

#include "base/EnterReturnedQLineEdit.h"
#include "tools/TVRCharts.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QResizeEvent>

#include <cmath>
#include <limits>

namespace {

constexpr int readout_label_width = 70;
constexpr int x_entry_width = 75;
// In units of x. A request this close to a table point takes that point's y directly, so float
// rounding cannot push a request for the first or last point outside the table.
constexpr double same_point_distance = 0.001;

QString caption(const char *text)
{
    return QStringLiteral("%1: ").arg(QObject::tr(text));
}

QLabel *readout_label(QWidget *row)
{
    auto *label = new QLabel(row);
    label->setFixedWidth(readout_label_width);
    return label;
}

} // namespace

QtTemperatureChart::QtTemperatureChart(QWidget *parent)
    : QGraphicsView(parent), chart_item(std::make_shared<TVRCharts>())
{
    setScene(new QGraphicsScene);
    setRenderHint(QPainter::Antialiasing);
    // No frame: the scene is the size of the view.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without tracking, move events would arrive only while a mouse button is held down.
    viewport()->setMouseTracking(true);
    chart_item->setTitle(tr("Temperature/Analog Chart"));
    scene()->addItem(chart_item.get());

    readout_row = new QWidget;
    auto *layout = new QHBoxLayout(readout_row);
    layout->addWidget(new QLabel(caption("Temperatrue"), readout_row));
    x_entry = new EnterReturnedQLineEdit(readout_row);
    x_entry->setFixedWidth(x_entry_width);
    x_entry->setEnabled(false);
    layout->addWidget(x_entry);
    layout->addWidget(new QLabel(caption("Analog"), readout_row));
    result_label = readout_label(readout_row);
    layout->addWidget(result_label);
    layout->addWidget(new QLabel(caption("Temperatrue"), readout_row));
    mouse_x_label = readout_label(readout_row);
    layout->addWidget(mouse_x_label);
    layout->addWidget(new QLabel(caption("Analog"), readout_row));
    mouse_y_label = readout_label(readout_row);
    layout->addWidget(mouse_y_label);
    readout_proxy = scene()->addWidget(readout_row);
    connect(x_entry, &QLineEdit::editingFinished, this, &QtTemperatureChart::finishEdit);
}

QtTemperatureChart::~QtTemperatureChart()
{
    // The chart item is ours, not the scene's; the scene takes the read-out row with it.
    QGraphicsScene *own_scene = scene();
    own_scene->removeItem(chart_item.get());
    // The view lets go of the scene before it is deleted.
    setScene(nullptr);
    delete own_scene;
}

void QtTemperatureChart::set_data(const QList<QPointF> &points)
{
    chart_item->clearPoints();
    chart_item->setPoints(points);
    chart_item->setXAxisName(QObject::tr("Temperatrue"));
    chart_item->setYAxisName(QObject::tr("Analog"));
    x_entry->setEnabled(true);
}

// Walks the points until one matches x or lies beyond it, then follows the straight line from the
// point before. With (0, 100) and (10, 200), x = 4 gives slope 10 and 10 * 4 + 100 = 140.
float QtTemperatureChart::interpolate(float x) const
{
    const float none = std::numeric_limits<float>::quiet_NaN();
    const QList<QPointF> points = chart_item->points();
    if (std::isnan(x) || points.isEmpty())
        return none;
    for (int i = 0; i < points.size(); ++i) {
        const double xi = points[i].x();
        const double yi = points[i].y();
        if (std::fabs(xi - x) < same_point_distance)
            return float(yi);
        if (xi > x) {
            if (i == 0)
                return none;
            const QPointF &previous = points[i - 1];
            // For finite points the divisor is not zero even if the table repeats an x: the
            // previous point was neither near x nor above it, so it lies below x, and xi lies
            // above.
            const float slope = float((yi - previous.y()) / (xi - previous.x()));
            return float(double(slope) * (x - previous.x()) + previous.y());
        }
    }
    return none;
}

void QtTemperatureChart::finishEdit()
{
    if (chart_item->points().isEmpty())
        return;
    bool ok = false;
    const float x = QLocale::c().toFloat(x_entry->text().trimmed(), &ok);
    // Text that is no number takes the same path as an x outside the table: the label shows "nan".
    const float y = ok ? interpolate(x) : std::numeric_limits<float>::quiet_NaN();
    result_label->setText(QStringLiteral("%1 ").arg(QString::number(double(y), 'g', 6)));
}

void QtTemperatureChart::mouseMoveEvent(QMouseEvent *event)
{
    if (chart_item->points().isEmpty())
        return;
    // The chart item is not moved from the scene's origin here, so scene coordinates serve as item
    // coordinates.
    const QPointF value = chart_item->valueAt(mapToScene(event->position().toPoint()));
    const float x = float(value.x());
    mouse_x_label->setText(QStringLiteral(" %1").arg(QString::number(double(x), 'g', 6)));
    // The y comes from interpolate, not from valueAt, so it is the curve's value at this x however
    // high the mouse is.
    mouse_y_label->setText(QStringLiteral(" %1").arg(QString::number(double(interpolate(x)), 'g', 6)));
    QGraphicsView::mouseMoveEvent(event);
}

void QtTemperatureChart::resizeEvent(QResizeEvent *event)
{
    if (scene()) {
        const QSize size = event->size();
        scene()->setSceneRect(0, 0, size.width(), size.height());
        chart_item->setSize(QSize(qRound(size.width() * 0.95), qRound(size.height() * 0.95)));
        const QSize item = chart_item->size();
        // Centres the row near the item's lower edge. A view of 800 x 600 gives an item of 760 x
        // 570, so the row is centred on x = 380 with its top at y = 540.
        readout_proxy->setPos(item.width() / 2 - readout_proxy->size().width() * 0.5, item.height() - 30);
    }
    QGraphicsView::resizeEvent(event);
}
