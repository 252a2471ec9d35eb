#include "OpeningClickGuard.h"
#include "ScreenMouse.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The guard's rules, with the mouse as the window system reports it: which second press of a
// quick pair belongs to the gesture that opened a window, and which is a click of its own.
namespace {

// A window that notes the mouse events its widgets get and can act on a press or a release.
class Recorder : public QWidget {
public:
    explicit Recorder(const QRect& geometry, Qt::WindowFlags flags = {}) : QWidget(nullptr, flags)
    {
        setMouseTracking(true);
        setGeometry(geometry);
    }

    std::function<void()> onPress;
    std::function<void()> onRelease;
    QList<QEvent::Type> received;
    // How often the window was raised.
    int raised = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            ++raised;
        return QWidget::event(event);
    }
    void mousePressEvent(QMouseEvent*) override { note(QEvent::MouseButtonPress, onPress); }
    void mouseDoubleClickEvent(QMouseEvent*) override { note(QEvent::MouseButtonDblClick, {}); }
    void mouseReleaseEvent(QMouseEvent*) override { note(QEvent::MouseButtonRelease, onRelease); }
    void mouseMoveEvent(QMouseEvent*) override { received << QEvent::MouseMove; }

private:
    void note(QEvent::Type type, const std::function<void()>& action)
    {
        received << type;
        if (action)
            action();
    }
};

// What the first click does.
enum class FirstClick {
    OpensOnPress,
    OpensOnRelease,
    // Its window, a question, is destroyed by the answer and the next question opens, before the
    // event loop waits again.
    AnswersAndNextAsks,
    // A menu item, in a popup, whose release opens the window.
    MenuItemOpens,
    BringsForward,
    OpensPopup,
    // Opens a window and a drop-down list in it.
    OpensWindowAndPopup,
    // Shows a tooltip away from the pointer.
    ShowsTooltip,
    // Opens nothing: the window was opened before the press, as by a key.
    FollowsOpening,
    // Opens nothing: the window opens once the click has been handled and the loop waited, as by
    // a timer.
    PrecedesOpening,
    // Hides its window, as a card's Close does, showing the window beneath.
    HidesItsWindow,
    // A menu item, in a popup, that opens no window: only the menu closes.
    MenuItemRuns,
    // Opens a window that is destroyed at once; another, shown without a click, takes its place.
    OpensAndIsReplaced,
};

// Which way the pointer moved between the presses.
enum class Toward { Across, Below };

// Where the second press lands.
enum class Lands { InOpened, WhereTheClickWas, InPopup };

struct Case {
    const char* name;
    FirstClick first;
    Lands lands;
    // Milliseconds after the first press; -1 for just past the double-click time.
    int after;
    // Pixels the pointer moved; -1 for just past the double-click distance.
    int moved;
    // Whether the second press reaches the window it lands in.
    bool reaches;
    Toward toward = Toward::Across;
    // The event loop turns between the first click's press and release, as when a hand holds the
    // button while the program waits.
    bool turnWhileHeld = false;
};

constexpr int Interval = 400;

const QRect Spot(100, 100, 300, 200);

// The presses, double-clicks and releases among the events: a second press within the double-click
// time reaches a widget as a double-click.
qsizetype buttonEvents(const QList<QEvent::Type>& events)
{
    return std::count_if(events.begin(), events.end(), [](QEvent::Type type) { return type != QEvent::MouseMove; });
}
const QRect Elsewhere(700, 500, 300, 200);

class OpeningClickGuardTest : public ::testing::Test {
protected:
    OpeningClickGuardTest() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(Interval); }
    ~OpeningClickGuardTest() override
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_interval);
        QCoreApplication::instance()->removeEventFilter(&guard);
    }

    void SetUp() override { QCoreApplication::instance()->installEventFilter(&guard); }

    // A new moment, far from every earlier one, so that no case's presses pair with another's.
    static quint64 newMoment()
    {
        static quint64 moment = 1000000;
        moment += 100000;
        return moment;
    }

    // The window shown in front, and active unless it is a popup, as the user sees it before
    // clicking.
    static void showInFront(QWidget* window)
    {
        window->show();
        window->raise();
        if (window->windowType() == Qt::Popup) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
            return;
        }
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    OpeningClickGuard guard;

private:
    const int m_interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
};

}

