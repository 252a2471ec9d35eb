#include "DatePicker.h"
#include "GestureFixture.h"
#include "MessageBoxRecorder.h"
#include "RealKeys.h"
#include "ScopedDefaultLocale.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QTest>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

// The student card's Birthday typed into with the real keyboard and clicked with the real mouse,
// through the X server and a window manager: what the user did not touch never changes, and what
// the user typed outlives a minimise, a switch of the keyboard's layout and a look at the calendar.
namespace {

using namespace Gestures;

const QDate Stored(2001, 2, 3);

// Asks the window manager, as a second client of the display, to minimise the window or to bring
// it back to the front, as its title bar's button and its task list do.
class WindowManagerRequests {
public:
    WindowManagerRequests() : m_display(XOpenDisplay(nullptr)) {}
    ~WindowManagerRequests()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }

    void Minimise(const QWidget* window)
    {
        XIconifyWindow(m_display, window->winId(), DefaultScreen(m_display));
        XSync(m_display, False);
    }

    void Activate(const QWidget* window)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window->winId();
        event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        // From a task list, as a user's click there.
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XSync(m_display, False);
    }

private:
    Display* m_display;
};

void stroke(const char* key)
{
    RealKeys::Press(key);
    RealKeys::Release(key);
}

// Alt+Shift, as the user switches the keyboard's layout.
void switchLayout()
{
    RealKeys::Press("Alt_L");
    RealKeys::Press("Shift_L");
    RealKeys::Release("Shift_L");
    RealKeys::Release("Alt_L");
}

class DateBoxGestureTest : public GestureFixture {
protected:
    // The card of a student born on 3 Feb 2001, with the keyboard in its Birthday's day.
    QDateEdit* openBirthday(const QString& language = QString())
    {
        ModuleActionHelper::GetConnection().Execute(
            QStringLiteral("update Students set dob=%1").arg(QDate(1899, 12, 30).daysTo(Stored)));
        QWidget* form = start(language);
        if (!form)
            return nullptr;
        QWidget* list = openStudentList(form);
        if (!list)
            return nullptr;
        QAbstractItemView* students = listOf(list);
        students->setCurrentIndex(students->model()->index(2, 1));
        list->findChild<QAction*>(QStringLiteral("edit"))->trigger();
        card = shownWindow(QStringLiteral("FormStudent"));
        if (!card)
            return nullptr;
        waitSettled(card);
        auto* birthday = card->findChild<QDateEdit*>(QStringLiteral("txtDOB"));
        EXPECT_TRUE(waitFor("the card to have the keyboard", [&] { return QApplication::activeWindow() == card; }));
        birthday->setFocus(Qt::TabFocusReason);
        birthday->setSelectedSection(QDateTimeEdit::DaySection);
        EXPECT_EQ(birthday->date(), Stored);
        return birthday;
    }

    // Types a digit with the real keyboard and waits until the box shows it.
    static void typeDigit(const QDateEdit* birthday, const char* digit)
    {
        const QString before = birthday->text();
        stroke(digit);
        EXPECT_TRUE(waitFor(std::string("the box to take ") + digit, [&] { return birthday->text() != before; }));
    }

    static QString dayOf(const QDateEdit* birthday) { return birthday->text().section(QLatin1Char('/'), 0, 0); }

    const ScopedDefaultLocale british{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    QWidget* card = nullptr;
};

// The point on the screen of a day of the month the calendar shows.
QPoint dayInCalendar(const QCalendarWidget* calendar, int day)
{
    const auto* days = calendar->findChild<QAbstractItemView*>();
    const QAbstractItemModel* model = days->model();
    // The days of the month before come first and are all past its 20th.
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            if (index.data().toString() == QString::number(day))
                return days->viewport()->mapToGlobal(days->visualRect(index).center());
        }
    }
    ADD_FAILURE() << "no day " << day << " in the calendar";
    return {};
}


}

// One digit of the day typed, then the keyboard's layout switched to Arabic and back: the next digit
// goes on with the same day, and nothing beeps. A day the month has not, typed before the switch,
// is neither refused nor stored by it.
TEST_F(DateBoxGestureTest, SwitchingTheKeyboardsLayoutLeavesTheTypingAsItIs)
{
    const RealKeys::GivenLayouts keyboard("us+ara:2+group(alt_shift_toggle)");
    ASSERT_TRUE(keyboard.given()) << "the display's keyboard layouts could not be set";
    MessageBoxRecorder boxes;
    QDateEdit* birthday = openBirthday();
    ASSERT_NE(birthday, nullptr);
    const QColor normal = birthday->palette().color(QPalette::Base);
    typeDigit(birthday, "1");
    switchLayout();
    switchLayout();
    typeDigit(birthday, "5");
    EXPECT_EQ(dayOf(birthday), "15");
    EXPECT_EQ(birthday->date(), Stored) << "nothing is stored before the date is whole";

    for (int part = 0; part < 3; ++part)
        stroke("Tab");
    ASSERT_TRUE(waitFor("the Birthday to be left", [&] { return !birthday->hasFocus(); }));
    EXPECT_EQ(birthday->date(), QDate(2001, 2, 15));

    birthday->setFocus(Qt::TabFocusReason);
    birthday->setSelectedSection(QDateTimeEdit::DaySection);
    typeDigit(birthday, "3");
    typeDigit(birthday, "0");
    switchLayout();
    // The next key shows that the switch was handled before it.
    typeDigit(birthday, "3");
    EXPECT_EQ(boxes.beeps(), 0) << "a layout switch finished a date the user was typing";
    EXPECT_EQ(birthday->palette().color(QPalette::Base), normal);
    EXPECT_EQ(birthday->text(), "30/3/2001");
    EXPECT_EQ(birthday->date(), QDate(2001, 2, 15));
}

