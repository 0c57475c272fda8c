/*
 * Refits the columns whenever the viewport is resized, until a width changes from outside fit().
 */
#include "ui/ColumnFitter.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

#include <numeric>
#include <utility>

ColumnFitter::ColumnFitter(QTreeView *tree_view, QVector<int> preferred_widths)
    : QObject(tree_view), view(tree_view), preferred(std::move(preferred_widths))
{
    connect(view->header(), &QHeaderView::sectionResized, this, [this] {
        // The header reports widths set by fit() too; `fitting` keeps those from counting as the
        // user's.
        if (!fitting)
            user_sized = true;
    });
    viewport = view->viewport();
    viewport->installEventFilter(this);
    fit();
}

bool ColumnFitter::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport narrows also when the vertical scroll bar appears.
    if (watched == viewport && event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

void ColumnFitter::fit()
{
    if (user_sized)
        return;
    const int total = std::accumulate(preferred.cbegin(), preferred.cend(), 0);
    const int room = view->viewport()->width();
    // Before the view is laid out its viewport has no real width yet.
    const bool narrow = total > 0 && room > 0 && room < total && view->isVisible();
    fitting = true;
    // Preferred widths 200 and 100 in a room of 150 become 100 and 50. Integer division rounds
    // down, so the sum cannot exceed the room.
    for (int column = 0; column < preferred.size(); ++column)
        view->setColumnWidth(column, narrow ? preferred[column] * room / total : preferred[column]);
    fitting = false;
}
