#include "AnotherWindow.h"
#include "DatePartTypingFixture.h"
#include "MessageBoxRecorder.h"

#include <QAction>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolBar>
#include <QVBoxLayout>
#include <vector>

namespace {

using KeyStrokes::Backspace;
using KeyStrokes::ClickPart;
using KeyStrokes::ClickPartEnd;
using KeyStrokes::Escape;
using KeyStrokes::ShiftTab;
using KeyStrokes::Tab;

class DatePartTypingTest : public DatePartTypingFixture {
protected:
    // Types each case under the system locales whose short dates give every part two digits, and
    // under the one the machine has: what a box shows follows its own locale, whatever the system's.
    void typeUnderEverySystemLocale(const std::vector<DateCase>& cases)
    {
        for (const QLocale& system : {QLocale(), British, German}) {
            SCOPED_TRACE("system locale " + system.name().toStdString());
            const ScopedDefaultLocale scoped(system);
            for (const DateCase& c : cases)
                typeDate(c);
        }
    }
};

}

TEST_F(DatePartTypingTest, ADateTypedPartByPartIsThatDate)
{
    const QDate shown(2024, 6, 20);
    const std::vector<DateCase> cases = {
        // The box moves on by itself after a whole day: the Tab after it must not skip the month.
        {C, "", shown, {"14", Tab, "Mar", Tab, "2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {C, "", shown, {"14", Tab, "March", Tab, "2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {C, "", shown, {"14", Tab, "3", Tab, "2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {C, "", shown, {"14", Tab, "12", Tab, "2027", Tab}, QDate(2027, 12, 14), FocusEnds::AfterIt},
        {C, "", shown, {"1", Tab, "1", Tab, "2027"}, QDate(2027, 1, 1), FocusEnds::InTheBox},
        // The separator instead of Tab.
        {C, "", shown, {"14 Mar 2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {C, "", shown, {"14 3 2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {British, "", shown, {"4/3/2027"}, QDate(2027, 3, 4), FocusEnds::InTheBox},
        {American, "", shown, {"3/14/2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {German, "", shown, {"4.3.2027", Tab}, QDate(2027, 3, 4), FocusEnds::AfterIt},
        // Each part typed whole, and the box moving on by itself.
        {C, "", shown, {"14Mar2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {C, "", shown, {"1432027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {British, "", shown, {"14032027", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt},
        {British, "", shown, {"14", Tab, "03", Tab, "2027", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt},
        // The digits of the Arabic script and the Latin ones, the month by its Arabic name.
        {Arabic, "", shown, {"١٤", Tab, "٣", Tab, "٢٠٢٧", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt},
        {Arabic, "", shown, {"١٤/٣/٢٠٢٧"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {Arabic, "", shown, {"14", Tab, "3", Tab, "2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {Arabic, AppointmentFormat, shown, {"١٤", Tab, "مارس", Tab, "٢٠٢٧", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt},
        {Arabic, AppointmentFormat, shown, {"١٤", Tab, "١٢", Tab, "٢٠٢٧"}, QDate(2027, 12, 14), FocusEnds::InTheBox},
        {Arabic, AppointmentFormat, shown, {"14", Tab, "3", Tab, "2027"}, QDate(2027, 3, 14), FocusEnds::InTheBox},
        {British, AppointmentFormat, shown, {"14 Mar 2027", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt},
        // Shift+Tab goes back a part, and leaves the box from its first.
        {C, "", shown, {Tab, Tab, "2027", ShiftTab, ShiftTab, ShiftTab}, QDate(2027, 6, 20), FocusEnds::BeforeIt},
        {C, "", shown, {"4", ShiftTab, "2", ShiftTab}, QDate(2024, 6, 2), FocusEnds::BeforeIt},
        // A right-to-left box, as the Arabic interface turns every box, takes the date in the same
        // order, from its start, and is entered backwards at its end.
        {C, "", shown, {"14", Tab, "Mar", Tab, "2027", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt, Qt::RightToLeft},
        {C, "", shown, {"1 3 2027", Tab}, QDate(2027, 3, 1), FocusEnds::AfterIt, Qt::RightToLeft},
        {Arabic, "", shown, {"١٤", Tab, "٣", Tab, "٢٠٢٧", Tab}, QDate(2027, 3, 14), FocusEnds::AfterIt, Qt::RightToLeft},
        {Arabic, "", shown, {"١/٣/٢٠٢٧"}, QDate(2027, 3, 1), FocusEnds::InTheBox, Qt::RightToLeft},
        {Arabic, AppointmentFormat, shown, {"1", Tab, "مارس", Tab, "2027"}, QDate(2027, 3, 1), FocusEnds::InTheBox,
         Qt::RightToLeft},
        {Arabic, "", shown, {Tab, Tab, Tab, ShiftTab, "٢٠٢٧", ShiftTab, ShiftTab, "٢", ShiftTab}, QDate(2027, 6, 2),
         FocusEnds::BeforeIt, Qt::RightToLeft},
    };
    typeUnderEverySystemLocale(cases);
}

TEST_F(DatePartTypingTest, ATimeTypedPartByPartIsThatTime)
{
    const struct {
        QString format;
        QStringList steps;
        QTime typed;
        FocusEnds ends;
        Qt::LayoutDirection direction = Qt::LeftToRight;
    } cases[] = {
        {"HH:mm", {"19", Tab, "30", Tab}, QTime(19, 30), FocusEnds::AfterIt},
        {"HH:mm", {"19:30", Tab}, QTime(19, 30), FocusEnds::AfterIt},
        {"HH:mm", {"1930", Tab}, QTime(19, 30), FocusEnds::AfterIt},
        {"HH:mm", {"1", Tab, "5", Tab}, QTime(1, 5), FocusEnds::AfterIt},
        {"HH:mm:ss", {"19", Tab, "30", Tab, "15"}, QTime(19, 30, 15), FocusEnds::InTheBox},
        {"h:mm AP", {"6", Tab, "30", Tab, "PM", Tab}, QTime(18, 30), FocusEnds::AfterIt},
        {"h:mm AP", {"6:30 PM", Tab}, QTime(18, 30), FocusEnds::AfterIt},
        {"HH:mm", {Tab, "45", ShiftTab, ShiftTab}, QTime(8, 45), FocusEnds::BeforeIt},
        {"HH:mm", {"19", Tab, "30", Tab}, QTime(19, 30), FocusEnds::AfterIt, Qt::RightToLeft},
        {"h:mm AP", {"6", Tab, "30", Tab, "PM", Tab}, QTime(18, 30), FocusEnds::AfterIt, Qt::RightToLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.format + ' ' + c.steps.join('|')).toStdString());
        auto* picker = placePicker<QDateTimeEdit>();
        picker->setLocale(American);
        DatePicker::SetUpTime(picker, c.format);
        picker->setLayoutDirection(c.direction);
        picker->setTime(QTime(8, 0));
        typeInto(picker, c.steps, c.ends);
        EXPECT_EQ(picker->time().toString(Qt::ISODate), c.typed.toString(Qt::ISODate));
        takeAway(picker);
    }
}

// The box checks no digit against the date it shows before: a day its month lacks waits for the
// month and year typed after it, a typo mended with Backspace or a part clicked is typed again, and
// digits of the Arabic script count as the Latin ones.
TEST_F(DatePartTypingTest, ADateTypedIsTheDateTypedWhateverTheBoxShowedBefore)
{
    const std::vector<DateCase> cases = {
        // A day the month shown lacks.
        {British, "", {2027, 2, 1}, {"31", Tab, "3", Tab, "2027", Tab}, {2027, 3, 31}, FocusEnds::AfterIt},
        {British, "", {2027, 4, 1}, {"31", Tab, "5", Tab, "2027"}, {2027, 5, 31}, FocusEnds::InTheBox},
        {British, "", {2027, 2, 1}, {"29", Tab, "2", Tab, "2028", Tab}, {2028, 2, 29}, FocusEnds::AfterIt},
        {British, "", {2027, 2, 1}, {"30/3/2027"}, {2027, 3, 30}, FocusEnds::InTheBox},
        {C, "", {2027, 2, 1}, {"31", Tab, "Mar", Tab, "2027", Tab}, {2027, 3, 31}, FocusEnds::AfterIt},
        {British, AppointmentFormat, {2027, 2, 1}, {"31", Tab, "3", Tab, "2027", Tab}, {2027, 3, 31}, FocusEnds::AfterIt},
        {American, "", {2027, 2, 1}, {"3", Tab, "31", Tab, "2027", Tab}, {2027, 3, 31}, FocusEnds::AfterIt},
        {British, "", {2027, 2, 1}, {"31", Tab, "3", Tab, "2027", Tab}, {2027, 3, 31}, FocusEnds::AfterIt, Qt::RightToLeft},
        // A typo mended with Backspace, also right after the box moved on by itself.
        {British, "", {2027, 2, 1}, {"15", Backspace, "4", Tab, "3", Tab, "2027"}, {2027, 3, 14}, FocusEnds::InTheBox},
        {British, "", {2027, 2, 1}, {"14", Tab, "4", Backspace, "3", Tab, "2027"}, {2027, 3, 14}, FocusEnds::InTheBox},
        {British, "", {2027, 2, 1}, {"14", Tab, "3", Tab, "2028", Backspace, "7", Tab}, {2027, 3, 14}, FocusEnds::AfterIt},
        {British, "", {2027, 2, 1}, {"1", Backspace, Backspace, "2", Tab, "3", Tab, "2027"}, {2027, 3, 2}, FocusEnds::InTheBox},
        {Arabic, "", {2027, 2, 1}, {"١٥", Backspace, "٤", Tab, "٣", Tab, "٢٠٢٧"}, {2027, 3, 14}, FocusEnds::InTheBox,
         Qt::RightToLeft},
        // A click on a part picks that part, for what is typed next to replace it.
        {British, "", {2027, 3, 14}, {ClickPart(0), "20", Tab, Tab, "2028", Tab}, {2028, 3, 20}, FocusEnds::AfterIt},
        {British, "", {2027, 3, 14}, {ClickPart(1), "4", Tab, "2028"}, {2028, 4, 14}, FocusEnds::InTheBox},
        {British, "", {2027, 2, 1}, {"31", ClickPart(0), "30", Tab, "4", Tab, "2027"}, {2027, 4, 30}, FocusEnds::InTheBox},
        {British, "", {2027, 3, 14}, {ClickPart(2), "2028", ShiftTab, ShiftTab, "1", ShiftTab}, {2028, 3, 1},
         FocusEnds::BeforeIt},
        {Arabic, "", {2027, 3, 14}, {ClickPart(0), "٢٠", Tab, Tab, "٢٠٢٨", Tab}, {2028, 3, 20}, FocusEnds::AfterIt,
         Qt::RightToLeft},
        // A click on the right half of a part's last digit picks that part, not the next.
        {British, "", {2027, 3, 14}, {ClickPartEnd(0), "20", Tab, Tab, "2028", Tab}, {2028, 3, 20}, FocusEnds::AfterIt},
        {British, "", {2027, 3, 14}, {ClickPartEnd(1), "4", Tab, "2028"}, {2028, 4, 14}, FocusEnds::InTheBox},
        {British, AppointmentFormat, {2027, 3, 14}, {ClickPartEnd(0), "20", Tab, Tab, "2028", Tab}, {2028, 3, 20},
         FocusEnds::AfterIt},
        {Arabic, "", {2027, 3, 14}, {ClickPartEnd(0), "٢٠", Tab, Tab, "٢٠٢٨", Tab}, {2028, 3, 20}, FocusEnds::AfterIt,
         Qt::RightToLeft},
        {Arabic, "", {2027, 3, 14}, {ClickPartEnd(1), "٤", Tab, "٢٠٢٨"}, {2028, 4, 14}, FocusEnds::InTheBox,
         Qt::RightToLeft},
        // Digits of the Arabic script in a box of Latin digits, and the other way round.
        {British, "", {2027, 2, 1}, {"٣١/٣/٢٠٢٧", Tab}, {2027, 3, 31}, FocusEnds::AfterIt},
        {Arabic, "", {2027, 2, 1}, {"٣١/٣/٢٠٢٧"}, {2027, 3, 31}, FocusEnds::InTheBox, Qt::RightToLeft},
        {Arabic, "", {2027, 2, 1}, {"31/3/2027"}, {2027, 3, 31}, FocusEnds::InTheBox, Qt::RightToLeft},
        {Arabic, AppointmentFormat, {2027, 2, 1}, {"٣١", Tab, "٣", Tab, "٢٠٢٧", Tab}, {2027, 3, 31}, FocusEnds::AfterIt},
        // Digits straight through into a box showing the month by its name.
        {British, AppointmentFormat, {2024, 12, 20}, {"14012027"}, {2027, 1, 14}, FocusEnds::InTheBox},
        {Arabic, AppointmentFormat, {2024, 12, 20}, {"١٤٠١٢٠٢٧", Tab}, {2027, 1, 14}, FocusEnds::AfterIt,
         Qt::RightToLeft},
    };
    typeUnderEverySystemLocale(cases);
}

// A date that does not exist once whole is never turned into another: the box keeps the date it
// held, is marked and beeps, and keeps the focus (also from a click elsewhere, which does nothing
// else) until the date is mended, or Escape puts back what it held.
TEST_F(DatePartTypingTest, ADateThatDoesNotExistIsRefusedAndKeepsTheBoxUntilMended)
{
    MessageBoxRecorder boxes;
    const struct {
        QStringList steps;
        QString shownRefused;
        QStringList mend;
        QDate after;
        FocusEnds ends;
    } cases[] = {
        {{"31", Tab, "4", Tab, "2027"}, "31/4/2027", {ShiftTab, ShiftTab, "30", Tab}, {2027, 4, 30}, FocusEnds::InTheBox},
        {{"31", Tab, "4", Tab, "2027", Tab}, "31/4/2027",
         {Backspace, Backspace, Backspace, Backspace, Backspace, "5", Tab, "2027", Tab}, {2027, 5, 31}, FocusEnds::AfterIt},
        {{"29", Tab, "2", Tab, "2027", Tab}, "29/2/2027", {ClickPart(2), "2028", Tab}, {2028, 2, 29}, FocusEnds::AfterIt},
        {{"31", Tab, "6", Tab, Tab}, "31/6/2027", {ShiftTab, ShiftTab, "30", Tab, Tab, Tab}, {2027, 6, 30},
         FocusEnds::AfterIt},
        {{"0", Tab, Tab, Tab}, "0/02/2027", {Escape}, {2027, 2, 1}, FocusEnds::InTheBox},
        {{"31", Tab, "2", Tab, "2027"}, "31/2/2027", {Escape, Tab}, {2027, 2, 1}, FocusEnds::AfterIt},
        // A year is typed whole: "27" is no year of this century nor of the first.
        {{"14", Tab, "3", Tab, "27", Tab}, "14/3/27", {"2027", Tab}, {2027, 3, 14}, FocusEnds::AfterIt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.steps.join('|') + " then " + c.mend.join('|')).toStdString());
        auto* picker = placePicker<QDateEdit>();
        picker->setLocale(British);
        DatePicker::SetUp(picker);
        picker->setDate(QDate(2027, 2, 1));
        const QColor normal = picker->palette().color(QPalette::Base);
        const int beeps = boxes.beeps();
        typeInto(picker, c.steps, FocusEnds::InTheBox);
        EXPECT_EQ(picker->date(), QDate(2027, 2, 1));
        EXPECT_EQ(picker->text(), c.shownRefused) << "the box shows the date as typed";
        EXPECT_NE(picker->palette().color(QPalette::Base), normal) << "the refused date is marked";
        EXPECT_GT(boxes.beeps(), beeps);

        // A click on a button of the window, one that takes the focus or one that takes none (a
        // toolbar's), does nothing but leave the box where it was.
        auto* save = place(new QPushButton(QStringLiteral("Save"), &window));
        auto* level = place(new QPushButton(QStringLiteral("..."), &window));
        level->setFocusPolicy(Qt::NoFocus);
        auto* toolbar = place(new QToolBar(&window));
        QAction* next = toolbar->addAction(QStringLiteral("Next"));
        int pressed = 0;
        QObject::connect(save, &QPushButton::clicked, [&] { ++pressed; });
        QObject::connect(level, &QPushButton::clicked, [&] { ++pressed; });
        QObject::connect(next, &QAction::triggered, [&] { ++pressed; });
        for (QWidget* button : {toolbar->widgetForAction(next), static_cast<QWidget*>(level), static_cast<QWidget*>(save)}) {
            QTest::mouseClick(button, Qt::LeftButton);
            // What the event loop does between two clicks.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(pressed, 0) << qPrintable(button->metaObject()->className());
            EXPECT_EQ(QApplication::focusWidget(), picker);
            EXPECT_EQ(picker->date(), QDate(2027, 2, 1));
        }
        delete save;
        delete level;
        delete toolbar;

        KeyStrokes::Press(c.mend);
        const QWidget* expected = c.ends == FocusEnds::InTheBox ? static_cast<QWidget*>(picker) : after;
        EXPECT_EQ(QApplication::focusWidget(), expected);
        EXPECT_EQ(picker->date().toString(Qt::ISODate), c.after.toString(Qt::ISODate));
        EXPECT_EQ(picker->palette().color(QPalette::Base), normal);
        EXPECT_EQ(after->text(), QString());
        takeAway(picker);
    }
}

// A date retyped in place is held until it is whole again, as the first typing is: no part
// completed on the way is stored, and Escape puts back the date stored before.
TEST_F(DatePartTypingTest, ADateRetypedInPlaceIsHeldUntilWholeAgain)
{
    MessageBoxRecorder boxes;
    const QString Home = QStringLiteral("<Home>");
    const struct {
        QStringList retyped;
        QDate meanwhile;
        QStringList rest;
        QDate stored;
        FocusEnds ends;
    } cases[] = {
        {{Home, "15", Tab, "3"}, {2026, 5, 30}, {"2027"}, {2027, 3, 15}, FocusEnds::InTheBox},
        {{Home, "15", Tab, "3", Tab}, {2026, 5, 30}, {"2027", Tab}, {2027, 3, 15}, FocusEnds::AfterIt},
        {{ClickPart(0), "31", Tab, "4", Tab}, {2026, 5, 30}, {"2027", Escape}, {2026, 5, 30}, FocusEnds::InTheBox},
        {{ClickPart(0), "31", Tab, "4", Tab, "2027"}, {2026, 5, 30}, {Escape}, {2026, 5, 30}, FocusEnds::InTheBox},
        {{ClickPart(1), "4"}, {2026, 5, 30}, {Tab, Tab}, {2026, 4, 30}, FocusEnds::AfterIt},
        // Leaving the box takes what is typed whole.
        {{Home, "15"}, {2026, 5, 30}, {Tab, Tab, Tab}, {2026, 5, 15}, FocusEnds::AfterIt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.retyped.join('|') + " then " + c.rest.join('|')).toStdString());
        auto* picker = placePicker<QDateEdit>();
        picker->setLocale(British);
        DatePicker::SetUp(picker);
        picker->setDate(QDate(2024, 6, 20));
        QSignalSpy changes(picker, &QDateEdit::dateChanged);
        typeInto(picker, {"30", Tab, "5", Tab, "2026"}, FocusEnds::InTheBox);
        ASSERT_EQ(picker->date(), QDate(2026, 5, 30));
        for (const QString& step : c.retyped) {
            if (step == Home)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
            else
                KeyStrokes::Press({step});
        }
        EXPECT_EQ(picker->date().toString(Qt::ISODate), c.meanwhile.toString(Qt::ISODate));
        EXPECT_EQ(changes.count(), 1) << "no date was stored on the way";
        KeyStrokes::Press(c.rest);
        EXPECT_EQ(picker->date().toString(Qt::ISODate), c.stored.toString(Qt::ISODate));
        const QWidget* expected = c.ends == FocusEnds::InTheBox ? static_cast<QWidget*>(picker) : after;
        EXPECT_EQ(QApplication::focusWidget(), expected);
        if (c.stored == QDate(2026, 5, 30))
            EXPECT_EQ(picker->text(), "30/05/2026") << "Escape shows the stored date";
        takeAway(picker);
    }
}

// Escape takes back a date half typed or refused, and nothing else: the window stays open with
// everything else that was typed, and the next Escape acts for the window as ever.
TEST_F(DatePartTypingTest, EscapeTakesBackTheTypedDateAndOnlyTheNextOneActsForTheWindow)
{
    MessageBoxRecorder boxes;
    const struct {
        QStringList typed;
        bool shortcut;
    } cases[] = {
        {{"15"}, false},
        {{"31", Tab, "4", Tab, "2027"}, false},
        {{"15", Tab, "3"}, true},
        {{"31", Tab, "4", Tab, "2027"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.typed.join('|') + (c.shortcut ? " with an Escape shortcut" : " in a dialog")).toStdString());
        QDialog dialog;
        auto* name = new QLineEdit(&dialog);
        auto* picker = new QDateEdit(&dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(name);
        layout->addWidget(picker);
        picker->setLocale(British);
        DatePicker::SetUp(picker);
        picker->setDate(QDate(2027, 2, 1));
        int closes = 0;
        if (c.shortcut) {
            auto* close = new QAction(&dialog);
            close->setShortcut(QKeySequence(Qt::Key_Escape));
            dialog.addAction(close);
            QObject::connect(close, &QAction::triggered, [&] { ++closes; });
        }
        QObject::connect(&dialog, &QDialog::rejected, [&] { ++closes; });
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        name->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(name, "Ann");
        QTest::keyClick(name, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), picker);
        KeyStrokes::Press(c.typed);
        KeyStrokes::Press({Escape});
        EXPECT_EQ(closes, 0);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), picker);
        EXPECT_EQ(picker->text(), "01/02/2027");
        EXPECT_EQ(picker->date(), QDate(2027, 2, 1));
        EXPECT_EQ(name->text(), "Ann");
        KeyStrokes::Press({Escape});
        EXPECT_EQ(closes, 1) << "the next Escape acts for the window";
        EXPECT_EQ(picker->date(), QDate(2027, 2, 1)) << "Escape never stores anything";
        QApplication::setActiveWindow(&window);
    }
}

// A visit to another window, or to a popup, leaves what is typed to go on when the user comes back:
// the box shows it again and stores it when it is left.
TEST_F(DatePartTypingTest, TypingGoesOnAfterAVisitToAnotherWindow)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        auto* picker = placePicker<QDateEdit>();
        picker->setLocale(British);
        DatePicker::SetUp(picker);
        picker->setLayoutDirection(direction);
        picker->setDate(QDate(2001, 2, 3));
        typeInto(picker, {"1"}, FocusEnds::InTheBox);
        VisitAnotherWindow(&window, [&] {
            EXPECT_EQ(picker->text(), "1/02/2001") << "the box keeps showing what is typed";
        });
        EXPECT_EQ(QApplication::focusWidget(), picker);
        EXPECT_EQ(picker->text(), "1/02/2001");
        KeyStrokes::Press({"5", Tab, "4", Tab, Tab});
        EXPECT_EQ(picker->date(), QDate(2001, 4, 15));
        EXPECT_EQ(QApplication::focusWidget(), after);
        takeAway(picker);
    }
}
