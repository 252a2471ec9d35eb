#include "AnotherWindow.h"
#include "DatePartTypingFixture.h"
#include "MessageBoxRecorder.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>
#include <qpa/qwindowsysteminterface.h>

namespace {

using KeyStrokes::ClickPart;
using KeyStrokes::Tab;

const QDate First(2001, 2, 3);
const QDate Second(2010, 6, 20);

// A box showing the first date, with a Save button, a Ctrl+S shortcut and a toolbar button that
// takes no focus, each reading the date the box holds when used.
class DatePartGivenDateTest : public DatePartTypingFixture {
protected:
    QDateEdit* placeBox()
    {
        auto* picker = placePicker<QDateEdit>();
        picker->setLocale(British);
        DatePicker::SetUp(picker);
        picker->setDate(First);
        save = place(new QPushButton(QStringLiteral("Save"), &window));
        QObject::connect(save, &QPushButton::clicked, [this, picker] { read(picker); });
        shortcut = new QAction(&window);
        shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
        window.addAction(shortcut);
        QObject::connect(shortcut, &QAction::triggered, [this, picker] { read(picker); });
        toolbar = place(new QToolBar(&window));
        next = toolbar->addAction(QStringLiteral("Next"));
        QObject::connect(next, &QAction::triggered, [this, picker] { read(picker); });
        return picker;
    }

    void takeAwayBox(QDateEdit* picker)
    {
        delete save;
        delete shortcut;
        delete toolbar;
        takeAway(picker);
    }

    void read(const QDateEdit* picker)
    {
        saved = picker->date();
        ++reads;
    }

    QPushButton* save = nullptr;
    QAction* shortcut = nullptr;
    QToolBar* toolbar = nullptr;
    QAction* next = nullptr;
    QDate saved;
    int reads = 0;
};

}

// What is typed belongs to the date it was typed over: a date the box is given from code while
// typing is held (another record shown in the window) drops that typing, whichever way the user
// goes on or the window finishes its boxes' typing, and the box then takes typing into the date it
// was given. Given the date it already held, for which the box tells nothing, the box shows it
// again over what was typed, and the typing ends all the same.
TEST_F(DatePartGivenDateTest, TypingHeldEndsWhenTheBoxIsGivenAnotherDate)
{
    MessageBoxRecorder boxes;
    enum class Then {
        Enter,
        SaveClicked,
        Shortcut,
        // Control went down before the box was given its date: of the shortcut, only the S
        // reaches the box after that.
        ShortcutWithControlHeld,
        ToolbarClicked,
        ClickDay,
        WindowLeftAndBack,
        Escape,
        WindowFinishes,
    };
    const struct {
        QDate given;
        Then then;
        QStringList more;
        QDate stored;
    } cases[] = {
        {Second, Then::Enter, {}, Second},
        {Second, Then::SaveClicked, {}, Second},
        {Second, Then::Shortcut, {}, Second},
        {Second, Then::ToolbarClicked, {}, Second},
        {Second, Then::ClickDay, {"7", Tab, Tab, Tab}, {2010, 6, 7}},
        {Second, Then::WindowLeftAndBack, {}, Second},
        {Second, Then::Escape, {}, Second},
        {Second, Then::WindowFinishes, {}, Second},
        {First, Then::Enter, {}, First},
        {First, Then::Shortcut, {}, First},
        {First, Then::ShortcutWithControlHeld, {}, First},
        {Second, Then::ShortcutWithControlHeld, {}, Second},
        {First, Then::ToolbarClicked, {}, First},
        {First, Then::WindowLeftAndBack, {}, First},
        {First, Then::WindowFinishes, {}, First},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("given %1, then %2").arg(c.given.toString(Qt::ISODate)).arg(int(c.then)).toStdString());
        QDateEdit* picker = placeBox();
        typeInto(picker, {"15"}, FocusEnds::InTheBox);
        if (c.then == Then::ShortcutWithControlHeld)
            QTest::keyPress(picker, Qt::Key_Control);
        picker->setDate(c.given);
        EXPECT_EQ(picker->text(), c.given.toString(QStringLiteral("dd/MM/yyyy")));
        switch (c.then) {
        case Then::Enter:
            QTest::keyClick(picker, Qt::Key_Return);
            read(picker);
            break;
        case Then::SaveClicked:
            QTest::mouseClick(save, Qt::LeftButton);
            break;
        case Then::Shortcut:
            QTest::keyClick(picker, Qt::Key_S, Qt::ControlModifier);
            break;
        case Then::ShortcutWithControlHeld:
            // As the window system sends it: the shortcut's override goes to the box first.
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                window.windowHandle(), QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
                window.windowHandle(), QEvent::KeyRelease, Qt::Key_S, Qt::ControlModifier, QStringLiteral("s"));
            QTest::keyRelease(picker, Qt::Key_Control);
            break;
        case Then::ToolbarClicked:
            QTest::mouseClick(toolbar->widgetForAction(next), Qt::LeftButton);
            break;
        case Then::ClickDay:
            KeyStrokes::Press({ClickPart(0)});
            read(picker);
            break;
        case Then::WindowLeftAndBack: {
            VisitAnotherWindow(&window);
            EXPECT_EQ(picker->text(), c.given.toString(QStringLiteral("dd/MM/yyyy"))) << "the box shows its date";
            QTest::mouseClick(save, Qt::LeftButton);
            break;
        }
        case Then::Escape:
            QTest::keyClick(picker, Qt::Key_Escape);
            read(picker);
            break;
        case Then::WindowFinishes:
            DatePicker::FinishTyping(&window);
            read(picker);
            break;
        }
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(saved.toString(Qt::ISODate), c.given.toString(Qt::ISODate));
        KeyStrokes::Press(c.more);
        EXPECT_EQ(picker->date().toString(Qt::ISODate), c.stored.toString(Qt::ISODate));
        reads = 0;
        takeAwayBox(picker);
    }
}

