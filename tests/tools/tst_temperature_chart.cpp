// The temperature chart: interpolation at, between and outside the points, the typed and
// mouse read-outs, the layout on resize, and painting odd tables without harm.

#include "base/EnterReturnedQLineEdit.h"
#include "tools/QtTemperatureChart.h"
#include "tools/TVRCharts.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextItem>
#include <QtTest>

#include <cmath>
#include <limits>

using Points = QList<QPointF>;
// Test columns store their values by meta type, so the list type is declared before addColumn and
// QFETCH use it.
Q_DECLARE_METATYPE(Points)

namespace {

// Takes the first proxy widget found in the scene, or null if there is none. The helpers below use
// the result directly, so they rely on the chart having its read-out row from construction on.
QGraphicsProxyWidget *readoutProxy(QtTemperatureChart &chart)
{
    for (QGraphicsItem *item : chart.scene()->items()) {
        if (auto *proxy = dynamic_cast<QGraphicsProxyWidget *>(item))
            return proxy;
    }
    return nullptr;
}

// The read-out row's labels, left to right: caption, caption, result, caption, mouse x,
// caption, mouse y (the X entry stands between the first two).
QList<QLabel *> readoutLabels(QtTemperatureChart &chart)
{
    // Only direct children count, so a label nested deeper in the row cannot shift the indexes the
    // tests use.
    return readoutProxy(chart)->widget()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
}

EnterReturnedQLineEdit *xEntry(QtTemperatureChart &chart)
{
    return readoutProxy(chart)->widget()->findChild<EnterReturnedQLineEdit *>();
}

// Enters a text as a user would and returns what the result label then shows. setText alone does
// not emit editingFinished, so the signal is emitted by hand; this needs neither keyboard focus
// nor a visible window.
QString typed(QtTemperatureChart &chart, const QString &text)
{
    EnterReturnedQLineEdit *entry = xEntry(chart);
    entry->setText(text);
    emit entry->editingFinished();
    return readoutLabels(chart).at(2)->text();
}


// A paint device that keeps the texts painted on it with their positions.
class TextRecorder : public QPaintDevice
{
public:
    struct Text
    {
        QString text;
        QPointF position;
        bool bold;
    };
    QList<Text> texts;

    // The function is const but must hand out a writable engine, which is why the member is
    // mutable.
    QPaintEngine *paintEngine() const override { return &engine; }

protected:
    // The size equals the one textsOfThePlot gives its item, and the fixed 96 dpi keeps font sizes
    // independent of the screen.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 1160;
        case PdmHeight:
            return 560;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatioScaled:
            // Returning the scale factor itself means a device pixel ratio of exactly 1.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    // Claims all features so that QPainter passes text on as text, with the transform left to the
    // engine, instead of emulating what is missing. Shapes and pixmaps are dropped.
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder &owner) : QPaintEngine(AllFeatures), recorder(owner) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawLines(const QLineF *, int) override {}
        void drawEllipse(const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF &position, const QTextItem &item) override
        {
            // The position arrives in the painter's own coordinates, so it is mapped to device
            // coordinates before it is kept. The y caption, drawn at (-280, 40) under a turn of
            // -90 degrees, is thus stored as (40, 280).
            recorder.texts.append({item.text(), painter()->transform().map(position),
                                   item.font().weight() >= QFont::Bold});
        }
        Type type() const override { return User; }

    private:
        TextRecorder &recorder;
    };
    mutable Engine engine{*this};
};
} // namespace

