#include "ScopedScreenSize.h"
#include "Settings.h"
#include "WindowFixture.h"
#include "WindowPlacement.h"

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