// A date refused is marked until the typing ends: a date the window gives the box ends it at
// once, before the user does anything more, and what the window reads then is that date.
TEST_F(DatePartGivenDateTest, ARefusedDateGivenAnotherDateIsNoLongerMarkedAtOnce)
{
    MessageBoxRecorder boxes;
    QDateEdit* picker = placeBox();
    const QColor normal = picker->palette().color(QPalette::Base);
    typeInto(picker, {"31", Tab, "4", Tab, "2027"}, FocusEnds::InTheBox);
    ASSERT_NE(picker->palette().color(QPalette::Base), normal);
    picker->setDate(Second);
    EXPECT_EQ(picker->palette().color(QPalette::Base), normal) << "the mark ends with the typing";
    DatePicker::FinishTyping(&window);
    EXPECT_EQ(picker->date(), Second);
    EXPECT_EQ(picker->text(), "20/06/2010");
    takeAwayBox(picker);
}

// A box given another date from code after a whole date was typed into it takes typing again at
// once, into the date it was given.
TEST_F(DatePartGivenDateTest, ABoxGivenADateAfterAWholeDateWasTypedTakesTypingAgain)
{
    QDateEdit* picker = placeBox();
    typeInto(picker, {"14/03/2027"}, FocusEnds::InTheBox);
    ASSERT_EQ(picker->date(), QDate(2027, 3, 14));
    picker->setDate(QDate(2010, 6, 20));
    KeyStrokes::Press({"2030"});
    EXPECT_EQ(picker->date(), QDate(2030, 6, 20));
}

// The undo keys take back a date half typed or refused as Escape does, storing nothing; and a
// refused date held while a shortcut is pressed beeps once for that press, the shortcut doing
// nothing.
TEST_F(DatePartGivenDateTest, UndoTakesBackTheTypingAndARefusedShortcutBeepsOnce)
{
    MessageBoxRecorder boxes;
    const QStringList halfTyped[] = {{"15"}, {"15", Tab, "3"}, {"31", Tab, "4", Tab, "2027"}};
    for (const QStringList& typed : halfTyped) {
        SCOPED_TRACE(typed.join('|').toStdString());
        QDateEdit* picker = placeBox();
        const QColor normal = picker->palette().color(QPalette::Base);
        typeInto(picker, typed, FocusEnds::InTheBox);
        QTest::keyClick(picker, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(picker->date(), First) << "nothing is stored";
        EXPECT_EQ(picker->text(), "03/02/2001");
        EXPECT_EQ(picker->palette().color(QPalette::Base), normal);
        EXPECT_EQ(QApplication::focusWidget(), picker);
        after->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_EQ(picker->date(), First) << "nothing is stored when the box is left";
        takeAwayBox(picker);
    }

    QDateEdit* picker = placeBox();
    typeInto(picker, {"31", Tab, "4", Tab, "2027"}, FocusEnds::InTheBox);
    for (int press = 1; press <= 2; ++press) {
        const int beeps = boxes.beeps();
        QTest::keyClick(picker, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(boxes.beeps(), beeps + 1) << "press " << press;
        EXPECT_EQ(reads, 0);
        EXPECT_EQ(picker->date(), First);
    }
    takeAwayBox(picker);
}
