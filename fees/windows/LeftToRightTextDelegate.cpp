/*
 * Lays each cell out left to right and pins it by absolute side: right in a right-to-left window,
 * left otherwise.
 */
#include "LeftToRightTextDelegate.h"

void LeftToRightTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const bool rightToLeftWindow = option->direction == Qt::RightToLeft;
    option->direction = Qt::LeftToRight;
    option->displayAlignment = Qt::AlignAbsolute | Qt::AlignVCenter | (rightToLeftWindow ? Qt::AlignRight : Qt::AlignLeft);
}
