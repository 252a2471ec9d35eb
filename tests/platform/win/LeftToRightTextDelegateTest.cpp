/*
 * Checks that LeftToRightTextDelegate draws a cell's text left to right while keeping it on the
 * side its list reads from, and that UseForColumns sets the delegate on the named columns alone.
 * DrawnCell makes the protected initStyleOption reachable, so a test can read the option a cell
 * would be drawn with.
 */
#include "LeftToRightTextDelegate.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Shows the options a cell is drawn with.
class DrawnCell : public LeftToRightTextDelegate {
public:
    using LeftToRightTextDelegate::LeftToRightTextDelegate;

    // The option is built as a view builds it: the list's own state first, by initFrom, then the
    // delegate's changes for row 0 of the column, so the delegate's direction overrides the
    // list's.
    QStyleOptionViewItem Option(QTreeWidget* list, int column) const
    {
        QStyleOptionViewItem option;
        option.initFrom(list);
        initStyleOption(&option, list->model()->index(0, column));
        return option;
    }
};

}

TEST(LeftToRightTextDelegateTest, DatesAreDrawnLeftToRightOnTheReadingSideOfEitherWindow)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        QTreeWidget list;
        list.setLayoutDirection(direction);
        list.setColumnCount(2);
        new QTreeWidgetItem(&list, {"Bob", "08/12/2026"});
        const DrawnCell cell;
        const QStyleOptionViewItem option = cell.Option(&list, 1);
        EXPECT_EQ(option.direction, Qt::LeftToRight);
        const Qt::Alignment side = direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
        // Only the horizontal bits and AlignAbsolute are compared, so vertical alignment does not
        // matter. AlignAbsolute makes left and right mean the screen's sides, so a mirrored list
        // expects AlignRight.
        EXPECT_EQ(option.displayAlignment & (Qt::AlignHorizontal_Mask | Qt::AlignAbsolute), side | Qt::AlignAbsolute);
    }
}

TEST(LeftToRightTextDelegateTest, OnlyTheNamedColumnsAreDrawnThisWay)
{
    QTreeWidget list;
    list.setColumnCount(4);
    LeftToRightTextDelegate::UseForColumns(&list, {1, 3});
    for (const int column : {0, 1, 2, 3}) {
        SCOPED_TRACE(column);
        const bool leftToRight = qobject_cast<LeftToRightTextDelegate*>(list.itemDelegateForColumn(column)) != nullptr;
        EXPECT_EQ(leftToRight, column == 1 || column == 3);
    }
}
