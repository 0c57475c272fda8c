#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

// Answers the modal boxes and dialogs a test provokes, in the order they open.
//
//   ModalAnswerer answer;
//   answer.box(QMessageBox::Yes);            // the next message box: press Yes
//   answer.fileDialog("/tmp/x/p.ondp");      // then a file dialog: accept this path
//   window.close();
//   QCOMPARE(answer.boxes().at(0).text, "Terminate application?");
//
// Every message box that opens is recorded; one that opens with no answer queued is
// closed with Escape (or its only button) and counted in unexpected().
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    struct BoxRecord
    {
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        QMessageBox::StandardButtons buttons;
        Qt::WindowFlags flags;
    };
    using Handler = std::function<void(QWidget *dialog)>;

    explicit ModalAnswerer(QObject *parent = nullptr);
    ~ModalAnswerer() override;

    // The next message box is answered with this button.
    void box(QMessageBox::StandardButton button);
    // The next file dialog is accepted with this path (its first selected file).
    void fileDialog(const QString &path);
    // The next file dialog is cancelled.
    void cancelFileDialog();
    // The next input dialog is accepted with this text.
    void inputDialog(const QString &text);
    // The next modal widget of any kind is handed to this function, which must close it.
    void dialog(Handler handler);

    const QList<BoxRecord> &boxes() const { return recorded; }
    int pending() const { return int(answers.size()); }
    int unexpected() const { return unexpected_count; }

    // Processes events until every queued answer has been used or the time is up.
    bool waitUntilDone(int timeout_ms = 5000);

private:
    void poll();

    QTimer timer;
    QList<Handler> answers;
    QList<BoxRecord> recorded;
    int unexpected_count = 0;
    QWidget *last_handled = nullptr;
    QPointer<QWidget> candidate;  // the modal widget on top at the last poll
};
