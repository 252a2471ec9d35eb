/*
 * Checks FromToCtrl, a pair of date pickers named txtFrom and txtTo whose dates are read and set
 * as day numbers. The fixture pins the clock to 14 March 2024 at 18:00, records every message box,
 * and counts OnChanged. Dates set from code lose their time of day, show no box and emit nothing.
 * A date the user enters in either picker is checked once it is whole. If it would put From after
 * To, an information box is shown, From takes To's date, and OnChanged fires once. An owner's
 * language file can replace the captions and the message by key; missing keys keep English.
 */
#include "Clock.h"
#include "DatePicker.h"
#include "DayNumber.h"
#include "FromToCtrl.h"
#include "KeyStrokes.h"
#include "LanguageTexts.h"
#include "MessageBoxRecorder.h"
#include "WindowFixture.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const QDate Today(2024, 3, 14);

// Converts a QDate to the control's day number, so expected values compare exactly with DateFrom
// and DateTo.
double Day(const QDate& date)
{
    return DayNumber::FromDate(date);
}

class FromToCtrlTest : public WindowFixture {
protected:
    // The lookup goes through the current range, which some tests delete and replace, so it never
    // reaches a destroyed control.
    QDateEdit* picker(const char* name) const { return range->findChild<QDateEdit*>(name); }

    // Steps a picker's day by one with the arrow keys, as the user does.
    void stepDay(QDateEdit* dateEdit, Qt::Key arrow)
    {
        enter(dateEdit);
        // Selecting the day section makes the arrow key step the day, not whichever section the
        // cursor is in.
        dateEdit->setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(dateEdit, arrow);
    }

    // The clock reads three quarters into today, 18:00. A new control must drop that fraction to
    // hold whole days.
    ScopedSeam<double()> clock{Clock::seam(), [] { return Day(Today) + 0.75; }};
    MessageBoxRecorder boxes;
    FromToCtrl* range = place(new FromToCtrl(&window));
    // The spy counts OnChanged from construction, so changes made from code can be shown to emit
    // nothing.
    QSignalSpy changed{range, &FromToCtrl::OnChanged};
};

}

TEST_F(FromToCtrlTest, ANewControlHoldsYesterdayAndToday)
{
    // A new control runs from 13 March, yesterday, to 14 March, today.
    EXPECT_EQ(range->DateFrom(), Day(Today.addDays(-1)));
    EXPECT_EQ(range->DateTo(), Day(Today));
    EXPECT_TRUE(range->IsValid());
    EXPECT_EQ(picker("txtFrom")->displayFormat(), DatePicker::DisplayFormat());
    EXPECT_TRUE(picker("txtFrom")->text().contains("2024")) << picker("txtFrom")->text().toStdString();
}

TEST_F(FromToCtrlTest, DatesSetFromCodeLoseTheirTimeOfDay)
{
    // The fractions 0.6 and 0.3 of a day are 14:24 and 07:12. Both must be dropped, leaving 1 May
    // and 2 May.
    range->setDateFrom(Day(QDate(2024, 5, 1)) + 0.6);
    range->setDateTo(Day(QDate(2024, 5, 2)) + 0.3);
    EXPECT_EQ(range->DateFrom(), Day(QDate(2024, 5, 1)));
    EXPECT_EQ(range->DateTo(), Day(QDate(2024, 5, 2)));
}

TEST_F(FromToCtrlTest, DatesSetFromCodeRunNoCheck)
{
    range->setDateFrom(Day(QDate(2024, 6, 1)));
    range->setDateTo(Day(QDate(2024, 6, 30)));
    EXPECT_EQ(range->DateFrom(), Day(QDate(2024, 6, 1)));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(changed.count(), 0);
}

// In both cases the two dates start equal. Up on From makes it 15 March, past To. Down on To makes
// it 13 March, before From.
TEST_F(FromToCtrlTest, FromNeverRunsPastTo)
{
    const struct {
        const char* picker;
        Qt::Key arrow;
    } cases[] = {
        {"txtFrom", Qt::Key_Up},
        {"txtTo", Qt::Key_Down},
    };
    for (const auto& c : cases) {
        range->setDateFrom(Day(Today));
        range->setDateTo(Day(Today));
        // The recorder keeps boxes across cases, so each case counts only the boxes added since it
        // began.
        const std::size_t shownBefore = boxes.shown().size();
        changed.clear();
        stepDay(picker(c.picker), c.arrow);
        ASSERT_EQ(boxes.shown().size(), shownBefore + 1) << c.picker;
        const MessageBox::Request& box = boxes.shown().back();
        EXPECT_EQ(box.prompt, "Date 'From' can't be greater than date 'To'");
        EXPECT_EQ(box.title, "Tallowfield");
        // The refusal is an information box with a single OK button.
        EXPECT_EQ(box.icon, MessageBox::Icon::Information);
        EXPECT_EQ(box.buttons, MessageBox::Buttons::Ok);
        EXPECT_EQ(range->DateFrom(), range->DateTo()) << c.picker;
        EXPECT_TRUE(range->IsValid());
        EXPECT_EQ(changed.count(), 1) << c.picker;
    }
    // After the To case both dates are 13 March: To keeps the refused date and From is moved to
    // it.
    EXPECT_EQ(range->DateTo(), Day(Today.addDays(-1)));
}

