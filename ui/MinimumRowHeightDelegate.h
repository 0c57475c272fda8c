#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Draws rows as the standard delegate does, at least a minimum height tall, so the widgets
// placed into cells (buttons, selection boxes) fit their rows. The minimum is either given or
// measured by `measure` the first time a row asks for its size.
class MinimumRowHeightDelegate : public QStyledItemDelegate
{
public:
    MinimumRowHeightDelegate(int minimum_height, QObject *parent = nullptr);
    MinimumRowHeightDelegate(std::function<int()> measure, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int minimumHeight() const;

    mutable int minimum_height = -1;
    std::function<int()> measure;
};
