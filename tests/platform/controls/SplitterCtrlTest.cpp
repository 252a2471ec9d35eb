/*
 * Checks that dragging a SplitterCtrl bar moves it horizontally, clamped to its parent. A
 * left-button drag that ends somewhere new emits Moved once with the new left edge. The fixture
 * puts a 6-pixel bar at x 100 in a 400-wide window and counts Moved with a QSignalSpy.
 */
#include "SplitterCtrl.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int ParentWidth = 400;
constexpr int BarWidth = 6;
constexpr int StartLeft = 100;
// Where the bar is grabbed, from its own left edge.
constexpr int Grab = 3;

class SplitterCtrlTest : public ::testing::Test {
protected:
    // The window owns the bar and deletes it. The spy is built after bar because it is declared
    // after it and needs the pointer.
    SplitterCtrlTest() : bar(new SplitterCtrl(&window)), moved(bar, &SplitterCtrl::Moved)
    {
        window.resize(ParentWidth, 100);
        bar->setGeometry(StartLeft, 0, BarWidth, 100);
        window.show();
    }

    // Presses the bar, moves the pointer by the offset and lets go there.
    void drag(int offset, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint pressed(Grab, 50);
        // The target is fixed in parent coordinates before the press and mapped back through the
        // bar at each step, because the bar may move while it is dragged.
        const QPoint target = bar->mapToParent(pressed) + QPoint(offset, 0);
        QTest::mousePress(bar, button, Qt::NoModifier, pressed);
        QTest::mouseMove(bar, bar->mapFromParent(target));
        QTest::mouseRelease(bar, button, Qt::NoModifier, bar->mapFromParent(target));
    }

    QWidget window;
    SplitterCtrl* bar;
    QSignalSpy moved;
};

TEST_F(SplitterCtrlTest, AUserDragMovesTheBarWithinItsParentAndReportsWhereItWasLetGo)
{
    const struct {
        const char* name;
        int offset;
        int left;
    } cases[] = {
        {"right", 50, StartLeft + 50},
        {"left", -40, StartLeft - 40},
        {"past the left edge", -500, 0},
        {"past the right edge", 1000, ParentWidth - BarWidth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The place and the spy are reset so each case starts at x 100 with no signals.
        bar->move(StartLeft, 0);
        moved.clear();
        drag(c.offset);
        EXPECT_EQ(bar->x(), c.left);
        ASSERT_EQ(moved.size(), 1);
        EXPECT_EQ(moved.at(0).at(0).toInt(), c.left);
    }
}

TEST_F(SplitterCtrlTest, APlaceSetByCodeADragBackToTheStartOrAnotherButtonReportNothing)
{
    // Moving by code must not emit Moved.
    bar->move(250, 0);
    EXPECT_EQ(moved.size(), 0);
    // A drag that ends where it began reports nothing, and a right-button drag neither moves the
    // bar nor reports.
    drag(0);
    EXPECT_EQ(bar->x(), 250);
    EXPECT_EQ(moved.size(), 0);
    drag(30, Qt::RightButton);
    EXPECT_EQ(bar->x(), 250);
    EXPECT_EQ(moved.size(), 0);
}

}
