#pragma once

#include <QStyledItemDelegate>

// Draws the cells of the fee lists, whose dates and numbers are left-to-right text, in that
// direction also when the window is laid out right to left, where "31 Jan 2010" would otherwise
// be shown reordered. The cells keep to the reading side of the window.
class LeftToRightTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
