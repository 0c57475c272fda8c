// The parameter view inside the main window: the "Parameter" tab shows the selected row
// and nothing without one, and a double-click edit there marks the project modified.

#include "ui/DeviceTreeWidget.h"
#include "ui/DeviceTreeWidgetItem.h"
#include "base/EnterReturnedQLineEdit.h"
#include "ui/ParameterTreeWidget.h"
#include "ui/ParameterTreeWidgetItem.h"
#include "ui/ProjectSession.h"
#include "ui/StationMonitor.h"
#include "ui/TavrelOndrix.h"
#include "ui/ModbusInfoDialog.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/ui/device_fixture.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace {

// The search covers column 0 at every depth and takes the first exact match. It yields null both
// for a missing text and for an item of another class, so callers verify the result before they
// use the row.
ParameterTreeWidgetItem *row(ParameterTreeWidget *view, const QString &text)
{
    const QList<QTreeWidgetItem *> found = view->findItems(text, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : dynamic_cast<ParameterTreeWidgetItem *>(found.first());
}

} // namespace

// The window's test friend.
class TestTavrelOndrix : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { device_fixture::setUpProgram(); }

    void editThroughTheWindow()
    {
        TavrelOndrix window(QStringLiteral("en"));
        device_fixture::WindowParts parts(window);
        const auto adapter = device_fixture::coupler("Line", "127.0.0.2", NetworkAdapter::BaseModelCode,
                                                     {device_fixture::DI16});
        parts.device_treeWidget->addCouplers({adapter});
        parts.device_treeWidget->setCurrentItem(parts.device_treeWidget->couplerItem(0));
        parts.tabWidget->setCurrentIndex(2);

        ParameterTreeWidget *view = parts.parameter_treeWidget;
        QCOMPARE(view->title(), parts.device_treeWidget->couplerItem(0)->text(0));
        ParameterTreeWidgetItem *guard = row(view, "Life Guard Time");
        QVERIFY(guard);

        // A click into the mapping column opens the register's information; it must not
        // disturb the row either.
        ModalAnswerer answer;
        QStringList shown;
        // The handler is queued before the click because the dialog opens in answer to that
        // signal. It may capture shown by reference since the wait below takes place within the
        // scope of shown.
        answer.dialog([&shown](QWidget *dialog) {
            if (auto *info = qobject_cast<ModbusInfoDialog *>(dialog))
                shown = info->rowValues();
            // Closing sits outside the if so that a dialog of another class is dismissed too. In
            // that case shown stays empty and the comparison below fails, rather than a modal
            // window holding up the test.
            dialog->close();
        });
        emit view->clicked(view->indexFromItem(guard, 1));
        QVERIFY(answer.waitUntilDone());
        // Each address appears in hex and in decimal: 0x0834 is 8 * 256 + 52 = 2100, and the
        // register after it is 0x0835, 2101.
        QCOMPARE(shown, (QStringList{"3", "6", "0x0834", "2100", "0x0835", "2101"}));

        // The flag is cleared after the project has been filled, so that finding it set at the end
        // can only come from the edit that follows.
        window.session->setModified(false);
        // Column 3 has no permanent editor to look up: the double-click is what puts the line edit
        // into the cell, so the signal must come before itemWidget().
        emit view->doubleClicked(view->indexFromItem(guard, 3));
        auto *line = qobject_cast<EnterReturnedQLineEdit *>(view->itemWidget(guard, 3));
        QVERIFY(line);
        line->setText("500");
        // setText() does not emit editingFinished, so the signal is sent by hand to commit the
        // entry. The word then holds the bare number 500, while the cell shows it with its unit.
        emit line->editingFinished();
        QCOMPARE(adapter->couplerParameterValues["LifeGuardTime"]->word(0), quint16(500));
        QCOMPARE(guard->text(3), QString("500 ms"));
        QVERIFY(window.session->isModified());

        // A module row shows the module's parameters.
        DeviceTreeWidgetItem *module_item = parts.device_treeWidget->couplerItem(0)->childItem(0);
        parts.device_treeWidget->setCurrentItem(module_item);
        QCOMPARE(view->title(), module_item->text(0));
        // The points count from 0, so #15 belongs to the last of the module's sixteen inputs.
        QVERIFY(row(view, "Digital Input Filter Time #15"));
    }

    // At the default window size the "Project Value" column shows without scrolling and every
    // Reset button fits its row with its text whole, before and after a read labels them.
    void defaultSize_columnsAndResetButtonsFit()
    {
        TavrelOndrix window(QStringLiteral("en"));
        QCOMPARE(window.size(), QSize(1046, 785));
        device_fixture::WindowParts parts(window);
        parts.device_treeWidget->addCouplers(
            {device_fixture::coupler("Line", "127.0.0.2", NetworkAdapter::BaseModelCode, {device_fixture::AI4})});
        parts.device_treeWidget->setCurrentItem(parts.device_treeWidget->couplerItem(0)->childItem(0));
        parts.tabWidget->setCurrentIndex(2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ParameterTreeWidget *view = parts.parameter_treeWidget;

        // A failed QVERIFY2 returns from this lambda only, not from the test function. The when
        // text in the messages tells which of the two calls failed.
        const auto verifyFits = [view](const char *when) {
            // Pending layout and resize events have to run first, otherwise the geometry read
            // below could still be the old one.
            QCoreApplication::processEvents();
            // This is the first x position past column 3, in viewport coordinates, so it may equal
            // the viewport's width and still count as fully shown.
            const int right = view->header()->sectionViewportPosition(3) + view->header()->sectionSize(3);
            QVERIFY2(right <= view->viewport()->width(),
                     qPrintable(QStringLiteral("%1: column 3 ends at %2 of %3").arg(when).arg(right).arg(view->viewport()->width())));
            QVERIFY2(!view->horizontalScrollBar()->isVisible(), when);
            int buttons = 0;
            for (QTreeWidgetItemIterator it(view); *it; ++it) {
                // The cell widget is a container with the button somewhere inside it. Rows without
                // a cell widget or without a button are skipped, and the count after the loop
                // catches buttons that have gone missing.
                QWidget *cell = view->itemWidget(*it, 2);
                auto *button = cell ? cell->findChild<QPushButton *>() : nullptr;
                if (!button)
                    continue;
                ++buttons;
                const QRect rect = view->visualItemRect(*it);
                const QString where = QStringLiteral("%1, %2").arg(when, (*it)->text(0));
                QVERIFY2(button->height() <= rect.height(), qPrintable(where));
                QVERIFY2(button->sizeHint().height() <= rect.height(), qPrintable(where));
                QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(where));
                // The button's position is relative to its container, so it is mapped to the
                // viewport, the system that visualItemRect() and the header position use.
                // QRect::right() is the last pixel inside, hence the strict comparison with the
                // start of column 3.
                const QRect shown(button->mapTo(view->viewport(), QPoint(0, 0)), button->size());
                QVERIFY2(rect.contains(shown.topLeft()) && shown.bottom() <= rect.bottom(), qPrintable(where));
                QVERIFY2(shown.right() < view->header()->sectionViewportPosition(3), qPrintable(where));
            }
            QCOMPARE(buttons, 8);  // the maximum and minimum of four channels
        };
        verifyFits("project values");

        ParameterTreeWidget::values_map_t values;
        // Each list has one value for each of the four channels. The cast keeps the bit pattern of
        // -32768, 0x8000, in an unsigned 16-bit word.
        values.insert(QStringLiteral("InputMaxValue"), {32767, quint16(-32768), 0, 7});
        values.insert(QStringLiteral("InputMinValue"), {quint16(-32768), 1, 2, 3});
        view->showOnlineValues(values);
        verifyFits("online values");
    }

    void emptyWithoutSelection()
    {
        TavrelOndrix window(QStringLiteral("en"));
        device_fixture::WindowParts parts(window);
        parts.device_treeWidget->addCouplers(
            {device_fixture::coupler("Line", "127.0.0.2", NetworkAdapter::BaseModelCode, {})});
        parts.device_treeWidget->setCurrentItem(parts.device_treeWidget->couplerItem(0));
        parts.tabWidget->setCurrentIndex(2);
        ParameterTreeWidget *view = parts.parameter_treeWidget;
        // Finding a row first shows that the view was filled, so the empty view below is a result
        // of clearing the selection.
        QVERIFY(row(view, "Keep Module Bus Running on Module Error"));

        // In Qt, clearSelection() leaves the current item as it was. The view therefore has to
        // follow the selection and not the current item to become empty here.
        parts.device_treeWidget->clearSelection();
        QCOMPARE(view->topLevelItemCount(), 0);
        QCOMPARE(view->title(), QString());
        QVERIFY(!view->currentCoupler());
    }
};

QTEST_MAIN(TestTavrelOndrix)
#include "tst_parameter_view_window.moc"