// One digit of the day typed, the card minimised with the window manager and brought back: the
// next digit goes on with the same day, in English and in Arabic.
TEST_F(DateBoxGestureTest, AMinimisedCardKeepsWhatIsTypedInItsBirthday)
{
    for (const QString language : {QString(), QStringLiteral("Arabic")}) {
        SCOPED_TRACE(language.isEmpty() ? "English" : "Arabic");
        QDateEdit* birthday = openBirthday(language);
        ASSERT_NE(birthday, nullptr);
        typeDigit(birthday, "1");
        const QString typed = birthday->text();
        WindowManagerRequests manager;
        manager.Minimise(card);
        ASSERT_TRUE(waitFor("the card to be minimised", [&] { return card->isMinimized(); }));
        EXPECT_EQ(birthday->date(), Stored);
        manager.Activate(card);
        ASSERT_TRUE(waitFor("the card to come back", [&] {
            return !card->isMinimized() && QApplication::activeWindow() == card && birthday->hasFocus();
        }));
        EXPECT_EQ(birthday->text(), typed);
        typeDigit(birthday, "5");
        EXPECT_EQ(dayOf(birthday), "15");
        EXPECT_EQ(birthday->date(), Stored);
        card->close();
    }
}

// Clicks on the top and bottom rows of the Birthday, where a box without a calendar has its arrows,
// never step its date; the click picks a part as a click on the date does.
TEST_F(DateBoxGestureTest, AClickOnTheEdgeOfTheBirthdayNeverChangesIt)
{
    for (const QString language : {QString(), QStringLiteral("Arabic")}) {
        SCOPED_TRACE(language.isEmpty() ? "English" : "Arabic");
        QDateEdit* birthday = openBirthday(language);
        ASSERT_NE(birthday, nullptr);
        const QString shown = birthday->text();
        PressCount presses(card);
        for (const int y : {0, 1, birthday->height() - 2, birthday->height() - 1}) {
            pointAt(birthday->mapToGlobal(QPoint(birthday->width() / 3, y)), card);
            click();
            pause();
        }
        EXPECT_EQ(presses.presses(), 4);
        EXPECT_EQ(birthday->date(), Stored);
        EXPECT_EQ(birthday->text(), shown);
        card->close();
    }
}

// One digit of the day typed, the calendar opened with its button and closed with Escape: the next
// digit goes on with the same day. A day chosen in the calendar is the box's new date.
TEST_F(DateBoxGestureTest, TheCalendarClosedWithoutAChoiceLeavesTheTypingAsItWas)
{
    QDateEdit* birthday = openBirthday();
    ASSERT_NE(birthday, nullptr);
    typeDigit(birthday, "1");
    pointAt(birthday->mapToGlobal(DatePicker::CalendarButton(*birthday).center()), card);
    click();
    QCalendarWidget* calendar = birthday->calendarWidget();
    ASSERT_TRUE(waitFor("the calendar to open", [&] { return calendar->isVisible(); }));
    // The keyboard is the calendar's once the display has handled the program's asking for it.
    ASSERT_TRUE(FramedWindowManager::CaughtUp(WaitSeconds));
    EXPECT_EQ(birthday->date(), Stored) << "opening the calendar stored what was half typed";
    EXPECT_EQ(calendar->selectedDate(), Stored);
    stroke("Escape");
    ASSERT_TRUE(waitFor("the calendar to close", [&] { return !calendar->isVisible() && birthday->hasFocus(); }));
    typeDigit(birthday, "5");
    EXPECT_EQ(dayOf(birthday), "15");
    EXPECT_EQ(birthday->date(), Stored);

    pause();
    pointAt(birthday->mapToGlobal(DatePicker::CalendarButton(*birthday).center()), card);
    click();
    ASSERT_TRUE(waitFor("the calendar to open", [&] { return calendar->isVisible(); }));
    pointAt(dayInCalendar(calendar, 10), calendar->window());
    click();
    ASSERT_TRUE(waitFor("the calendar to close", [&] { return !calendar->isVisible(); }));
    EXPECT_EQ(birthday->date(), Stored.addDays(7)) << "the day chosen is the box's date";
    EXPECT_EQ(birthday->text(), "10/02/2001");
}
