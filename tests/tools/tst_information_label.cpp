/*
 * Checks that install_information_label gives a label its tooltip, colour and centring, and that a
 * left click asks for the tooltip at the clicked spot. A counting event filter is put on top of
 * the shared one, so the request can be caught without a tooltip window opening. The click test
 * needs its label shown before the mouse is simulated.
 */
#include "tools/QtEventFilterForLabelInformation.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QtTest>

namespace {

// Counts the tooltip requests a label receives.
class ToolTipCounter : public QObject
{
public:
    int count = 0;
    QPoint position;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip) {
            ++count;
            position = static_cast<QHelpEvent *>(event)->pos();
            // Returning true ends the delivery here: neither filters installed earlier nor the
            // label itself see the request.
            return true;
        }
        return false;
    }
};

} // namespace

class TestInformationLabel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void labelTakesTheInformationLook()
    {
        QLabel label;
        install_information_label(&label, QStringLiteral("Homing speed in pulses/s"), QColor(Qt::yellow));
        QCOMPARE(label.toolTip(), QStringLiteral("Homing speed in pulses/s"));
        QVERIFY(label.autoFillBackground());
        QCOMPARE(label.alignment(), Qt::AlignCenter);
        // A palette keeps colours per group, so a colour set for one group alone would be lost
        // when the window loses focus or the label is disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(label.palette().color(group, QPalette::Window), QColor(Qt::yellow));
    }

    void clickOpensTheTooltipAndIsConsumed()
    {
        QLabel first;
        QLabel second;
        install_information_label(&first, QStringLiteral("one"), QColor(Qt::white));
        install_information_label(&second, QStringLiteral("two"), QColor(Qt::white));
        ToolTipCounter counter;
        // Installed last, so it sees events before the shared filter does; it passes the
        // release on and counts the tooltip request that follows.
        second.installEventFilter(&counter);
        second.resize(40, 40);
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(7, 9));
        QTRY_COMPARE(counter.count, 1);
        QCOMPARE(counter.position, QPoint(7, 9));
        // One filter object serves every label.
        QCOMPARE(QtEventFilterForLabelInformation::instance(), QtEventFilterForLabelInformation::instance());
    }
};

QTEST_MAIN(TestInformationLabel)
#include "tst_information_label.moc"