TEST_F(OpeningClickGuardTest, ASecondPressReachesItsWindowUnlessTheFirstClickOpenedAWindowThere)
{
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    const Case cases[] = {
        {"a window opened by the release", FirstClick::OpensOnRelease, Lands::InOpened, 150, 0, false},
        {"a window opened by the press", FirstClick::OpensOnPress, Lands::InOpened, 150, 0, false},
        {"just inside the double-click time and distance", FirstClick::OpensOnRelease, Lands::InOpened, Interval - 1,
         distance, false},
        {"past the double-click time", FirstClick::OpensOnRelease, Lands::InOpened, -1, 0, true},
        {"past the double-click distance", FirstClick::OpensOnRelease, Lands::InOpened, 150, -1, true},
        {"the next question, after the answered one is destroyed", FirstClick::AnswersAndNextAsks, Lands::InOpened,
         150, 0, false},
        {"a window opened by a menu item", FirstClick::MenuItemOpens, Lands::InOpened, 150, 0, false},
        {"a window the click brought forward", FirstClick::BringsForward, Lands::InOpened, 150, 0, false},
        {"where the click was, the window it opened lying elsewhere", FirstClick::OpensOnRelease,
         Lands::WhereTheClickWas, 150, 0, false},
        {"a drop-down list the click opened", FirstClick::OpensPopup, Lands::InOpened, 150, 0, true},
        {"where the click was, the tooltip it showed lying elsewhere", FirstClick::ShowsTooltip,
         Lands::WhereTheClickWas, 150, 0, true},
        {"a drop-down list opened with the window the click opened", FirstClick::OpensWindowAndPopup,
         Lands::InPopup, 150, 0, true},
        {"a window opened before the press", FirstClick::FollowsOpening, Lands::InOpened, 150, 0, true},
        {"a window opened by itself after the click", FirstClick::PrecedesOpening, Lands::InOpened, 150, 0, true},
        {"the window beneath a window the click hid", FirstClick::HidesItsWindow, Lands::WhereTheClickWas, 150, 0,
         false},
        {"the window beneath a window the click hid, past the double-click time", FirstClick::HidesItsWindow,
         Lands::WhereTheClickWas, -1, 0, true},
        {"the window beneath a window the click hid, past the double-click distance", FirstClick::HidesItsWindow,
         Lands::WhereTheClickWas, 150, -1, true},
        {"the window beneath a window the click hid, straight below past the double-click distance",
         FirstClick::HidesItsWindow, Lands::WhereTheClickWas, 150, -1, true, Toward::Below},
        {"the window beneath a window the held click hid", FirstClick::HidesItsWindow, Lands::WhereTheClickWas, 150,
         0, false, Toward::Across, true},
        {"the window beneath a menu whose item opened no window", FirstClick::MenuItemRuns, Lands::WhereTheClickWas,
         150, 0, true},
        {"straight below, just inside the double-click distance", FirstClick::OpensOnRelease, Lands::InOpened, 150,
         distance, false, Toward::Below},
        {"straight below, past the double-click distance", FirstClick::OpensOnRelease, Lands::InOpened, 150, -1,
         true, Toward::Below},
        {"a window opened by the release of a held click", FirstClick::OpensOnRelease, Lands::InOpened, 150, 0, false,
         Toward::Across, true},
        {"where the click was, the window the held click opened lying elsewhere", FirstClick::OpensOnRelease,
         Lands::WhereTheClickWas, 150, 0, false, Toward::Across, true},
        {"a window shown without a click in place of the destroyed one the click opened",
         FirstClick::OpensAndIsReplaced, Lands::InOpened, 150, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool hides = c.first == FirstClick::HidesItsWindow || c.first == FirstClick::MenuItemRuns;
        const bool elsewhere = c.lands == Lands::WhereTheClickWas && !hides;
        const bool inMenu = c.first == FirstClick::MenuItemOpens || c.first == FirstClick::MenuItemRuns;
        Recorder beneath(Spot);
        auto clicked = std::make_unique<Recorder>(Spot, inMenu ? Qt::Popup : Qt::Window);
        const Qt::WindowType openedType = c.first == FirstClick::OpensPopup     ? Qt::Popup
                                          : c.first == FirstClick::ShowsTooltip ? Qt::ToolTip
                                                                                : Qt::Window;
        const QRect openedPlace = elsewhere ? Elsewhere : Spot;
        auto opened = std::make_unique<Recorder>(openedPlace, openedType);
        Recorder popup(Spot, Qt::Popup);
        showInFront(&beneath);
        if (c.first == FirstClick::BringsForward || c.first == FirstClick::FollowsOpening)
            showInFront(opened.get());
        showInFront(clicked.get());
        const auto open = [&] {
            opened->show();
            opened->activateWindow();
        };
        switch (c.first) {
        case FirstClick::OpensOnPress:
            clicked->onPress = open;
            break;
        case FirstClick::OpensOnRelease:
        case FirstClick::OpensPopup:
        case FirstClick::ShowsTooltip:
        case FirstClick::OpensAndIsReplaced:
            clicked->onRelease = open;
            break;
        case FirstClick::OpensWindowAndPopup:
            clicked->onRelease = [&] {
                open();
                popup.show();
            };
            break;
        case FirstClick::MenuItemOpens:
            clicked->onRelease = [&] {
                clicked->hide();
                open();
            };
            break;
        case FirstClick::BringsForward:
            clicked->onRelease = [&] {
                opened->raise();
                opened->activateWindow();
            };
            break;
        case FirstClick::HidesItsWindow:
        case FirstClick::MenuItemRuns:
            clicked->onRelease = [&] { clicked->hide(); };
            break;
        default:
            break;
        }

        const quint64 time = newMoment();
        const QPoint first = Spot.center();
        ScreenMouse::Press(clicked.get(), first, time);
        if (c.turnWhileHeld)
            QCoreApplication::processEvents();
        ScreenMouse::Release(clicked.get(), first, time + 80);
        if (c.first == FirstClick::AnswersAndNextAsks) {
            // The answered question is gone; the code that asked goes on to the next one.
            clicked.reset();
            open();
        }
        if (c.first == FirstClick::PrecedesOpening) {
            QTest::qWait(1);
            open();
        }
        if (c.first == FirstClick::OpensAndIsReplaced) {
            // The new window is made right after the old one is freed, so that it may well take its
            // place in memory: only a guard that lets go of a destroyed window tells them apart.
            QTest::qWait(1);
            opened.reset();
            opened.reset(new Recorder(openedPlace, openedType));
            open();
        }
        Recorder* target = c.lands == Lands::InOpened ? opened.get()
                           : c.lands == Lands::InPopup ? &popup
                           : hides                     ? &beneath
                                                       : clicked.get();
        if (elsewhere) {
            // The window manager makes the window under the pointer the active one as it is
            // pressed; the guard must put the opened one back in front.
            target->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(target));
        }
        target->received.clear();
        opened->raised = 0;
        const int moved = c.moved < 0 ? distance + 1 : c.moved;
        const quint64 after = c.after < 0 ? Interval : static_cast<quint64>(c.after);
        const QPoint second = first + (c.toward == Toward::Below ? QPoint(0, moved) : QPoint(moved, 0));
        ScreenMouse::Press(target, second, time + after);
        ScreenMouse::Release(target, second, time + after + 80);
        EXPECT_EQ(buttonEvents(target->received), c.reaches ? 2 : 0);
        if (elsewhere && !c.reaches) {
            // Raised as well as made active: a window manager may activate a window it leaves behind.
            EXPECT_GT(opened->raised, 0) << "the opened window was not raised";
            EXPECT_TRUE(QTest::qWaitForWindowActive(opened.get())) << "the opened window is not in front";
        }
    }
}

