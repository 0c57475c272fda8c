// The IP address entry, the Return-ended line edit and the checks of entered addresses.
#include "base/EnterReturnedQLineEdit.h"
#include "base/IPWidget.h"
#include "base/ip_entry.h"

#include <QApplication>
#include <QDialog>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QtEndian>
#include <QtTest>

namespace {

// Finds one of the four fields by its object name, with `n` counting from 1 on the left. The
// result is null when no child has that name, so renaming a field in the widget breaks these
// tests.
QLineEdit *octet(IPWidget &widget, int n)
{
    return widget.findChild<QLineEdit *>(QStringLiteral("ip%1_lineEdit").arg(n));
}

QStringList octets(IPWidget &widget)
{
    QStringList texts;
    for (int n = 1; n <= 4; ++n)
        texts << octet(widget, n)->text();
    return texts;
}

} // namespace

class TestEntryWidgets : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ipWidget_form()
    {
        IPWidget widget;
        QCOMPARE(widget.objectName(), QStringLiteral("IPWidget"));
        QCOMPARE(widget.size(), QSize(230, 25));
        QCOMPARE(widget.minimumSize(), QSize(220, 25));
        for (int n = 1; n <= 4; ++n) {
            QLineEdit *edit = octet(widget, n);
            QVERIFY(edit);
            QVERIFY(qobject_cast<const QRegularExpressionValidator *>(edit->validator()));
            // With the field as its parent, the validator is deleted together with the field;
            // setValidator() itself takes no ownership.
            QCOMPARE(edit->validator()->parent(), edit);
        }
        for (const char *name : {"dot_label", "dot_label_2", "dot_label_3"}) {
            auto *dot = widget.findChild<QLabel *>(QLatin1String(name));
            QVERIFY(dot);
            QCOMPARE(dot->text(), QStringLiteral("."));
            QCOMPARE(dot->font().family(), QStringLiteral("Agency FB"));
            QCOMPARE(dot->font().pointSize(), 14);
        }
        IPWidget named;
        // The name given by the constructor is a default that a caller may replace, while the
        // fields keep their own names.
        named.setObjectName("ip_widget");
        QCOMPARE(named.objectName(), QStringLiteral("ip_widget"));
    }

    void ipWidget_setText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("octets");
        QTest::addColumn<QByteArray>("joined");
        QTest::addColumn<bool>("complete");
        QTest::newRow("four parts") << "192.168.1.10" << QStringList{"192", "168", "1", "10"}
                                    << QByteArray("192.168.1.10") << true;
        // The missing fourth part must come out as an empty field. text() still joins with three
        // dots, hence the trailing dot in "192.168.1.".
        QTest::newRow("three parts") << "192.168.1" << QStringList{"192", "168", "1", ""}
                                     << QByteArray("192.168.1.") << false;
        // A surplus fifth part is dropped, and the first four still count as complete.
        QTest::newRow("five parts") << "1.2.3.4.5" << QStringList{"1", "2", "3", "4"}
                                    << QByteArray("1.2.3.4") << true;
        QTest::newRow("empty") << "" << QStringList{"", "", "", ""} << QByteArray("...") << false;
        QTest::newRow("empty octet") << "10..0.255" << QStringList{"10", "", "0", "255"}
                                     << QByteArray("10..0.255") << false;
        // Put in unchecked: validators judge typing only.
        QTest::newRow("out of range") << "300.1.1.1" << QStringList{"300", "1", "1", "1"}
                                      << QByteArray("300.1.1.1") << true;
    }
    void ipWidget_setText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, octets);
        QFETCH(QByteArray, joined);
        QFETCH(bool, complete);
        IPWidget widget;
        // Fills all the fields first, so that a part missing from the second text shows up if its
        // field kept the old 9.
        widget.setText("9.9.9.9");
        widget.setText(text);
        // The leading :: is needed because the fetched variable `octets` hides the helper function
        // of the same name.
        QCOMPARE(::octets(widget), octets);
        QCOMPARE(widget.text(), joined);
        QCOMPARE(widget.isComplete(), complete);
    }

    void ipWidget_typing_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        // 2 and 25 are accepted on the way; the 6 would make 256, so that key is refused and 25
        // stays.
        QTest::newRow("above 255") << "256" << "25";
        QTest::newRow("leading zero") << "01" << "0";
        QTest::newRow("fourth digit") << "1234" << "123";
        QTest::newRow("sign") << "-5" << "5";
        // The dot is refused like any other wrong key and the 3 still goes to the same field,
        // giving 123.
        QTest::newRow("dot does not jump") << "12.3" << "123";
        QTest::newRow("255") << "255" << "255";
    }
    void ipWidget_typing()
    {
        QFETCH(QString, keys);
        QFETCH(QString, result);
        IPWidget widget;
        widget.show();
        // The second field is used because it has a neighbour on its right, which the last check
        // expects to be untouched.
        QTest::keyClicks(octet(widget, 2), keys);
        QCOMPARE(octet(widget, 2)->text(), result);
        QCOMPARE(octet(widget, 3)->text(), QString());
    }

    // Return ends the edit even with a text its validator calls unfinished, and neither
    // returnPressed() nor the dialog's default button reacts.
    void enterReturned_endsEditAtOnce()
    {
        // Both keys are tried because Qt reports the main Return key and the keypad's Enter as
        // different codes.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QDialog dialog;
            auto *layout = new QVBoxLayout(&dialog);
            auto *edit = new EnterReturnedQLineEdit(&dialog);
            auto *button = new QPushButton("OK", &dialog);
            button->setDefault(true);
            layout->addWidget(edit);
            layout->addWidget(button);
            // With the range 10 to 100 the text "5" is only intermediate, as more digits could
            // make it valid. A plain QLineEdit would emit neither editingFinished() nor
            // returnPressed() for it on Return.
            edit->setValidator(new QIntValidator(10, 100, edit));
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            edit->setFocus();
            QTest::keyClicks(edit, "5");
            // The spies are made after the typing and the focus change, so their counts cover the
            // one key press that follows.
            QSignalSpy finished(edit, &QLineEdit::editingFinished);
            QSignalSpy returned(edit, &QLineEdit::returnPressed);
            QSignalSpy clicked(button, &QPushButton::clicked);
            QTest::keyClick(edit, key);
            QCOMPARE(finished.size(), 1);
            QCOMPARE(returned.size(), 0);
            QCOMPARE(clicked.size(), 0);
            // A Return that reached the dialog would click the default button; the visible dialog
            // and the click count of 0 show that the edit kept the key to itself.
            QVERIFY(dialog.isVisible());
            QCOMPARE(edit->text(), QStringLiteral("5"));
            QTest::keyClicks(edit, "0");  // other keys still edit
            QCOMPARE(edit->text(), QStringLiteral("50"));
        }
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QByteArray>("octets");
        // The expected octets are in network order: c0 a8 01 0a is 192, 168, 1, 10.
        QTest::newRow("plain") << "192.168.1.10" << true << QByteArray::fromHex("c0a8010a");
        QTest::newRow("line feed from the scan") << "192.168.1.10\n" << true << QByteArray::fromHex("c0a8010a");
        // "010" has to give 0a, which is 10; read as an octal number it would give 8.
        QTest::newRow("leading zeros are decimal") << "010.001.000.009" << true << QByteArray::fromHex("0a010009");
        QTest::newRow("limits") << "0.255.0.255" << true << QByteArray::fromHex("00ff00ff");
        QTest::newRow("256") << "192.168.1.256" << false << QByteArray();
        QTest::newRow("hexadecimal") << "0x7f.0.0.1" << false << QByteArray();
        QTest::newRow("shortened") << "127.1" << false << QByteArray();
        QTest::newRow("empty octet") << "10..0.1" << false << QByteArray();
        QTest::newRow("five parts") << "1.2.3.4.5" << false << QByteArray();
        QTest::newRow("sign") << "1.2.3.+4" << false << QByteArray();
        QTest::newRow("letters") << "gate.way.1.1" << false << QByteArray();
        QTest::newRow("empty") << "" << false << QByteArray();
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QByteArray, octets);
        std::uint32_t address = 0;
        QCOMPARE(remote_io_utils::parse_ipv4(text, &address), valid);
        const std::uint32_t value = remote_io_utils::ipv4_value(text);
        if (valid) {
            // Compares the bytes as they lie in memory, which proves network byte order whatever
            // the byte order of the host.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(&address), 4), octets);
            QCOMPARE(value, address);
        } else {
            // ipv4_value() has no separate success flag, so a text that does not parse is told by
            // this one value.
            QCOMPARE(value, remote_io_utils::ipv4_none);
        }
    }

    void checks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("coupler ok") << "ip" << "192.168.1.10" << "";
        QTest::newRow("coupler 0.0.0.0") << "ip" << "0.0.0.0" << "cannot be the IP address of a coupler";
        QTest::newRow("coupler broadcast") << "ip" << "255.255.255.255" << "cannot be the IP address of a coupler";
        QTest::newRow("coupler multicast low") << "ip" << "224.0.0.1" << "multicast";
        QTest::newRow("coupler multicast high") << "ip" << "239.255.255.255" << "multicast";
        QTest::newRow("coupler 240.0.0.1") << "ip" << "240.0.0.1" << "";
        QTest::newRow("coupler incomplete") << "ip" << "192.168..1" << "is not a valid IP address";
        QTest::newRow("mask /24") << "mask" << "255.255.255.0" << "";
        // 252 is 11111100 in binary, so the mask has 8 + 8 + 6 = 22 leading ones and then only
        // zeros.
        QTest::newRow("mask /22") << "mask" << "255.255.252.0" << "";
        QTest::newRow("mask all") << "mask" << "255.255.255.255" << "";
        QTest::newRow("mask none") << "mask" << "0.0.0.0" << "";
        // The ones stop after the first octet and start again in the third, so they do not form
        // one run from the left.
        QTest::newRow("mask gap") << "mask" << "255.0.255.0" << "contiguous";
        QTest::newRow("mask reversed") << "mask" << "0.255.255.255" << "contiguous";
        // The last octet is 00000001: 24 ones, seven zeros and then a single one, which breaks the
        // run.
        QTest::newRow("mask one stray bit") << "mask" << "255.255.255.1" << "contiguous";
        QTest::newRow("mask bad") << "mask" << "255.255.300.0" << "is not a valid subnet mask";
        QTest::newRow("gateway none") << "gateway" << "0.0.0.0" << "";
        QTest::newRow("gateway letters") << "gateway" << "ab.c.d.e" << "is not a valid gateway";
    }
    void checks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // Any kind other than "ip" and "mask" is checked as a gateway.
        const QString answer = kind == "ip" ? remote_io_utils::check_coupler_address(text)
                               : kind == "mask" ? remote_io_utils::check_subnet_mask(text)
                                                : remote_io_utils::check_gateway(text);
        // An empty message means that the address is accepted and needs an exact comparison, as
        // contains() is true for an empty text whatever the answer is. The other rows look for a
        // telling part of the message and leave its full wording free.
        if (message.isEmpty())
            QCOMPARE(answer, QString());
        else
            QVERIFY2(answer.contains(message), qPrintable(answer));
    }
};

QTEST_MAIN(TestEntryWidgets)
#include "tst_entry_widgets.moc"
