#include "AnotherWindow.h"
#include "DatePartTypingFixture.h"
#include "MessageBoxRecorder.h"

#include <QDateEdit>
#include <QCalendarWidget>
#include <QWheelEvent>
#include <functional>

// The keys and clicks around the typing of a date that are not typing: a switch of the keyboard's
// layout, a click on the box's edge, a click of another button, the wheel.
namespace {

using KeyStrokes::Tab;

// A key as the window system sends it while the user holds others: pressed, then released.
struct Key {
    int key;
    Qt::KeyboardModifiers modifiers;
};

// The presses of a gesture that only changes what the next keys type.
struct Switch {
    const char* name;
    std::vector<Key> keys;
};

const std::vector<Switch> Switches = {
    // Under X the second key of the layout toggle arrives as a key the toolkit has no name for.
    {"Alt+Shift", {{Qt::Key_Alt, Qt::AltModifier}, {0, Qt::AltModifier | Qt::ShiftModifier}}},
    {"Shift+Alt", {{Qt::Key_Shift, Qt::ShiftModifier}, {0, Qt::AltModifier | Qt::ShiftModifier}}},
    {"Ctrl+Shift", {{Qt::Key_Control, Qt::ControlModifier}, {0, Qt::ControlModifier | Qt::ShiftModifier}}},
    {"a group key", {{Qt::Key_Mode_switch, Qt::NoModifier}}},
    {"a level key", {{Qt::Key_AltGr, Qt::GroupSwitchModifier}}},
    {"a dead key", {{Qt::Key_Dead_Acute, Qt::NoModifier}}},
};

void press(const Switch& gesture)
{
    for (const Key& key : gesture.keys)
        QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key(key.key), QString(), key.modifiers);
    for (auto key = gesture.keys.rbegin(); key != gesture.keys.rend(); ++key)
        QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key(key->key), QString(), key->modifiers);
}

class DatePartGestureTest : public DatePartTypingFixture {
protected:
    QDateEdit* birthday(Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        auto* picker = placePicker<QDateEdit>();
        picker->setLocale(British);
        DatePicker::SetUp(picker);
        picker->setLayoutDirection(direction);
        picker->setDate(QDate(2001, 2, 3));
        return picker;
    }
};

}

// A switch of the keyboard's layout or level in the middle of a date changes nothing of what is
// typed: the day goes on, and a day the month has not is neither refused nor stored by it.
TEST_F(DatePartGestureTest, ASwitchOfTheKeyboardsLayoutLeavesTheTypingAsItIs)
{
    MessageBoxRecorder boxes;
    for (const Switch& gesture : Switches) {
        SCOPED_TRACE(gesture.name);
        QDateEdit* picker = birthday();
        const QColor normal = picker->palette().color(QPalette::Base);
        typeInto(picker, {"1"}, FocusEnds::InTheBox);
        press(gesture);
        press(gesture);
        KeyStrokes::Press({"5", Tab, Tab, Tab});
        EXPECT_EQ(picker->date(), QDate(2001, 2, 15));

        picker->setFocus(Qt::OtherFocusReason);
        picker->setSelectedSection(QDateTimeEdit::DaySection);
        KeyStrokes::Press({"30"});
        press(gesture);
        EXPECT_EQ(boxes.beeps(), 0);
        EXPECT_EQ(picker->palette().color(QPalette::Base), normal);
        EXPECT_EQ(picker->text(), "30/02/2001");
        EXPECT_EQ(picker->date(), QDate(2001, 2, 15));
        KeyStrokes::Press({"3", Tab, Tab});
        EXPECT_EQ(picker->date(), QDate(2001, 3, 30));
        takeAway(picker);
    }
}

// A press on any point of a date box with a calendar outside its button, the top and bottom rows
// where a box without one has its arrows among them, picks a part and never steps the date.
TEST_F(DatePartGestureTest, AClickOnTheEdgeOfADateBoxNeverStepsIt)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QDateEdit* picker = birthday(direction);
        enter(picker);
        const QString shown = picker->text();
        for (const int y : {0, 1, picker->height() - 2, picker->height() - 1}) {
            for (const int x : {picker->width() / 3, picker->width() / 2}) {
                QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
                QTest::mouseDClick(picker, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
            }
        }
        EXPECT_EQ(picker->date(), QDate(2001, 2, 3));
        EXPECT_EQ(picker->text(), shown);
        // The click picked the part under it, for what is typed next: the date's first part reads
        // on the left in either direction.
        const int left = picker->findChild<QLineEdit*>()->mapTo(picker, QPoint(2, 0)).x();
        QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, QPoint(left, 0));
        KeyStrokes::Press({"1", "4", Tab, Tab, Tab});
        EXPECT_EQ(picker->date(), QDate(2001, 2, 14));
        takeAway(picker);
    }
}

