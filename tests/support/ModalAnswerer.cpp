#include "tests/support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>

ModalAnswerer::ModalAnswerer(QObject *parent)
    : QObject(parent)
{
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    timer.start();
}

ModalAnswerer::~ModalAnswerer() = default;

void ModalAnswerer::box(QMessageBox::StandardButton button)
{
    answers.append([button](QWidget *widget) {
        auto *message_box = qobject_cast<QMessageBox *>(widget);
        if (!message_box) {
            widget->close();
            return;
        }
        if (QAbstractButton *pressed = message_box->button(button))
            pressed->click();
        else
            message_box->reject();
    });
}

void ModalAnswerer::fileDialog(const QString &path)
{
    answers.append([path](QWidget *widget) {
        auto *file_dialog = qobject_cast<QFileDialog *>(widget);
        if (!file_dialog) {
            widget->close();
            return;
        }
        // Folder and name apart: a bare absolute path is read against the dialog's
        // current folder, which need not exist.
        const QFileInfo target(path);
        file_dialog->setDirectory(target.absolutePath());
        file_dialog->selectFile(target.fileName());
        // selectFile() leaves the name field alone while it has the focus.
        if (auto *name = file_dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(target.fileName());
        static_cast<QDialog *>(file_dialog)->accept();
    });
}

void ModalAnswerer::cancelFileDialog()
{
    answers.append([](QWidget *widget) {
        if (auto *dialog = qobject_cast<QDialog *>(widget))
            dialog->reject();
        else
            widget->close();
    });
}

void ModalAnswerer::inputDialog(const QString &text)
{
    answers.append([text](QWidget *widget) {
        auto *input = qobject_cast<QInputDialog *>(widget);
        if (!input) {
            widget->close();
            return;
        }
        input->setTextValue(text);
        input->accept();
    });
}

void ModalAnswerer::dialog(Handler handler)
{
    answers.append(std::move(handler));
}

bool ModalAnswerer::waitUntilDone(int timeout_ms)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!answers.isEmpty() && elapsed.elapsed() < timeout_ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    QApplication::processEvents();  // the last answer runs after it is taken
    return answers.isEmpty();
}

void ModalAnswerer::poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == last_handled) {
        candidate = nullptr;
        return;
    }
    // Answered only when still on top at the next poll: a dialog whose box has just been
    // answered is on top for a moment before the code behind the box opens the next one.
    if (modal != candidate) {
        candidate = modal;
        return;
    }
    candidate = nullptr;
    // Native file dialogs are never used in tests: the toolkit's own dialog is a QFileDialog.
    if (auto *message_box = qobject_cast<QMessageBox *>(modal)) {
        recorded.append({message_box->windowTitle(), message_box->icon(), message_box->text(),
                         message_box->standardButtons(), message_box->windowFlags()});
    }
    last_handled = modal;
    QPointer<QWidget> guard(modal);
    Handler handler;
    if (answers.isEmpty()) {
        ++unexpected_count;
        handler = [](QWidget *widget) {
            if (auto *dialog = qobject_cast<QDialog *>(widget))
                dialog->reject();
            else
                widget->close();
        };
    } else {
        handler = answers.takeFirst();
    }
    // The answer runs outside this poll, so a box that the answer itself opens
    // (a warning from a dialog's OK) is seen and answered by the next poll.
    QTimer::singleShot(0, this, [this, guard, handler] {
        if (guard)
            handler(guard);
        // A widget reused for a later modal run (same address) must be answered again;
        // checked after whatever the answer itself deferred.
        QTimer::singleShot(0, this, [this, guard] {
            if (!guard || !guard->isVisible())
                last_handled = nullptr;
        });
    });
}
