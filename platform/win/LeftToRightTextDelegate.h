#pragma once

#include <QStyledItemDelegate>
#include <initializer_list>

class QAbstractItemView;

// Draws list cells whose dates and numbers are left-to-right text in that direction also when the
// window is laid out right to left, where "31 Jan 2010" would otherwise be shown reordered. The
// cells keep to the reading side of the window.
class LeftToRightTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Draws the list's columns of dates, times, numbers, phone numbers or addresses this way.
    static void UseForColumns(QAbstractItemView* list, std::initializer_list<int> columns);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