// A press of another button or a turn of the wheel on the box stores what is typed and ends the
// typing, as a command on the date does: what is typed after goes into the part the user was in.
TEST_F(DatePartGestureTest, AnotherButtonOrTheWheelOnTheBoxEndsTheTypingThere)
{
    struct Gesture {
        const char* name;
        std::function<void(QWidget*)> make;
        // The date once the year is typed after it: the wheel steps the part the user was in.
        QDate typed;
    };
    const Gesture gestures[] = {
        {"a middle click",
         [](QWidget* box) { QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, box->rect().center()); },
         QDate(2027, 2, 14)},
        {"a turn of the wheel",
         [](QWidget* box) {
             const QPointF at = box->rect().center();
             QWheelEvent wheel(at, box->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(box, &wheel);
         },
         QDate(2027, 3, 14)},
    };
    for (const Gesture& gesture : gestures) {
        SCOPED_TRACE(gesture.name);
        QDateEdit* picker = birthday();
        typeInto(picker, {"14"}, FocusEnds::InTheBox);
        gesture.make(picker);
        EXPECT_EQ(picker->date().day(), 14) << "what was typed is stored";
        KeyStrokes::Press({Tab, "2027", Tab});
        EXPECT_EQ(picker->date(), gesture.typed);
        takeAway(picker);
    }
}

// The calendar opened with its button on a date half typed shows the date the box stores, and closed
// without a choice leaves the typing as it was; a day chosen there is the box's new date.
TEST_F(DatePartGestureTest, TheCalendarClosedWithoutAChoiceLeavesTheTypingAsItWas)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QDateEdit* picker = birthday(direction);
        typeInto(picker, {"1"}, FocusEnds::InTheBox);
        const QPoint button = DatePicker::CalendarButton(*picker).center();
        QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, button);
        QWidget* calendar = picker->calendarWidget();
        ASSERT_TRUE(calendar->isVisible());
        EXPECT_EQ(picker->date(), QDate(2001, 2, 3)) << "opening the calendar stored what was half typed";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_FALSE(calendar->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), picker);
        KeyStrokes::Press({"5", Tab, Tab, Tab});
        EXPECT_EQ(picker->date(), QDate(2001, 2, 15));

        picker->setFocus(Qt::OtherFocusReason);
        KeyStrokes::Press({KeyStrokes::ClickPart(0), "2"});
        QTest::mouseClick(picker, Qt::LeftButton, Qt::NoModifier, button);
        ASSERT_TRUE(calendar->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(calendar->isVisible());
        EXPECT_EQ(picker->date(), QDate(2001, 2, 22)) << "the day chosen is the box's date";
        takeAway(picker);
    }
}

// A right-to-left box is entered at the start of the date as it reads, its day, however the focus
// comes to it: Tab, a page or a window that opens on it. Coming back to its window, it keeps the
// part the user had.
TEST_F(DatePartGestureTest, ARightToLeftBoxIsEnteredAtItsDayHoweverTheFocusComesToIt)
{
    for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::OtherFocusReason, Qt::ActiveWindowFocusReason}) {
        SCOPED_TRACE(reason);
        QWidget opened;
        auto* picker = new QDateEdit(&opened);
        picker->setLocale(British);
        DatePicker::SetUp(picker);
        // The language layout turns a window's boxes once they are made.
        opened.setLayoutDirection(Qt::RightToLeft);
        picker->setDate(QDate(2001, 2, 3));
        if (reason == Qt::ActiveWindowFocusReason) {
            // The window opens with the box as its first control.
            opened.show();
            QApplication::setActiveWindow(&opened);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&opened));
        } else {
            opened.show();
            QApplication::setActiveWindow(&opened);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&opened));
            picker->clearFocus();
            picker->setFocus(reason);
        }
        ASSERT_EQ(QApplication::focusWidget(), picker);
        EXPECT_EQ(picker->currentSection(), QDateTimeEdit::DaySection);
        KeyStrokes::Press({"20", Tab, "6", Tab, "2025"});
        EXPECT_EQ(picker->date(), QDate(2025, 6, 20));

        KeyStrokes::Press({KeyStrokes::ClickPart(1)});
        ASSERT_EQ(picker->currentSection(), QDateTimeEdit::MonthSection);
        VisitAnotherWindow(&opened);
        EXPECT_EQ(picker->currentSection(), QDateTimeEdit::MonthSection) << "the part the user had is kept";
        QApplication::setActiveWindow(&window);
    }
}