// Tests the chart at two levels: QtTemperatureChart through its entry, labels and mouse events,
// and TVRCharts directly, painted without a window. Each test builds its own objects, so none
// depends on the order in which they run.
class TestTemperatureChart : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void interpolation_data()
    {
        QTest::addColumn<Points>("points");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("expected");  // NaN: no value
        const float none = std::numeric_limits<float>::quiet_NaN();
        const Points two{{0, 10}, {100, 20}};
        // Uneven spacing gives each segment its own slope, so picking the wrong segment changes
        // the result.
        const Points rtd{{-200, 18.52}, {0, 100}, {100, 138.51}, {850, 390.48}};
        QTest::newRow("between") << two << 50.0f << 15.0f;
        QTest::newRow("at the first point") << two << 0.0f << 10.0f;
        QTest::newRow("at the last point") << two << 100.0f << 20.0f;
        QTest::newRow("within 0.001 above the last") << two << 100.0005f << 20.0f;
        QTest::newRow("above the last") << two << 150.0f << none;
        QTest::newRow("just beyond 0.001 above the last") << two << 100.002f << none;
        QTest::newRow("below the first") << two << -1.0f << none;
        QTest::newRow("nan") << two << none << none;
        QTest::newRow("no points") << Points{} << 5.0f << none;
        QTest::newRow("one point, at it") << Points{{20, 7}} << 20.0009f << 7.0f;
        QTest::newRow("one point, beside it") << Points{{20, 7}} << 20.5f << none;
        // The slope is rounded to float before it is multiplied, and the expected value repeats
        // that: 0.3851 * 50 + 100 gives about 119.255.
        QTest::newRow("second segment") << rtd << 50.0f << float(float((138.51 - 100) / 100) * 50.0 + 100);
        QTest::newRow("first segment") << rtd << -100.0f << float(float((100 - 18.52) / 200) * 100.0 + 18.52);
        // Two points share the temperature 10, where a slope between them would divide by zero.
        // The value of the earlier one, 2, is expected.
        QTest::newRow("equal temperatures take the first") << Points{{0, 1}, {10, 2}, {10, 3}, {20, 4}} << 10.0f << 2.0f;
    }

    void interpolation()
    {
        QFETCH(Points, points);
        QFETCH(float, x);
        QFETCH(float, expected);
        QtTemperatureChart chart;
        chart.set_data(points);
        const float result = chart.interpolate(x);
        // NaN is unequal even to itself, so a missing value is tested with isnan rather than by
        // comparison.
        if (std::isnan(expected))
            QVERIFY2(std::isnan(result), qPrintable(QString::number(result)));
        else
            QCOMPARE(result, expected);
    }

    void typedReadout()
    {
        QtTemperatureChart chart;
        // The entry stays disabled until the chart has points to read from.
        QVERIFY(!xEntry(chart)->isEnabled());
        chart.set_data({{0, 10}, {100, 20}});
        QVERIFY(xEntry(chart)->isEnabled());
        QCOMPARE(typed(chart, QStringLiteral("50")), QStringLiteral("15 "));
        // Blanks around the number are ignored, and the tolerance of 0.001 above the last point
        // holds for typed input too.
        QCOMPARE(typed(chart, QStringLiteral(" 100.0005 ")), QStringLiteral("20 "));
        QCOMPARE(typed(chart, QStringLiteral("150")), QStringLiteral("nan "));
        QCOMPARE(typed(chart, QStringLiteral("-1")), QStringLiteral("nan "));
        // Text that is no number reads the same as a temperature outside the table.
        QCOMPARE(typed(chart, QStringLiteral("abc")), QStringLiteral("nan "));
        // Exponent notation is accepted: 1e1 is 10, and 10 * 0.1 + 10 gives 11.
        QCOMPARE(typed(chart, QStringLiteral("1e1")), QStringLiteral("11 "));
        // The result is shown with six significant digits, so 13.33333 becomes 13.3333.
        QCOMPARE(typed(chart, QStringLiteral("33.3333")), QStringLiteral("13.3333 "));
    }

    void captionsAndTitle()
    {
        QtTemperatureChart chart;
        const QList<QLabel *> labels = readoutLabels(chart);
        QCOMPARE(labels.size(), 7);
        QCOMPARE(labels.at(0)->text(), QStringLiteral("Temperatrue: "));
        QCOMPARE(labels.at(1)->text(), QStringLiteral("Analog: "));
        QCOMPARE(labels.at(3)->text(), QStringLiteral("Temperatrue: "));
        QCOMPARE(labels.at(5)->text(), QStringLiteral("Analog: "));
        // The result and the two mouse read-outs have their width before any value has been read.
        for (int readout : {2, 4, 6})
            QCOMPARE(labels.at(readout)->width(), 70);
    }

    void resizeLaysOutTheChart()
    {
        QtTemperatureChart chart;
        chart.resize(800, 600);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // The chart is 40 narrower and 30 lower than the 800 by 600 view, while the scene keeps
        // the full size.
        QCOMPARE(chart.chart()->size(), QSize(760, 570));
        QCOMPARE(chart.scene()->sceneRect(), QRectF(0, 0, 800, 600));
        QGraphicsProxyWidget *proxy = readoutProxy(chart);
        QCOMPARE(proxy->pos().y(), 540.0);
        // The row is centred on the chart's width of 760, hence 380, and not on the view's 800.
        QCOMPARE(proxy->pos().x(), 380 - proxy->size().width() * 0.5);
    }

    void mouseReadoutFollowsTheCurve()
    {
        QtTemperatureChart chart;
        chart.resize(800, 600);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        // Without points the mouse changes nothing.
        QTest::mouseMove(chart.viewport(), QPoint(300, 200));
        QCoreApplication::processEvents();
        QCOMPARE(readoutLabels(chart).at(4)->text(), QString());

        chart.set_data({{0, 10}, {100, 20}});
        // The plot has a margin of 80 on both sides of the 760 wide chart, leaving 600; halfway is
        // x = 380, which stands for the temperature 50.
        const QPointF scene_point(80 + 0.5 * (760 - 160), 300);  // halfway along the plot
        QMouseEvent move(QEvent::MouseMove, chart.mapFromScene(scene_point), chart.viewport()->mapToGlobal(chart.mapFromScene(scene_point)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the move at once, so the labels can be read on the next line without
        // waiting for the event loop.
        QCoreApplication::sendEvent(chart.viewport(), &move);
        QCOMPARE(readoutLabels(chart).at(4)->text(), QStringLiteral(" 50"));
        // The curve's value at that temperature, not the mouse's height.
        QCOMPARE(readoutLabels(chart).at(6)->text(), QStringLiteral(" 15"));
    }

    void valueAtAndRanges()
    {
        TVRCharts item;
        // With neither size nor points set, a position maps to (0, 0).
        QCOMPARE(item.valueAt(QPointF(100, 100)), QPointF(0, 0));
        QCOMPARE(item.minimum(), QPointF(0, 0));
        item.setSize(QSize(1160, 560));
        // The points are not sorted, and the ranges are taken per axis: the minimum (0, 100) joins
        // the x of the first point with the y of the second.
        item.setPoints({{0, 400}, {850, 100}, {425, 250}});
        QCOMPARE(item.minimum(), QPointF(0, 100));
        QCOMPARE(item.maximum(), QPointF(850, 400));
        // Not flipped: the top of the plot area gives the smallest value.
        QCOMPARE(item.valueAt(QPointF(80, 80)), QPointF(0, 100));
        QCOMPARE(item.valueAt(QPointF(1080, 480)), QPointF(850, 400));
        // The plot area runs from 80 to 1080 and from 80 to 480, so its centre (580, 280) gives
        // the middle of both ranges.
        QCOMPARE(item.valueAt(QPointF(580, 280)), QPointF(425, 250));
    }

    // Title, captions and tick labels with one decimal, where the plot puts them.
    void textsOfThePlot()
    {
        TVRCharts item;
        item.setSize(QSize(1160, 560));
        item.setTitle(QStringLiteral("Temperature/Analog Chart"));
        TextRecorder bare;
        {
            // The inner scope ends the painter before the recorded texts are read and before its
            // device goes away.
            QPainter painter(&bare);
            item.paint(&painter, nullptr, nullptr);
        }
        QCOMPARE(bare.texts.size(), 1);  // without points only the title

        item.setXAxisName(QStringLiteral("Temperatrue"));
        item.setYAxisName(QStringLiteral("Analog"));
        item.setPoints({{0, 100}, {850, 400}});
        TextRecorder recorder;
        {
            QPainter painter(&recorder);
            item.paint(&painter, nullptr, nullptr);
        }
        QStringList texts;
        for (const TextRecorder::Text &text : recorder.texts)
            texts << text.text;
        // Ticks split each range into four: 850 / 4 = 212.5 and 300 / 4 = 75. The y labels come in
        // painting order, the largest value first and the smallest last, with the inner ones
        // rising between them.
        QCOMPARE(texts, (QStringList{"Temperature/Analog Chart", "Temperatrue", "Analog", "0.0", "212.5",
                                     "425.0", "637.5", "850.0", "400.0", "175.0", "250.0", "325.0", "100.0"}));
        QCOMPARE(recorder.texts.at(0).position, QPointF(500, 40));
        QVERIFY(!recorder.texts.at(0).bold);
        QCOMPARE(recorder.texts.at(1).position, QPointF(540, 520));
        QVERIFY(recorder.texts.at(1).bold);
        // The y caption is drawn turned by -90 degrees at (-(H/2), m/2).
        QCOMPARE(recorder.texts.at(2).position, QPointF(40, 280));
        QVERIFY(recorder.texts.at(2).bold);
        // X labels are 250 apart, starting 10 left of the plot edge at 80. For y, the largest
        // value stands at the top, and the inner labels climb by 100 from 380 to 180. This is the
        // opposite direction to valueAt, where the top gives the smallest value.
        const QList<QPointF> ticks{{70, 495}, {320, 495}, {570, 495}, {820, 495}, {1070, 495},
                                   {45, 85}, {45, 380}, {45, 280}, {45, 180}, {45, 485}};
        for (int i = 0; i < ticks.size(); ++i) {
            QCOMPARE(recorder.texts.at(3 + i).position, ticks.at(i));
            QVERIFY(!recorder.texts.at(3 + i).bold);
        }
    }

    // Tables a module may hold: one point, one value throughout, values that are not finite.
    void oddTablesPaint_data()
    {
        QTest::addColumn<Points>("points");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("none") << Points{};
        // One point makes the range zero on both axes, and the flat table does so on y alone, so
        // scaling by the range would divide by zero.
        QTest::newRow("one point") << Points{{5, 5}};
        QTest::newRow("flat") << Points{{0, 5}, {10, 5}};
        // NaN fails every ordered comparison, so a search for the smallest and largest value can
        // depend on where it stands in the table.
        QTest::newRow("not finite") << Points{{0, nan}, {10, std::numeric_limits<double>::infinity()}, {20, 3}};
        // The x range of 6.8e38 fits a double but exceeds what a float can hold.
        QTest::newRow("huge") << Points{{-3.4e38, 0}, {3.4e38, 1e-30}};
    }

    void oddTablesPaint()
    {
        QFETCH(Points, points);
        TVRCharts item;
        item.setSize(QSize(400, 300));
        item.setTitle(QStringLiteral("Temperature/Analog Chart"));
        item.setPoints(points);
        QImage blank(400, 300, QImage::Format_ARGB32);
        blank.fill(Qt::white);
        // The copy shares its pixels until painting starts; then it detaches, so blank stays white
        // for the comparison.
        QImage image = blank;
        QPainter painter(&image);
        item.paint(&painter, nullptr, nullptr);
        // Painting is ended explicitly so that the image is complete when it is compared.
        painter.end();
        // Something was drawn (the title at least) and nothing broke.
        QVERIFY(image != blank);
    }
};

// The macro's main creates the application object that widgets and fonts need before any test
// runs.
QTEST_MAIN(TestTemperatureChart)
#include "tst_temperature_chart.moc"
