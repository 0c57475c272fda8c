#pragma once

#include <QLineEdit>

// A line edit that Return or Enter ends at once: editingFinished() is emitted whatever a
// validator thinks of the text, and the key goes no further (no returnPressed(), no
// default button of the dialog).
class EnterReturnedQLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit EnterReturnedQLineEdit(QWidget *parent = nullptr);
    ~EnterReturnedQLineEdit() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
