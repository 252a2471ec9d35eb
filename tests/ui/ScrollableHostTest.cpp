/*
 * Tests for ScrollableHost, which wraps a page with a vertical bar named "scrolVert" and a
 * horizontal bar named "scrolHors". Two helpers build hosts with the proportions of a tall page
 * (519 by 569 around a page 717 high) and of a page that fits (637 by 601 around a page 474 high).
 * Each test drives the host with page keys, wheel events, resizes, bar values, focus moves and
 * window activation, then checks the bar ranges, the page steps and the page geometry. The boxes
 * on the page are guarded by the host against the wheel, so the host must be built after they are
 * added.
 */
#include "AnotherWindow.h"
#include "GlosselFile.h"
#include "ScreenWheel.h"
#include "ScrollableHost.h"
#include "TestScrollablePage.h"
#include "WindowFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using TestPage = TestScrollablePage<ScrollablePage>;

// A host with nothing of its own: what every page's host does.
class TestHost : public ScrollableHost {
public:
    // Every page's host is built from just the page, a name and the parent widget.
    TestHost(ScrollablePage* page, QWidget* parent) : ScrollableHost(page, QStringLiteral("Page"), parent) {}
};

class ScrollableHostTest : public WindowFixture {
protected:
    void SetUp() override
    {
        // The window is sized before the base setup so that the largest host, 637 by 601, fits
        // inside it.
        window.resize(700, 700);
        WindowFixture::SetUp();
    }

    // The student card's proportions: 519 by 569 pixels around a 717-pixel page.
    ScrollableHost* studentHost(TestPage* page)
    {
        auto* host = place(new TestHost(page, &window));
        host->setGeometry(0, 0, 519, 569);
        return host;
    }

    // The appointment dialog's proportions: 637 by 601 pixels around a 474-pixel page.
    ScrollableHost* appointmentHost(TestPage* page)
    {
        auto* host = place(new TestHost(page, &window));
        host->setGeometry(0, 0, 637, 601);
        return host;
    }

    static QScrollBar* bar(const QWidget* host, const char* name) { return host->findChild<QScrollBar*>(name); }

    void press(QWidget* input, Qt::Key key)
    {
        enter(input);
        QTest::keyClick(input, key);
    }

    // The first argument is the page height and the second its width. 717 high in a 569-high view
    // gives a vertical maximum of 717 - 569 = 148.
    TestPage* studentPage = new TestPage(717, 471, &window);
    TestPage* appointmentPage = new TestPage(474, 570, &window);
};

}

TEST_F(ScrollableHostTest, PageKeysMoveByAPageAndStopAtTheEnds)
{
    QLineEdit* name = studentPage->field(20);
    ScrollableHost* host = studentHost(studentPage);
    QScrollBar* vertical = bar(host, "scrolVert");
    EXPECT_TRUE(vertical->isEnabled());
    // The maximum is the height not shown (148). The page step of 452 comes from the rule tested
    // in ThePageStepShrinksAsTheRangeGrows.
    EXPECT_EQ(vertical->maximum(), 148);
    EXPECT_EQ(vertical->pageStep(), 452);

    const struct {
        Qt::Key key;
        int value;
    } presses[] = {
        {Qt::Key_PageUp, 0}, {Qt::Key_PageDown, 148}, {Qt::Key_PageDown, 148}, {Qt::Key_PageUp, 0},
    };
    for (const auto& p : presses) {
        press(name, p.key);
        EXPECT_EQ(vertical->value(), p.value) << p.key;
        // The page is moved up by the bar value and kept as tall as value + 569, so its bottom
        // meets the view's bottom. Its width is 519 less the 21-pixel bar, which is 498.
        EXPECT_EQ(studentPage->geometry(), QRect(0, -p.value, 498, p.value + 569)) << p.key;
    }
}

