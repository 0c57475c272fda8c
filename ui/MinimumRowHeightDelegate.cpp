/*
 * Raises the standard size hint of a row to a minimum height, given at construction or measured on
 * first use.
 */
#include "ui/MinimumRowHeightDelegate.h"

#include <algorithm>
#include <utility>

MinimumRowHeightDelegate::MinimumRowHeightDelegate(int minimum, QObject *parent)
    : QStyledItemDelegate(parent), minimum_height(minimum)
{
}

MinimumRowHeightDelegate::MinimumRowHeightDelegate(std::function<int()> measure, QObject *parent)
    : QStyledItemDelegate(parent), measure(std::move(measure))
{
}

int MinimumRowHeightDelegate::minimumHeight() const
{
    // Negative means not measured yet. The result is kept, so later rows reuse it instead of
    // measuring again.
    if (minimum_height < 0)
        minimum_height = measure ? measure() : 0;
    return minimum_height;
}

QSize MinimumRowHeightDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), minimumHeight()));
    return size;
}
