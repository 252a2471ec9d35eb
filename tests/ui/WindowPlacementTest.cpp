#include "ScopedScreenSize.h"
#include "Settings.h"
#include "WindowFixture.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// A remembering window: the birthdays window's four items, with the main window's beside them.
class WindowPlacementTest : public ProgramFolderFixture {
protected:
    void store(const QRect& outer)
    {
        Settings& settings = Settings::instance();
        settings.setPlacement(Settings::AlTop, outer.top());
        settings.setPlacement(Settings::AlLeft, outer.left());
        settings.setPlacement(Settings::AlHeight, outer.height());
        settings.setPlacement(Settings::AlWidth, outer.width());
    }

    QRect stored() const
    {
        const Settings& settings = Settings::instance();
        return QRect(settings.Placement(Settings::AlLeft), settings.Placement(Settings::AlTop),
                     settings.Placement(Settings::AlWidth), settings.Placement(Settings::AlHeight));
    }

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
    WindowPlacement::Save(&birthdays, Settings::AlTop);
    EXPECT_EQ(stored(), QRect(30, 40, 420, 310));
    EXPECT_EQ(stored().topLeft(), birthdays.frameGeometry().topLeft());
    EXPECT_EQ(Settings::instance().Placement(Settings::ApWidth), 0);
    EXPECT_EQ(Settings::instance().Placement(Settings::MfTop), 0);

    QWidget next;
    WindowPlacement::Restore(&next, Settings::AlTop);
    EXPECT_EQ(next.frameGeometry(), birthdays.frameGeometry());
    EXPECT_EQ(next.geometry(), birthdays.geometry());
}

TEST_F(WindowPlacementTest, AMinimisedWindowIsSavedOffTheScreen)
{
    birthdays.setGeometry(30, 40, 420, 310);
    birthdays.showMinimized();
    WindowPlacement::Save(&birthdays, Settings::AlTop);
    EXPECT_EQ(stored(), QRect(-2000, -2000, 1, 1));
}

TEST_F(WindowPlacementTest, AWindowIsMovedInByTheLeastAmountThatPutsItWholeOnTheArea)
{
    const QRect area(0, 0, 1024, 740);
    const struct {
        const char* name;
        QRect outer;
        QPoint kept;
    } cases[] = {
        {"inside", QRect(100, 50, 400, 300), QPoint(100, 50)},
        {"above and left of the area", QRect(-51, -19, 430, 360), QPoint(0, 0)},
        {"below and right of the area", QRect(800, 600, 430, 360), QPoint(594, 380)},
        {"on the far edges exactly", QRect(594, 380, 430, 360), QPoint(594, 380)},
        {"wider and higher than the area", QRect(-30, 100, 1100, 800), QPoint(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowPlacement::KeptOn(c.outer, area), c.kept);
    }
    EXPECT_EQ(WindowPlacement::KeptOn(QRect(-5, 900, 200, 100), QRect(1024, 0, 800, 600)), QPoint(1024, 500))
        << "a second screen to the right";
}

TEST_F(WindowPlacementTest, AWindowCentredOnItsOwnerStaysOnTheScreenFrameIncluded)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.resize(300, 200);
    owner.show();
    // The window is not shown yet: the owner's frame stands for its own.
    const QMargins frame(owner.geometry().left() - owner.frameGeometry().left(),
                         owner.geometry().top() - owner.frameGeometry().top(),
                         owner.frameGeometry().right() - owner.geometry().right(),
                         owner.frameGeometry().bottom() - owner.geometry().bottom());
    const QSize outer = QSize(424, 331).grownBy(frame);
    const struct {
        const char* name;
        QPoint ownerAt;
    } cases[] = {
        {"room all round", QPoint(300, 200)},
        {"owner in the top left corner", available.topLeft()},
        {"owner in the bottom right corner", available.bottomRight() - QPoint(300, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        owner.move(c.ownerAt);
        QWidget chooser;
        chooser.resize(424, 331);
        WindowPlacement::CentreOnOwner(&chooser, &owner);
        // A window not yet shown is moved by its frame's corner.
        const QRect placed(chooser.pos(), outer);
        EXPECT_EQ(chooser.size(), QSize(424, 331));
        EXPECT_TRUE(available.contains(placed));
        if (c.ownerAt == QPoint(300, 200)) {
            EXPECT_NEAR(placed.center().x(), owner.frameGeometry().center().x(), 1);
            EXPECT_NEAR(placed.center().y(), owner.frameGeometry().center().y(), 1);
        } else if (c.ownerAt == available.topLeft()) {
            EXPECT_EQ(placed.topLeft(), available.topLeft());
        } else {
            EXPECT_EQ(placed.bottomRight(), available.bottomRight());
        }
    }
}
