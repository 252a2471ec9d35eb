/*
 * Draws chosen columns of a list left to right while keeping their text on the reading side of the
 * window.
 */
#include "LeftToRightTextDelegate.h"

#include <QAbstractItemView>

void LeftToRightTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const bool rightToLeftWindow = option->direction == Qt::RightToLeft;
    option->direction = Qt::LeftToRight;
    // AlignAbsolute keeps AlignRight meaning the right edge even though the direction is now left
    // to right.
    option->displayAlignment = Qt::AlignAbsolute | Qt::AlignVCenter | (rightToLeftWindow ? Qt::AlignRight : Qt::AlignLeft);
}

void LeftToRightTextDelegate::UseForColumns(QAbstractItemView* list, std::initializer_list<int> columns)
{
    // A single delegate, owned by the list, serves every column given.
    auto* delegate = new LeftToRightTextDelegate(list);
    for (const int column : columns)
        list->setItemDelegateForColumn(column, delegate);
}
