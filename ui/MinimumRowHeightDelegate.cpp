#include "ui/MinimumRowHeightDelegate.h"

#include <algorithm>

MinimumRowHeightDelegate::MinimumRowHeightDelegate(int minimum, QObject *parent)
    : QStyledItemDelegate(parent), minimum_height(minimum)
{
}

QSize MinimumRowHeightDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), minimum_height));
    return size;
}
