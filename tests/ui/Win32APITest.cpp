/*
 * Checks three Win32API helpers against a fixed 1024 by 768 screen. IsRectOnScreen decides
 * overlap, CenterWindowAt places a window's frame, and OpenFileDialog turns a null-separated
 * filter into a dialog request. FileDialog's seam is replaced by a lambda that records the request
 * and returns the path a user would pick, so no dialog opens.
 */
#include "FileDialog.h"
#include "ScopedScreenSize.h"
#include "Win32API.h"
#include "WindowFixture.h"

#include <limits>
#include <optional>

namespace {

class Win32APITest : public WindowFixture {
protected:
    ScopedScreenSize screen{1024, 768};
};

struct RectCase {
    const char* name;
    // Top comes before left, the order IsRectOnScreen takes them in.
    qint32 top, left, width, height;
    bool onScreen;
};

}

TEST_F(Win32APITest, ARectangleCountsAsOnScreenWhenItOverlapsItByAPixel)
{
    const qint32 most = std::numeric_limits<qint32>::max();
    // A rectangle counts when it shares at least one pixel with the screen. Left 1023 with width
    // 10 covers column 1023, while left -300 with width 300 ends just before column 0. The last
    // case must still count although top plus height passes qint32's range.
    const RectCase cases[] = {
        {"inside", 100, 50, 300, 200, true},
        {"over the top left corner", -100, -150, 400, 300, true},
        {"one pixel at the right edge", 0, 1023, 10, 10, true},
        {"one pixel at the bottom edge", 767, 0, 10, 10, true},
        {"right edge on the left border", 10, -300, 300, 10, false},
        {"bottom edge on the top border", -300, 10, 10, 300, false},
        {"left edge on the right border", 10, 1024, 10, 10, false},
        {"top edge on the bottom border", 768, 10, 10, 10, false},
        {"never saved", 0, 0, 0, 0, false},
        {"minimised", -2000, -2000, 1, 1, false},
        {"a height whose sum passes 32 bits", 100, 0, 10, most, true},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Win32API::IsRectOnScreen(c.top, c.left, c.width, c.height), c.onScreen);
    }
}

TEST_F(Win32APITest, CentringKeepsTheSizeShowsTheWindowAndRoundsHalvesToEven)
{
    // The top-left is the centre minus half the frame size, for example 640 - 400/2 = 440 and 512
    // - 300/2 = 362; halves go to the even neighbour.
    struct Case {
        QSize size;
        QPoint expectedTopLeft;
    } const cases[] = {
        {{400, 300}, {440, 362}},
        {{401, 301}, {440, 362}}, // 439.5 and 361.5
        {{403, 303}, {438, 360}}, // 438.5 and 360.5
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.width());
        QWidget other;
        other.setGeometry(300, 200, 1, 1);
        other.show();
        // Showing the window once measures its frame, so the inside can be sized to make the frame
        // exactly c.size. Hiding it again lets the test check that CenterWindowAt shows it.
        const QSize frame = other.frameGeometry().size() - other.size();
        other.resize(c.size - frame);
        other.hide();
        Win32API::CenterWindowAt(&other, 640, 512);
        EXPECT_TRUE(other.isVisible());
        EXPECT_EQ(other.frameGeometry(), QRect(c.expectedTopLeft, c.size));
    }
}

TEST_F(Win32APITest, TheFileDialogTakesThePairedFilterAndGivesTheChosenPath)
{
    // QStringLiteral keeps the embedded nulls. The description and pattern pairs are joined with
    // ";;", and a description without its bracketed pattern gains one, such as " (*.jpg)".
    struct Case {
        const char* name;
        QString filter;
        QString dialogFilter;
        QString chosen;
    } const cases[] = {
        {"database", QStringLiteral("All files (*.*)\0*.*\0Access files (*.mdb)\0*.mdb\0\0"),
         "All files (*.*);;Access files (*.mdb)", "/data/school/tfdb.mdb"},
        {"description without its pattern", QStringLiteral("Pictures\0*.jpg\0\0"), "Pictures (*.jpg)",
         "/photos/Zoë.jpg"},
        {"cancelled", QStringLiteral("All files (*.*)\0*.*\0\0"), "All files (*.*)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // asked stays empty unless the dialog is requested, which the ASSERT below relies on.
        std::optional<FileDialog::Request> asked;
        ScopedSeam<QString(const FileDialog::Request&)> dialog(FileDialog::seam(),
                                                               [&](const FileDialog::Request& request) {
                                                                   asked = request;
                                                                   return c.chosen;
                                                               });
        // The empty first argument is expected to reach the dialog as an empty folder, and a
        // cancel returns an empty path.
        EXPECT_EQ(Win32API::OpenFileDialog("", &window, c.filter, "Select database location"), c.chosen);
        ASSERT_TRUE(asked.has_value());
        EXPECT_EQ(asked->filter, c.dialogFilter);
        EXPECT_EQ(asked->title, "Select database location");
        EXPECT_EQ(asked->owner, &window);
        EXPECT_EQ(asked->folder, "");
    }
}
