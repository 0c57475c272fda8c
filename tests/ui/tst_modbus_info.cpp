// The Modbus information dialog for one address-table row and the parameter view's click
// that opens it.

#include "ui/ModbusInfoDialog.h"
#include "ui/ParameterTreeWidget.h"
#include "tests/support/ModalAnswerer.h"
#include "tests/ui/window_fixture.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest>

namespace {

// Builds just the fields these tests need. The dialog tests pass only a type and a bit. The lookup
// test also needs the name, label and channel, and leaves channel at -1 for an entry that has
// none.
ModbusAddressEntry row(const QString &type, quint8 bit = 0, const QString &name = QString(),
                       const QString &label = QString(), int channel = -1)
{
    ModbusAddressEntry entry;
    entry.registerType = type;
    entry.bit = bit;
    entry.parameter.DisplayName = name;
    entry.label = label;
    entry.channel = channel;
    return entry;
}

// The order matters: expected values are paired with these titles by position, so hex comes before
// decimal and the 0 based pair before the 1 based one.
const QStringList addressTitles = {"0 base hex address", "0 base dec address", "1 base hex address",
                                   "1 base dec address"};

} // namespace

class tst_modbus_info : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { device_fixture::setUpProgram(); }

    void rows_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("values");

        // Shared by the 4x, 4x_Bit and 0x cases, which have a write function code as well. The 3x
        // and 1x cases build their own list with the read code alone.
        const QStringList holding = QStringList{"Read function code", "Write function code"} + addressTitles;
        // The suffix is a hex digit and wins over the entry's bit: [b] gives 11 although the entry
        // says 0. The register is 0x07d1 = 7*256 + 13*16 + 1 = 2001.
        QTest::newRow("4x_Bit, bit from the cell")
            << "4x_Bit" << 0 << "0x07d1[b]" << (holding + QStringList{"Bit offset"})
            << QStringList{"3", "6", "0x07d1", "2001", "0x07d2", "2002", "11"};
        // With no suffix in the cell, the bit offset falls back to the entry's own bit, 3.
        QTest::newRow("4x_Bit, bit of the row") << "4x_Bit" << 3 << "0x07d1" << (holding + QStringList{"Bit offset"})
                                                << QStringList{"3", "6", "0x07d1", "2001", "0x07d2", "2002", "3"};
        // Register 0 is a valid address and must still get its four address rows, unlike text that
        // holds no number.
        QTest::newRow("3x") << "3x" << 0 << "0x0000" << (QStringList{"Read function code"} + addressTitles)
                            << QStringList{"4", "0x0000", "0", "0x0001", "1"};
        QTest::newRow("1x") << "1x" << 0 << "0x0010" << (QStringList{"Read function code"} + addressTitles)
                            << QStringList{"2", "0x0010", "16", "0x0011", "17"};
        QTest::newRow("0x") << "0x" << 0 << "0x0008" << holding
                            << QStringList{"1", "15", "0x0008", "8", "0x0009", "9"};
        // The 1 based address must not wrap in 16 bits: 65535 + 1 is shown as 65536, with five hex
        // digits.
        QTest::newRow("4x, last register") << "4x" << 0 << "0xffff" << holding
                                           << QStringList{"3", "6", "0xffff", "65535", "0x10000", "65536"};
        // Text without 0x is still read as hex: 2ee0 is 12000.
        QTest::newRow("4x without prefix") << "4x" << 0 << "2ee0" << holding
                                           << QStringList{"3", "6", "0x2ee0", "12000", "0x2ee1", "12001"};
        // No register: the function codes only, never address 0.
        QTest::newRow("empty text") << "4x" << 0 << "" << QStringList{"Read function code", "Write function code"}
                                    << QStringList{"3", "6"};
        // The word contains hex letters, but must not be taken for an address in part.
        QTest::newRow("text without number") << "3x" << 0 << "Enable" << QStringList{"Read function code"}
                                             << QStringList{"4"};
        // An unclosed bracket spoils the whole text, so the readable 0x07d1 in front of it gives
        // no address rows. The bit offset still comes from the entry.
        QTest::newRow("broken bit suffix") << "4x_Bit" << 2 << "0x07d1["
                                           << QStringList{"Read function code", "Write function code", "Bit offset"}
                                           << QStringList{"3", "6", "2"};
        // An unknown type leaves the table empty even though the address text is valid.
        QTest::newRow("unknown type") << "5x" << 0 << "0x0001" << QStringList() << QStringList();
    }

    void rows()
    {
        QFETCH(QString, type);
        QFETCH(int, bit);
        QFETCH(QString, text);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, values);

        // The dialog is not shown here, so its rows have to be available right after construction.
        ModbusInfoDialog dialog(row(type, quint8(bit)), text);
        QCOMPARE(dialog.rowTitles(), titles);
        QCOMPARE(dialog.rowValues(), values);
    }

    void form()
    {
        ModbusInfoDialog dialog(row("4x"), "0x0001");
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Modbus address information"));
        QCOMPARE(dialog.size(), QSize(243, 269));
        // The mask covers several flags at once; a single one that is set fails the check.
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint)));
        auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("ModbusInfoWidget"));
        QVERIFY(table);
        // Must come before the header checks: a child widget counts as visible only once its
        // window is shown.
        dialog.show();
        QVERIFY(!table->horizontalHeader()->isVisible());
        QVERIFY(table->verticalHeader()->isVisible());
        // For a 4x entry, rows 0 and 1 hold the function codes, so row 2 is the first address.
        auto *cell = qobject_cast<QLineEdit *>(table->cellWidget(2, 0));
        QVERIFY(cell && cell->isReadOnly());
        dialog.findChild<QPushButton *>(QStringLiteral("OkButton"))->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void findEntry_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("found");  // index into the entries, -1 none

        // With a name given, the first entry of that name wins. Neither the parent text nor the #3
        // narrows the search, so the result is entry 0, labelled Mod #1.
        QTest::newRow("by display name") << "Station (10.0.0.1)" << "Mask #3" << "Mask" << 0;
        QTest::newRow("no such name") << "M1" << "Other" << "Other" << -1;
        // Without a name, the parent must equal the label and the text the display name. Entry 2
        // has the right label but is called Block, so entry 3 is found.
        QTest::newRow("labelled, by name") << "Mod #2" << "Mask" << "" << 3;
        // The number after # selects the channel. Entry 1 also has channel 1, but under Mod #1, so
        // the label decides for entry 4.
        QTest::newRow("labelled, by channel") << "Mod #2" << "Mask #1" << "" << 4;
        // A channel that does not exist gives no result, not the first Mask of that module.
        QTest::newRow("labelled, no such channel") << "Mod #2" << "Mask #7" << "" << -1;
        QTest::newRow("other label") << "Mod #9" << "Mask" << "" << -1;
    }

    void findEntry()
    {
        QFETCH(QString, parent);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(int, found);

        // The found column holds positions in this list, so reordering or inserting entries means
        // updating it.
        const QList<ModbusAddressEntry> entries = {
            row("4x_Bit", 0, "Mask", "Mod #1", 0), row("4x_Bit", 1, "Mask", "Mod #1", 1), row("3x", 0, "Block", "Mod #2"),
            row("4x", 0, "Mask", "Mod #2", 0), row("4x", 0, "Mask", "Mod #2", 1)};
        const std::optional<ModbusAddressEntry> entry =
            ParameterTreeWidget::findMappingEntry(entries, parent, text, name);
        QCOMPARE(entry.has_value(), found >= 0);
        if (entry) {
            // Label and channel together are unique in the list, so these comparisons identify the
            // entry; the type is an extra check.
            QCOMPARE(entry->label, entries.at(found).label);
            QCOMPARE(entry->channel, entries.at(found).channel);
            QCOMPARE(entry->registerType, entries.at(found).registerType);
        }
    }

    // A bit channel row of a module in the parameter view: its "Modbus Mapping" click opens
    // the dialog with the register and bit the cell shows.
    void clickOpensDialog()
    {
        using namespace device_fixture;
        // Two equal modules, with the second one selected, show that the mapping counts on from
        // the first module's 16 outputs instead of restarting at 0.
        window_fixture::StationWindow w(NetworkAdapter::BaseModelCode, {DO16, DO16});
        w.showTab(2);
        w.select(1);
        ParameterTreeWidget *view = w.ui->parameter_treeWidget;
        QTreeWidgetItem *channel = nullptr;
        // A missing row leaves the pointer null, which the check after the loop catches before it
        // is used.
        for (QTreeWidgetItemIterator it(view); *it; ++it) {
            if ((*it)->text(0) == QLatin1String("Digital Output Error Mode #3"))
                channel = *it;
        }
        QVERIFY(channel);
        // Outputs 16-31 of the coupler: point 19 is bit 3 of register 5601.
        QCOMPARE(channel->text(1), QStringLiteral("0x15e1[3]"));

        ModalAnswerer answer;
        QString title;
        QStringList values;
        // Registered before the click, so that the answer is ready when the dialog opens. A dialog
        // of another class leaves the values empty and fails the comparison below.
        answer.dialog([&](QWidget *dialog) {
            title = dialog->windowTitle();
            if (auto *info = qobject_cast<ModbusInfoDialog *>(dialog))
                values = info->rowValues();
            dialog->close();
        });
        // The signal is emitted directly, with no mouse event, so the test does not depend on the
        // row being scrolled into view.
        emit view->clicked(view->indexFromItem(channel, 1));
        QVERIFY(answer.waitUntilDone());
        QCOMPARE(title, QStringLiteral("Modbus address information"));
        QCOMPARE(values, (QStringList{"3", "6", "0x15e1", "5601", "0x15e2", "5602", "3"}));

        // Other columns and the title row open nothing.
        emit view->clicked(view->indexFromItem(channel, 0));
        emit view->clicked(view->indexFromItem(view->topLevelItem(0), 1));
        // Gives a dialog that opens late time to appear before the count is read.
        QTest::qWait(50);
        QCOMPARE(answer.unexpected(), 0);
    }
};

QTEST_MAIN(tst_modbus_info)
#include "tst_modbus_info.moc"
