/*
 * Checks WindowPlacement against a fixed 1024 by 768 screen and the per-window placement items in
 * Settings. Save writes a window's frame corner and inside size into the window's four items,
 * named here by AlTop. Restore reads them back, keeping a rectangle that can be seen and otherwise
 * centring the window at its own size. KeptOn is checked as a pure rule on rectangles.
 * CentreOnOwner is checked to stay inside the screen's available area, which ScreenPanels narrows
 * case by case.
 */
#include "ScopedScreenSize.h"
#include "ScreenPanels.h"
#include "Settings.h"
#include "WindowFixture.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// A remembering window: the birthdays window's four items, with the main window's beside them.
class WindowPlacementTest : public ProgramFolderFixture {
protected:
    // Writes a saved placement directly, as an earlier Save would. Height and width are the inside
    // size that Restore applies.
    void store(const QRect& outer)
    {
        Settings& settings = Settings::instance();
        settings.setPlacement(Settings::AlTop, outer.top());
        settings.setPlacement(Settings::AlLeft, outer.left());
        settings.setPlacement(Settings::AlHeight, outer.height());
        settings.setPlacement(Settings::AlWidth, outer.width());
    }

    // Reads the four items back in QRect's own order: left, top, width, height.
    QRect stored() const
    {
        const Settings& settings = Settings::instance();
        return QRect(settings.Placement(Settings::AlLeft), settings.Placement(Settings::AlTop),
                     settings.Placement(Settings::AlWidth), settings.Placement(Settings::AlHeight));
    }

    // Fixes the primary screen at 1024 by 768 for the fixture's lifetime, so centring lands around
    // 512, 384.
    ScopedScreenSize screen{1024, 768};
    QWidget birthdays;
};

}

TEST_F(WindowPlacementTest, RestoreTakesARectangleThatCanBeSeenAndCentresOnAnyOther)
{
    const QSize designSize(400, 300);
    struct Case {
        const char* name;
        QRect saved;
        bool centred;
    } const cases[] = {
        {"on screen", QRect(50, 100, 500, 350), false},
        {"partly on screen", QRect(-150, -100, 400, 300), false},
        {"off screen", QRect(1100, 100, 400, 300), true},
        {"minimised", QRect(-2000, -2000, 1, 1), true},
        {"never saved", QRect(0, 0, 0, 0), true},
    };
    // Saved rectangles that overlap the screen come back as they were, frame corner and inside
    // size. Off-screen, minimised and never-saved ones give the design size centred on the screen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(c.saved);
        QWidget window;
        window.resize(designSize);
        WindowPlacement::Restore(&window, Settings::AlTop);
        EXPECT_TRUE(window.isVisible());
        const QRect outer = window.frameGeometry();
        if (c.centred) {
            EXPECT_EQ(window.size(), designSize);
            // The frame is centred; for example, an outer width of 410 puts its left edge at 512 -
            // 205 = 307.
            EXPECT_EQ(outer.topLeft(), QPoint(512 - outer.width() / 2, 384 - outer.height() / 2));
        } else {
            EXPECT_EQ(outer.topLeft(), c.saved.topLeft());
            EXPECT_EQ(window.size(), c.saved.size());
        }
    }
}

TEST_F(WindowPlacementTest, SaveStoresTheFramesCornerAndTheInsideSizeInTheWindowsOwnItems)
{
    birthdays.show();
    birthdays.resize(420, 310);
    birthdays.move(30, 40);
    // move positions the frame, so the stored corner is the frame's 30, 40, while 420 by 310 is
    // the inside size.
    WindowPlacement::Save(&birthdays, Settings::AlTop);
    EXPECT_EQ(stored(), QRect(30, 40, 420, 310));
    EXPECT_EQ(stored().topLeft(), birthdays.frameGeometry().topLeft());
    // The items of the other windows must stay at 0.
    EXPECT_EQ(Settings::instance().Placement(Settings::ApWidth), 0);
    EXPECT_EQ(Settings::instance().Placement(Settings::MfTop), 0);

    QWidget next;
    // Restoring the saved items on a fresh window reproduces both its frame and its inside
    // rectangle.
    WindowPlacement::Restore(&next, Settings::AlTop);
    EXPECT_EQ(next.frameGeometry(), birthdays.frameGeometry());
    EXPECT_EQ(next.geometry(), birthdays.geometry());
}

TEST_F(WindowPlacementTest, AMinimisedWindowIsSavedOffTheScreen)
{
    birthdays.setGeometry(30, 40, 420, 310);
    birthdays.showMinimized();
    WindowPlacement::Save(&birthdays, Settings::AlTop);
    // A minimised window stores the rectangle that the Restore test treats as not on screen, so a
    // later Restore centres instead.
    EXPECT_EQ(stored(), QRect(-2000, -2000, 1, 1));
}