TEST_F(OpeningClickGuardTest, ASwallowedPressKeepsItsMovesAndReleaseAndAMoveWithNoButtonEndsIt)
{
    Recorder clicked(Spot);
    Recorder opened(Spot);
    showInFront(&clicked);
    clicked.onRelease = [&] { opened.show(); };
    const quint64 time = newMoment();
    const QPoint point = Spot.center();
    ScreenMouse::Press(&clicked, point, time);
    ScreenMouse::Release(&clicked, point, time + 80);
    ASSERT_TRUE(opened.isVisible());

    ScreenMouse::Press(&opened, point, time + 150);
    ScreenMouse::Move(&opened, point + QPoint(1, 0), time + 160, Qt::LeftButton);
    ScreenMouse::Release(&opened, point + QPoint(1, 0), time + 200);
    EXPECT_TRUE(opened.received.isEmpty()) << opened.received.size() << " events reached the window";

    // Once the gesture is over, the pointer's moves reach the window again...
    ScreenMouse::Move(&opened, point + QPoint(20, 0), time + 300);
    EXPECT_EQ(opened.received, QList<QEvent::Type>{QEvent::MouseMove});

    // ...also when the release went to another program and never reached this one.
    opened.hide();
    opened.received.clear();
    const quint64 later = newMoment();
    ScreenMouse::Press(&clicked, point, later);
    ScreenMouse::Release(&clicked, point, later + 80);
    ASSERT_TRUE(opened.isVisible());
    ScreenMouse::Press(&opened, point, later + 150);
    EXPECT_EQ(buttonEvents(opened.received), 0) << "the press reached the window";
    opened.received.clear();
    ScreenMouse::Move(&opened, point + QPoint(30, 0), later + 2000);
    EXPECT_EQ(opened.received, QList<QEvent::Type>{QEvent::MouseMove});
}
