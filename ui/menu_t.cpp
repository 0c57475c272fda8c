#include "ui/menu_t.h"

#include <QWheelEvent>

menu_t::menu_t(QWidget *parent) : QComboBox(parent) {}

menu_t::~menu_t() = default;

void menu_t::wheelEvent(QWheelEvent *event)
{
    // Leave the event unaccepted so the view behind the box still scrolls.
    event->ignore();
}
