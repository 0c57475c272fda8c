#pragma once

#include <QInputDialog>

// The rename dialog: a text input that stays open, with a warning, while its text holds a
// character a project file cannot store.
class NameInputDialog : public QInputDialog
{
public:
    explicit NameInputDialog(QWidget *parent = nullptr);

    void done(int result) override;
};
