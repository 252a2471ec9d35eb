#include "FramedWindows.h"
#include "MainWindowFixture.h"
#include "SchemaUpgrade.h"
#include "UpgradedDatabase.h"

#include <QScreen>
#include <memory>

// Windows as the window manager frames them: the frame is drawn only after a window is shown, and
// a window is placed by its frame's corner.
namespace {

using namespace FramedWindows;

class FramedWindowsTest : public MainWindowFixture {
protected:
    FramedWindowsTest()
    {
        UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
        UpgradedDatabase::AddAccounts({{"head", "h4", {4}}});
        UpgradedDatabase::LogIn({"head", "h4", {4}});
        form = std::make_unique<MainForm>();
        waitSettled(form.get());
    }

    // Places the main window's frame with its corner at the point.
    void putMainWindow(QPoint corner)
    {
        EXPECT_TRUE(moveFrameTo(form.get(), corner));
    }

    std::unique_ptr<MainForm> form;
};

}

TEST_F(FramedWindowsTest, EachRememberingWindowReopensExactlyWhereItWasLeft)
{
    const struct {
        const char* item;
        const char* window;
    } windows[] = {
        {"mnuClasses", "FormClassList"},   {"mnuStudents", "FormStudentList"},
        {"mnuTeachers", "FormTeachers"},   {"mnuEmployees", "FormEmployees"},
        {"mnuAppointments", "FormAppointmentList"}, {"mnuAlarms", "FormAlarms"},
    };
    // The first openings find no place stored; then the user leaves the window high on the screen,
    // where a window that climbs at each opening soon leaves it.
    const QPoint leftAt(140, 2);
    constexpr int movedAt = 2;
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        QRect outer;
        QSize inside;
        for (int opening = 0; opening < 5; ++opening) {
            SCOPED_TRACE(opening);
            item(*form, w.item)->trigger();
            QWidget* window = shownWindow(w.window);
            ASSERT_NE(window, nullptr);
            waitSettled(window);
            if (opening > 0) {
                EXPECT_TRUE(standsAt(window, outer, inside));
            }
            if (opening == movedAt) {
                ASSERT_TRUE(moveFrameTo(window, leftAt));
            }
            outer = outerOf(window);
            inside = window->size();
            window->close();
            QTest::qWait(50);
            ASSERT_EQ(shownWindow(w.window), nullptr);
        }
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(FramedWindowsTest, AChooserCentredOnItsOwnerLiesWholeOnTheScreen)
{
    const QRect area = form->screen()->availableGeometry();
    form->resize(300, 220);
    waitSettled(form.get());
    const QSize ownerOuter = outerOf(form.get()).size();
    const struct {
        const char* name;
        QPoint ownerAt;
        // The chooser's frame touches these edges of the screen.
        Qt::Edges touches;
    } cases[] = {
        {"owner in the top left corner", area.topLeft(), Qt::TopEdge | Qt::LeftEdge},
        {"owner in the bottom right corner",
         QPoint(area.right() + 1 - ownerOuter.width(), area.bottom() + 1 - ownerOuter.height()),
         Qt::BottomEdge | Qt::RightEdge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        putMainWindow(c.ownerAt);
        QRect chooser;
        dialogs.queue([&](QDialog* dialog) {
            dialog->show();
            waitSettled(dialog);
            chooser = outerOf(dialog);
            dialog->reject();
        });
        item(*form, "mnuClassList")->trigger();
        ASSERT_FALSE(chooser.isNull());
        EXPECT_TRUE(area.contains(chooser)) << "the chooser's frame stood at " << textOf(chooser)
                                            << " where it should stand within " << textOf(area);
        EXPECT_GT(chooser.width(), ownerOuter.width()) << "the chooser is larger than its owner";
        if (c.touches & Qt::TopEdge)
            EXPECT_TRUE(standsAt("the chooser's top left corner", chooser.topLeft(), area.topLeft()));
        else
            EXPECT_TRUE(standsAt("the chooser's bottom right corner", chooser.bottomRight(), area.bottomRight()));
    }
    EXPECT_TRUE(boxes.shown().empty());
}
