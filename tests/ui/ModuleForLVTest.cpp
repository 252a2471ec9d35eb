/*
 * Checks ModuleForLV's filter on a list viewport. While the filter is installed, mouse moves made
 * with the left button held never reach the viewport, and only the last list given to
 * SubclassListView keeps the filter. MoveCounter is installed on the viewport before
 * SubclassListView is called. Qt runs event filters from the most recently installed first, so the
 * counter sees only the moves that get past SubclassListView's handling.
 */
#include "ModuleForLV.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Counts the mouse moves that reach the list.
class MoveCounter : public QObject {
public:
    int moves = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            ++moves;
        // Returning false passes the event on, so the counter itself never swallows a move.
        return false;
    }
};

void move(QListWidget& list, Qt::MouseButtons held)
{
    // A move has no triggering button, so that argument is Qt::NoButton, and held gives the
    // buttons that are down.
    QMouseEvent event(QEvent::MouseMove, QPointF(20, 20), list.viewport()->mapToGlobal(QPointF(20, 20)),
                      Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &event);
}

}

TEST(ModuleForLVTest, MovesWithTheLeftButtonHeldNeverReachTheListUntilTheFilterIsTakenAway)
{
    QListWidget list;
    list.addItems({"one", "two"});
    // So that moves without a button held reach the list too.
    list.viewport()->setMouseTracking(true);
    MoveCounter counter;
    list.viewport()->installEventFilter(&counter);
    // The rows run in order and the filter state carries over between them; left plus right held
    // is still swallowed, right alone is not, and the last row removes the filter.
    const struct {
        bool filtered;
        Qt::MouseButtons held;
        int reached;
    } cases[] = {
        {true, Qt::LeftButton, 0},
        {true, Qt::LeftButton | Qt::RightButton, 0},
        {true, Qt::NoButton, 1},
        {true, Qt::RightButton, 1},
        {false, Qt::LeftButton, 1},
    };
    for (const auto& c : cases) {
        if (c.filtered)
            ModuleForLV::SubclassListView(&list);
        else
            ModuleForLV::UnsubclassListView();
        counter.moves = 0;
        move(list, c.held);
        EXPECT_EQ(counter.moves, c.reached);
    }
}

TEST(ModuleForLVTest, OnlyTheLastListGivenKeepsTheFilter)
{
    QListWidget first;
    QListWidget second;
    MoveCounter firstMoves;
    MoveCounter secondMoves;
    first.viewport()->installEventFilter(&firstMoves);
    second.viewport()->installEventFilter(&secondMoves);
    ModuleForLV::SubclassListView(&first);
    // Giving a second list moves the filter away from the first, so the first list's left-button
    // move gets through.
    ModuleForLV::SubclassListView(&second);
    move(first, Qt::LeftButton);
    move(second, Qt::LeftButton);
    EXPECT_EQ(firstMoves.moves, 1);
    EXPECT_EQ(secondMoves.moves, 0);
    // Removing the filter keeps it from reaching any later test.
    ModuleForLV::UnsubclassListView();
}