TEST_F(ScrollableHostTest, AWheelNotchOverThePageMovesItByTheWheelsLinesOfItsText)
{
    const int line = studentPage->fontMetrics().lineSpacing();
    const struct {
        const char* name;
        ScrollableHost* host;
        TestPage* page;
        int down;
    } cases[] = {
        {"a tall page", studentHost(studentPage), studentPage, QApplication::wheelScrollLines() * line},
        {"a page that fits", appointmentHost(appointmentPage), appointmentPage, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A single step of either bar is one line of the page's font.
        EXPECT_EQ(bar(c.host, "scrolVert")->singleStep(), line);
        EXPECT_EQ(bar(c.host, "scrolHors")->singleStep(), line);
        const QPointF inside(10, 10);
        // A delta of -120 is one notch of a standard wheel, turned toward the user.
        QWheelEvent notch(inside, c.page->mapToGlobal(inside), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(c.page, &notch);
        EXPECT_EQ(bar(c.host, "scrolVert")->value(), c.down);
        EXPECT_EQ(c.page->y(), -c.down);
    }
}

TEST_F(ScrollableHostTest, TheWheelStepsADateNumberOrListBoxOnlyWithTheFocusInIt)
{
    auto* date = new QDateEdit(QDate(2026, 12, 14), studentPage);
    auto* number = new QSpinBox(studentPage);
    number->setRange(0, 99);
    number->setValue(7);
    auto* list = new QComboBox(studentPage);
    list->addItems({"morning", "noon", "evening"});
    list->setCurrentIndex(1);
    int top = 100;
    // The boxes are stacked 40 pixels apart from y = 100, inside the first view, so the pointer at
    // their centres is over them with the bar at 0.
    for (QWidget* box : {static_cast<QWidget*>(date), static_cast<QWidget*>(number), static_cast<QWidget*>(list)}) {
        place(box)->setGeometry(10, top, 160, 24);
        top += 40;
    }
    // The host guards the boxes its page holds when it takes the page.
    ScrollableHost* host = studentHost(studentPage);
    QScrollBar* vertical = bar(host, "scrolVert");
    const struct {
        const char* name;
        QWidget* box;
        std::function<std::string()> value;
    } cases[] = {
        {"a date box", date, [&] { return date->date().toString(Qt::ISODate).toStdString(); }},
        {"a number box", number, [&] { return std::to_string(number->value()); }},
        {"a list box", list, [&] { return list->currentText().toStdString(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vertical->setValue(0);
        const std::string before = c.value();
        const QPoint pointer = c.box->mapTo(&window, c.box->rect().center());
        QWidget* under = window.childAt(pointer);
        // Proves that nothing covers the box at the pointer, so the wheel event really starts over
        // it.
        ASSERT_TRUE(under == c.box || c.box->isAncestorOf(under)) << "the pointer is over the box";
        // Without focus, the notch goes to the page: the box keeps its value and does not take the
        // focus.
        ScreenWheel::Turn(&window, pointer, -1);
        EXPECT_EQ(c.value(), before);
        EXPECT_GT(vertical->value(), 0) << "the notch scrolls the page";
        EXPECT_FALSE(c.box->hasFocus()) << "a turn of the wheel gives the box no focus";

        vertical->setValue(0);
        // With the focus in the box, the same notch steps the box's value and the page stays where
        // it is.
        enter(c.box);
        ScreenWheel::Turn(&window, pointer, -1);
        EXPECT_NE(c.value(), before) << "with the focus in it, a notch steps the box";
        EXPECT_EQ(vertical->value(), 0);
        leave();
    }
}

TEST_F(ScrollableHostTest, ThePageStepShrinksAsTheRangeGrows)
{
    const struct {
        int height;
        int maximum;
        int pageStep;
    } cases[] = {
        {569, 148, 452}, // 569 / (148 / 569 + 1) = 451.55
        {500, 217, 349}, // 348.68
        {400, 317, 223}, // 223.15
    };
    ScrollableHost* host = studentHost(studentPage);
    for (const auto& c : cases) {
        host->resize(519, c.height);
        EXPECT_EQ(bar(host, "scrolVert")->maximum(), c.maximum) << c.height;
        EXPECT_EQ(bar(host, "scrolVert")->pageStep(), c.pageStep) << c.height;
    }

    // 500 / (300 / 500 + 1) = 312.5: halves round to even.
    auto* tallPage = new TestPage(800, 471, &window);
    ScrollableHost* tallHost = studentHost(tallPage);
    tallHost->resize(519, 500);
    // 312.5 rounds to 312, not to 313.
    EXPECT_EQ(bar(tallHost, "scrolVert")->pageStep(), 312);
}

TEST_F(ScrollableHostTest, OtherKeysLeaveTheBarsAlone)
{
    QLineEdit* name = studentPage->field(20);
    ScrollableHost* host = studentHost(studentPage);
    bar(host, "scrolVert")->setValue(100);
    // Arrow keys, Home, a letter and Return go to the field and do not move the bar.
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_A, Qt::Key_Return})
        press(name, key);
    EXPECT_EQ(bar(host, "scrolVert")->value(), 100);
    EXPECT_EQ(studentPage->y(), -100);
}

TEST_F(ScrollableHostTest, APageThatFitsIgnoresThePageKeys)
{
    QLineEdit* caller = appointmentPage->field(400);
    ScrollableHost* host = appointmentHost(appointmentPage);
    QScrollBar* vertical = bar(host, "scrolVert");
    EXPECT_FALSE(vertical->isEnabled());
    // On a page that fits, the bar is disabled and its maximum and page step both equal the page
    // height of 474. PageDown then leaves both the value and the page at 0.
    EXPECT_EQ(vertical->maximum(), 474);
    EXPECT_EQ(vertical->pageStep(), 474);
    press(caller, Qt::Key_PageDown);
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_EQ(appointmentPage->y(), 0);
}

TEST_F(ScrollableHostTest, AResizeKeepsTheRelativePosition)
{
    ScrollableHost* host = studentHost(studentPage);
    QScrollBar* vertical = bar(host, "scrolVert");
    vertical->setValue(100);
    host->resize(519, 500);
    EXPECT_EQ(vertical->maximum(), 217);
    EXPECT_EQ(vertical->pageStep(), 349);
    // The bar keeps its share of the range: 100 of 148 becomes 100 × 217 / 148 = 146.6, rounded to
    // 147 of the new 217.
    EXPECT_EQ(vertical->value(), 147);
    EXPECT_EQ(studentPage->geometry(), QRect(0, -147, 498, 147 + 500));

    vertical->setValue(0);
    host->resize(519, 569);
    // A value of 0 stays 0 after the resize.
    EXPECT_EQ(vertical->value(), 0);
}

TEST_F(ScrollableHostTest, TheHorizontalBarMovesThePageSideways)
{
    auto* widePage = new TestPage(474, 800, &window);
    ScrollableHost* host = appointmentHost(widePage);
    QScrollBar* horizontal = bar(host, "scrolHors");
    EXPECT_TRUE(horizontal->isEnabled());
    EXPECT_EQ(horizontal->maximum(), 184) << "800 wide beside the 21 of the vertical bar in 637";
    horizontal->setValue(50);
    // The view is 637 - 21 = 616 wide and 601 - 21 = 580 high. The page moves left by the value
    // and grows wider by the same amount.
    EXPECT_EQ(widePage->geometry(), QRect(-50, 0, 50 + 616, 580));
}

TEST_F(ScrollableHostTest, ReadFromRightToLeftTheBarsStandOnTheLeftAndThePageScrollsFromItsRightEdge)
{
    auto* widePage = new TestPage(474, 800, &window);
    ScrollableHost* host = appointmentHost(widePage);
    host->setLayoutDirection(Qt::RightToLeft);
    // Right to left, the vertical bar stands at x = 0, and the horizontal bar starts after it.
    EXPECT_EQ(bar(host, "scrolVert")->geometry(), QRect(0, 0, 21, 580));
    EXPECT_EQ(bar(host, "scrolHors")->geometry(), QRect(21, 580, 616, 21));
    EXPECT_EQ(widePage->geometry(), QRect(21, 0, 616, 580));
    bar(host, "scrolHors")->setValue(50);
    // Scrolled sideways right to left, the page keeps its left edge at 21 and grows by 50, so its
    // content moves to the right.
    EXPECT_EQ(widePage->geometry(), QRect(21, 0, 50 + 616, 580));
}

TEST_F(ScrollableHostTest, AFocusedFieldIsScrolledIntoView)
{
    const struct {
        int fieldTop;
        int startValue;
        int endValue;
    } cases[] = {
        {660, 0, 148},   // below the fold: one page down brings it to 512 of the 559 in view
        {300, 0, 0},     // already in view
        {100, 148, 0},   // above the view: pages up
        {680, 100, 148}, // below the view of a page scrolled part of the way
        {712, 0, 148},   // no position shows it: the paging stops at the end
    };
    ScrollableHost* host = studentHost(studentPage);
    QScrollBar* vertical = bar(host, "scrolVert");
    for (const auto& c : cases) {
        // Each field is shown and gets the focus from the given start position. The bar is
        // expected to page until the field is in view, or until it reaches an end.
        QLineEdit* field = studentPage->field(c.fieldTop);
        field->show();
        vertical->setValue(c.startValue);
        enter(field);
        EXPECT_EQ(vertical->value(), c.endValue) << c.fieldTop;
        // The field's top within the host is its page top less the final bar value.
        EXPECT_EQ(field->mapTo(host, QPoint(0, 0)).y(), c.fieldTop - c.endValue) << c.fieldTop;
        leave();
    }
}

TEST_F(ScrollableHostTest, ComingBackToTheWindowLeavesThePageWhereTheUserLeftIt)
{
    ScrollableHost* host = studentHost(studentPage);
    QScrollBar* vertical = bar(host, "scrolVert");
    // low (660) needs the bar at 148 to be seen. lower (680) is also in view at 148.
    QLineEdit* low = place(studentPage->field(660));
    QLineEdit* lower = place(studentPage->field(680));
    const struct {
        const char* name;
        std::function<void()> visit;
        int endValue;
        QLineEdit* focused;
    } cases[] = {
        {"another program", [&] { VisitAnotherWindow(&window); }, 0, low},
        {"another window of the program",
         [&] {
             // A second top-level window of the same program takes the focus into its own box, and
             // then the test window is made active again.
             QWidget other;
             auto* box = new QLineEdit(&other);
             box->setFocus();
             other.show();
             QApplication::setActiveWindow(&other);
             EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
             EXPECT_TRUE(box->hasFocus());
             QApplication::setActiveWindow(&window);
             EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
         },
         0, low},
        // A field the focus was given while the window was away is brought into view.
        {"focus moved meanwhile", [&] { VisitAnotherWindow(&window, [&] { lower->setFocus(); }); }, 148, lower},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enter(low);
        // Entering low brings it into view at 148. Setting the bar back to 0 leaves the focus
        // below the view.
        ASSERT_EQ(vertical->value(), 148);
        // The user reads the top of the page, the focus left in the low field.
        vertical->setValue(0);
        c.visit();
        // Returning to the window keeps the bar where the user left it (0), unless the focus moved
        // to another field while away. In that case the field is brought into view (148).
        EXPECT_EQ(vertical->value(), c.endValue);
        EXPECT_TRUE(c.focused->hasFocus());
        leave();
    }
}

TEST_F(ScrollableHostTest, AFieldOnAPageThatFitsLeavesTheViewAlone)
{
    QLineEdit* low = appointmentPage->field(590);
    ScrollableHost* host = appointmentHost(appointmentPage);
    // A field at 590 on a page that fits gets the focus without moving the bar or the page.
    enter(low);
    EXPECT_EQ(bar(host, "scrolVert")->value(), 0);
    EXPECT_EQ(appointmentPage->y(), 0);
}

TEST_F(ScrollableHostTest, TheHorizontalBarShowsForAWidePageOnlyAndTheBarsMirrorRightToLeft)
{
    ScrollableHost* narrow = studentHost(studentPage);
    // 471 pixels fit in the 498 beside the vertical bar, so the horizontal bar is hidden and the
    // vertical bar runs the full 569.
    EXPECT_TRUE(bar(narrow, "scrolHors")->isHidden()) << "471 pixels fit in 498";
    EXPECT_EQ(bar(narrow, "scrolVert")->geometry(), QRect(498, 0, 21, 569));

    auto* widePage = new TestPage(717, 600, &window);
    ScrollableHost* wide = studentHost(widePage);
    EXPECT_FALSE(bar(wide, "scrolHors")->isHidden());
    // With the horizontal bar shown, the vertical bar shrinks by its 21 pixels, to 548.
    EXPECT_EQ(bar(wide, "scrolVert")->geometry(), QRect(498, 0, 21, 548));

    wide->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(bar(wide, "scrolVert")->geometry(), QRect(0, 0, 21, 548));
    EXPECT_EQ(bar(wide, "scrolHors")->geometry(), QRect(21, 548, 498, 21));
    // The page's reading start, its right edge, stands at the view's right edge; scrolled
    // sideways, it moves out of view to the right.
    EXPECT_EQ(widePage->geometry(), QRect(21, 0, 498, 548));
    bar(wide, "scrolHors")->setValue(50);
    // Scrolled 50 pixels, the page grows from 498 to 548 wide while its left edge stays at 21.
    EXPECT_EQ(widePage->geometry(), QRect(21, 0, 548, 548));
}

TEST_F(ScrollableHostTest, AHostKeepsRoomForItsBars)
{
    ScrollableHost* host = studentHost(studentPage);
    host->resize(10, 30);
    // However small the host is made, it keeps 42 by 42, twice the 21-pixel bar thickness, which
    // leaves room for both bars.
    EXPECT_EQ(host->size(), QSize(42, 42));
}