// To steps up to 15 March, then From steps up to 14 March, which is still not after To. That gives
// two reports and no box.
TEST_F(FromToCtrlTest, AValidChangeIsReportedWithoutAMessage)
{
    stepDay(picker("txtTo"), Qt::Key_Up);
    EXPECT_EQ(range->DateTo(), Day(Today.addDays(1)));
    stepDay(picker("txtFrom"), Qt::Key_Up);
    EXPECT_EQ(range->DateFrom(), Day(Today));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(FromToCtrlTest, TheOwnersLanguageFileGivesTheCaptionsAndTheMessageAndMissingKeysKeepEnglish)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("range.ara"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file's Range section holds only the from and backwards keys. So Label1 takes its text
    // from the file, while Label2 keeps To.
    file.write(QStringLiteral("[Range]\nfrom=من\nbackwards=لا يمكن\n").toUtf8());
    file.close();
    range->ApplyLanguage(LanguageTexts(file.fileName()), "Range");
    EXPECT_EQ(range->findChild<QLabel*>("Label1")->text(), "من");
    EXPECT_EQ(range->findChild<QLabel*>("Label2")->text(), "To");

    range->setDateFrom(Day(Today));
    range->setDateTo(Day(Today));
    stepDay(picker("txtFrom"), Qt::Key_Up);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().back().prompt, "لا يمكن");
}

// A date typed into either box is checked against the other once it is whole (its last part typed,
// or the box left), as one picked from the calendar is: never at a digit typed on the way.
TEST_F(FromToCtrlTest, ATypedDateIsCheckedAgainstTheOtherOnceWhole)
{
    using KeyStrokes::Tab;
    // Each case starts from 14 to 15 December 2026. Typing only day 2 into To and tabbing out
    // keeps month 12 and year 2026, giving 2 December. That is before From, so it is refused and
    // From becomes 2 December. Typing 20/12/2026 into From passes To's 15th, so both end on the
    // 15th. The Arabic cases type Arabic-Indic digits in a right-to-left control.
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    const struct {
        QLocale locale;
        Qt::LayoutDirection direction;
        const char* picker;
        QStringList steps;
        QDate from;
        QDate to;
        bool refused;
    } cases[] = {
        {british, Qt::LeftToRight, "txtTo", {"20", Tab, "12", Tab, "2026"}, {2026, 12, 14}, {2026, 12, 20}, false},
        {british, Qt::LeftToRight, "txtTo", {"20/12/2026", Tab}, {2026, 12, 14}, {2026, 12, 20}, false},
        {british, Qt::LeftToRight, "txtTo", {"2", Tab, Tab, Tab}, {2026, 12, 2}, {2026, 12, 2}, true},
        {british, Qt::LeftToRight, "txtFrom", {"20", Tab, "12", Tab, "2026"}, {2026, 12, 15}, {2026, 12, 15}, true},
        {british, Qt::LeftToRight, "txtFrom", {"1", Tab, "1", Tab, "2027", Tab}, {2026, 12, 15}, {2026, 12, 15}, true},
        {QLocale(QLocale::Arabic), Qt::RightToLeft, "txtTo", {"٢٠", Tab, "١٢", Tab, "٢٠٢٦"}, {2026, 12, 14},
         {2026, 12, 20}, false},
        {QLocale(QLocale::Arabic), Qt::RightToLeft, "txtFrom", {"٣٠/١١/٢٠٢٦"}, {2026, 11, 30}, {2026, 12, 15}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.locale.name() + ' ' + c.picker + ' ' + c.steps.join('|')).toStdString());
        // The control is rebuilt under the case's locale so its pickers take that locale's format.
        // A local spy replaces the fixture's, which watched the deleted control.
        delete range;
        const ScopedDefaultLocale locale(c.locale);
        range = place(new FromToCtrl(&window));
        QSignalSpy changes(range, &FromToCtrl::OnChanged);
        range->setLayoutDirection(c.direction);
        range->setDateFrom(Day(QDate(2026, 12, 14)));
        range->setDateTo(Day(QDate(2026, 12, 15)));
        const std::size_t shownBefore = boxes.shown().size();
        picker(c.picker)->setFocus(Qt::TabFocusReason);
        KeyStrokes::Press(c.steps);
        EXPECT_EQ(boxes.shown().size() - shownBefore, c.refused ? 1u : 0u);
        // Exactly one report per case, whether the date is refused or not: nothing is reported
        // while the date is half typed.
        EXPECT_EQ(changes.count(), 1);
        EXPECT_EQ(range->DateFrom(), Day(c.from));
        EXPECT_EQ(range->DateTo(), Day(c.to));
        // The fixture's elsewhere widget stays empty, so no typed key escaped the control.
        EXPECT_EQ(elsewhere->text(), QString());
    }
}

