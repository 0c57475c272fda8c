#pragma once

#include <QGraphicsView>
#include <QList>
#include <QPointF>

#include <memory>

class EnterReturnedQLineEdit;
class QGraphicsProxyWidget;
class QLabel;
class TVRCharts;

// The mapping table's curve (x = temperature, y = analog value) with a read-out row: a
// typed temperature gives the analog value interpolated on the table, and the mouse gives
// the curve's value under it.
class QtTemperatureChart : public QGraphicsView
{
    Q_OBJECT
public:
    explicit QtTemperatureChart(QWidget *parent = nullptr);
    ~QtTemperatureChart() override;

    void set_data(const QList<QPointF> &points);
    // Linear interpolation on the points (ascending x expected); NaN outside them or
    // without points.
    float interpolate(float x) const;

    TVRCharts *chart() const { return chart_item.get(); }

public Q_SLOTS:
    void finishEdit();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *mouse_x_label = nullptr;
    QLabel *mouse_y_label = nullptr;
    QLabel *result_label = nullptr;
    QGraphicsProxyWidget *readout_proxy = nullptr;
    QWidget *readout_row = nullptr;  // owned by the scene through its proxy
    std::shared_ptr<TVRCharts> chart_item;
    EnterReturnedQLineEdit *x_entry = nullptr;  // owned by the read-out row
};