TEST_F(WindowPlacementTest, AWindowIsMovedInByTheLeastAmountThatPutsItWholeOnTheArea)
{
    // A 1024 by 768 screen with a panel at its bottom.
    const QRect area(0, 0, 1024, 740);
    const struct {
        const char* name;
        QRect area;
        QRect outer;
        QPoint kept;
    } cases[] = {
        {"inside", area, QRect(100, 50, 400, 300), QPoint(100, 50)},
        {"above and left of the area", area, QRect(-51, -19, 430, 360), QPoint(0, 0)},
        {"below and right of the area", area, QRect(800, 600, 430, 360), QPoint(594, 380)},
        {"on the far edges exactly", area, QRect(594, 380, 430, 360), QPoint(594, 380)},
        {"wider and higher than the area", area, QRect(-30, 100, 1100, 800), QPoint(0, 0)},
        {"over a panel on top", QRect(0, 28, 1024, 740), QRect(100, 10, 400, 300), QPoint(100, 28)},
        {"over a panel at the left side", QRect(48, 0, 976, 768), QRect(20, 100, 400, 300), QPoint(48, 100)},
        {"over a panel at the right side", QRect(0, 0, 976, 768), QRect(700, 100, 400, 300), QPoint(576, 100)},
        {"a second screen to the right", QRect(1024, 0, 800, 600), QRect(-5, 900, 200, 100), QPoint(1024, 500)},
        {"past the far edges of a second screen to the right", QRect(1280, 0, 1024, 768), QRect(2200, 700, 400, 300),
         QPoint(1904, 468)},
        {"larger than a second screen to the right", QRect(1280, 0, 1024, 768), QRect(2000, 300, 1100, 800),
         QPoint(1280, 0)},
        {"past the far edges of a screen above and to the left", QRect(-1024, -200, 1024, 768),
         QRect(-100, 500, 300, 200), QPoint(-300, 368)},
        {"before the near edges of a screen above and to the left", QRect(-1024, -200, 1024, 768),
         QRect(-1200, -300, 300, 200), QPoint(-1024, -200)},
    };
    // Each edge moves only as far as needed. Since 800 + 430 passes 1024, left becomes 1024 - 430
    // = 594, and since 600 + 360 passes 740, top becomes 380. A rectangle larger than the area
    // goes to the area's near corner. For the screen at -1024, -200 the far edges are 0 and 568,
    // so a 300 by 200 rectangle ends at -300, 368.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowPlacement::KeptOn(c.outer, c.area), c.kept);
    }
}

TEST_F(WindowPlacementTest, AWindowCentredOnItsOwnerStaysOnTheScreenFrameIncluded)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    // The window is not shown yet: the owner's frame stands for its own.
    const QMargins frame(owner.geometry().left() - owner.frameGeometry().left(),
                         owner.geometry().top() - owner.frameGeometry().top(),
                         owner.frameGeometry().right() - owner.geometry().right(),
                         owner.frameGeometry().bottom() - owner.geometry().bottom());
    // The chooser's outer size is its inside size plus the owner's frame margins.
    const QSize outer = QSize(424, 331).grownBy(frame);
    enum class Owner { WithRoomAllRound, InTheTopLeftCorner, InTheBottomRightCorner };
    const struct {
        const char* name;
        // The panels' thickness along the screen's edges; the rest is the screen's available area.
        QMargins panels;
        Owner owner;
    } cases[] = {
        {"room all round", QMargins(), Owner::WithRoomAllRound},
        {"owner in the top left corner", QMargins(), Owner::InTheTopLeftCorner},
        {"owner in the bottom right corner", QMargins(), Owner::InTheBottomRightCorner},
        {"a panel on top, owner in the top left corner", QMargins(0, 40, 0, 0), Owner::InTheTopLeftCorner},
        {"a panel at the bottom, owner in the bottom right corner", QMargins(0, 0, 0, 48),
         Owner::InTheBottomRightCorner},
        {"a panel at the left side, owner in the top left corner", QMargins(64, 0, 0, 0), Owner::InTheTopLeftCorner},
        {"a panel at the right side, owner in the bottom right corner", QMargins(0, 0, 56, 0),
         Owner::InTheBottomRightCorner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ScreenPanels shrinks the available area by this case's margins, and the ASSERT checks
        // that it took effect.
        const ScreenPanels panels(screen, c.panels);
        const QRect available = screen->availableGeometry();
        ASSERT_EQ(available, screen->geometry().marginsRemoved(c.panels));
        // The owner sits mid-screen, at the available top-left, or 300 by 200 back from the
        // available bottom-right.
        owner.move(c.owner == Owner::WithRoomAllRound     ? QPoint(300, 200)
                   : c.owner == Owner::InTheTopLeftCorner ? available.topLeft()
                                                          : available.bottomRight() - QPoint(300, 200));
        QWidget chooser;
        chooser.resize(424, 331);
        WindowPlacement::CentreOnOwner(&chooser, &owner);
        // A window not yet shown is moved by its frame's corner.
        const QRect placed(chooser.pos(), outer);
        EXPECT_EQ(chooser.size(), QSize(424, 331));
        EXPECT_TRUE(available.contains(placed));
        // With room all round, the centres agree within a pixel, as halving odd sizes rounds. In a
        // corner, the chooser is pushed until its frame touches that corner of the available area.
        if (c.owner == Owner::WithRoomAllRound) {
            EXPECT_NEAR(placed.center().x(), owner.frameGeometry().center().x(), 1);
            EXPECT_NEAR(placed.center().y(), owner.frameGeometry().center().y(), 1);
        } else if (c.owner == Owner::InTheTopLeftCorner) {
            EXPECT_EQ(placed.topLeft(), available.topLeft());
        } else {
            EXPECT_EQ(placed.bottomRight(), available.bottomRight());
        }
    }
}