// A date retyped in place is checked against the other once it is whole again, never half-way;
// Escape takes back what is typed and stores nothing; and a box that the check gave another date
// takes typing again at once.
TEST_F(FromToCtrlTest, ARetypedDateIsCheckedOnceWholeAndEscapeStoresNothing)
{
    using KeyStrokes::Escape;
    using KeyStrokes::Tab;
    // Home is sent as a real key to the focused widget, taking the cursor back to the first
    // section before retyping.
    const QString Home = QStringLiteral("<Home>");
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    // Each case starts from 1 to 2 April 2026. Retyping To as 15/3/2026 puts it before From, so
    // there is one box and From moves to 15 March. Escape after retyping restores the previous To,
    // 15 December. In the From cases, the first typing of 20 April is refused and From falls to 2
    // April. Typing 2025 then changes only the year, giving 2 April 2025.
    const struct {
        const char* picker;
        QStringList first;
        QStringList retyped;
        QDate from;
        QDate to;
        int warnings;
    } cases[] = {
        {"txtTo", {"30", Tab, "5", Tab, "2026"}, {Home, "15", Tab, "3", Tab, "2027"}, {2026, 4, 1}, {2027, 3, 15}, 0},
        {"txtTo", {"30", Tab, "5", Tab, "2026"}, {Home, "15", Tab, "3", Tab, "2026"}, {2026, 3, 15}, {2026, 3, 15}, 1},
        {"txtTo", {"15", Tab, "12", Tab, "2026"}, {Home, "31", Tab, "4", Tab, "2027", Escape}, {2026, 4, 1},
         {2026, 12, 15}, 0},
        {"txtTo", {}, {"31", Tab, "4", Tab, Escape}, {2026, 4, 1}, {2026, 4, 2}, 0},
        // From typed after To is moved to To; the box takes the next date typed into it.
        {"txtFrom", {"20", Tab, "4", Tab, "2026"}, {Home, "1", Tab, "3", Tab, "2026"}, {2026, 3, 1}, {2026, 4, 2}, 0},
        {"txtFrom", {"20", Tab, "4", Tab, "2026"}, {"2025"}, {2025, 4, 2}, {2026, 4, 2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((QString(c.picker) + ' ' + c.first.join('|') + " then " + c.retyped.join('|')).toStdString());
        delete range;
        const ScopedDefaultLocale locale(british);
        range = place(new FromToCtrl(&window));
        range->setDateFrom(Day(QDate(2026, 4, 1)));
        range->setDateTo(Day(QDate(2026, 4, 2)));
        QDateEdit* box = picker(c.picker);
        box->setFocus(Qt::TabFocusReason);
        const std::size_t shownFirst = boxes.shown().size();
        KeyStrokes::Press(c.first);
        const std::size_t shownBefore = boxes.shown().size();
        // Only a first typing into From comes after To and is refused. The first typing into To is
        // always accepted.
        EXPECT_EQ(shownBefore - shownFirst, box == picker("txtFrom") ? 1u : 0u);
        for (const QString& step : c.retyped) {
            if (step == Home)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
            else
                KeyStrokes::Press({step});
            if (step != c.retyped.back())
                EXPECT_EQ(boxes.shown().size(), shownBefore) << "no check before the date is whole";
        }
        EXPECT_EQ(boxes.shown().size() - shownBefore, std::size_t(c.warnings));
        EXPECT_EQ(range->DateFrom(), Day(c.from));
        EXPECT_EQ(range->DateTo(), Day(c.to));
        // Every case ends with the focus still in the box that was typed into.
        EXPECT_EQ(QApplication::focusWidget(), box) << "no key typed left the box";
        EXPECT_EQ(elsewhere->text(), QString());
    }
}
