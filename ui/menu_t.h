#pragma once

#include <QComboBox>

// The selection box of a menu parameter in the parameter view's "Project Value" column.
// Each entry's item data is the choice's value; the dynamic property "data" carries the
// row's payload. The wheel does nothing, so scrolling the view never changes a choice.
class menu_t : public QComboBox
{
    Q_OBJECT
public:
    explicit menu_t(QWidget *parent = nullptr);
    ~menu_t() override;

protected:
    void wheelEvent(QWheelEvent *event) override;
};
