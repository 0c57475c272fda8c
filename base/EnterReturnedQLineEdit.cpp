/*
 * Ends the edit on Return or the keypad's Enter by emitting editingFinished() itself, and leaves
 * other keys to QLineEdit.
 */
#include "base/EnterReturnedQLineEdit.h"

#include <QKeyEvent>

EnterReturnedQLineEdit::EnterReturnedQLineEdit(QWidget *parent) : QLineEdit(parent) {}

EnterReturnedQLineEdit::~EnterReturnedQLineEdit() = default;

void EnterReturnedQLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        emit editingFinished();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
