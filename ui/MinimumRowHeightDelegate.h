#pragma once

#include <QStyledItemDelegate>

// Draws rows as the standard delegate does, at least `minimum_height` pixels tall, so the
// widgets placed into cells (buttons, selection boxes) fit their rows.
class MinimumRowHeightDelegate : public QStyledItemDelegate
{
public:
    MinimumRowHeightDelegate(int minimum_height, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int minimum_height;
};
