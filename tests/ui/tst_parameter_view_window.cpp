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

#include <QTabWidget>
#include <QtTest>

namespace {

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
        answer.dialog([&shown](QWidget *dialog) {
            if (auto *info = qobject_cast<ModbusInfoDialog *>(dialog))
                shown = info->rowValues();
            dialog->close();
        });
        emit view->clicked(view->indexFromItem(guard, 1));
        QVERIFY(answer.waitUntilDone());
        QCOMPARE(shown, (QStringList{"3", "6", "0x0834", "2100", "0x0835", "2101"}));

        window.session->setModified(false);
        emit view->doubleClicked(view->indexFromItem(guard, 3));
        auto *line = qobject_cast<EnterReturnedQLineEdit *>(view->itemWidget(guard, 3));
        QVERIFY(line);
        line->setText("500");
        emit line->editingFinished();
        QCOMPARE(adapter->couplerParameterValues["LifeGuardTime"]->word(0), quint16(500));
        QCOMPARE(guard->text(3), QString("500 ms"));
        QVERIFY(window.session->isModified());

        // A module row shows the module's parameters.
        DeviceTreeWidgetItem *module_item = parts.device_treeWidget->couplerItem(0)->childItem(0);
        parts.device_treeWidget->setCurrentItem(module_item);
        QCOMPARE(view->title(), module_item->text(0));
        QVERIFY(row(view, "Digital Input Filter Time #15"));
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
        QVERIFY(row(view, "Keep Module Bus Running on Module Error"));

        parts.device_treeWidget->clearSelection();
        QCOMPARE(view->topLevelItemCount(), 0);
        QCOMPARE(view->title(), QString());
        QVERIFY(!view->currentCoupler());
    }
};

QTEST_MAIN(TestTavrelOndrix)
#include "tst_parameter_view_window.moc"
