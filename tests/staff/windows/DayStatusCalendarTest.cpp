/*
 * Checks the WeekCtrl month grid, which shows a teacher's status for each day and stores it in the
 * TeacherCalendar table, both on its own and as the third page of the FormTeacher editor. The
 * fixture gives one calendar a stored teacher. Its helpers read a day cell's text and background
 * colour, change the shown month through the txtDate box, and read back stored rows as
 * "date|presence" lines, where the date is a day number. The tests click cells, trigger the setN
 * and setY actions, move between months and type into the date box. The connection's statement
 * hook fails statements on purpose, and a second calendar on the same teacher changes days, so the
 * tests can check that the grid matches what is stored.
 */
#include "Connection.h"
#include "DayNumber.h"
#include "KeyStrokes.h"
#include "FormTeacher.h"
#include "LanguageTexts.h"
#include "ModuleActionHelper.h"
#include "ProgramIcons.h"
#include "Settings.h"
#include "StaffWindowFixture.h"
#include "WeekCtrl.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QCoreApplication>
#include <QLabel>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Expected background colours for a vacation day, a sick day and a weekend day. The tests compare
// a cell's Window colour with these exact values, so a change to the widget's colours must be made
// here as well.
const QColor Vacation(192, 255, 192);
const QColor Sick(255, 192, 192);
const QColor Weekend(238, 238, 238);

class DayStatusCalendarTest : public StaffWindowFixture {
protected:
    // The teacher is stored before the calendar gets it, because the rows are keyed on its id. The
    // fixed size and show() give the cells real geometry. Tests that click without calling
    // showMonth expect the calendar to open on May 2024.
    DayStatusCalendarTest() : teacher(store("Ann", "Lee"))
    {
        calendar.resize(490, 600);
        calendar.setTeacher(teacher);
        calendar.show();
    }

    QLabel* cell(int k) const { return cellOf(calendar, k); }
    // Finds the day label named "labDay" followed by the cell index. Cells run row by row from the
    // Monday that starts the grid, so index 2 is a Wednesday and index 5 a Saturday. The function
    // is static so it can also read the cells of a second calendar.
    static QLabel* cellOf(const WeekCtrl& copy, int k)
    {
        return control<QLabel>(&copy, QStringLiteral("labDay%1").arg(k).toLatin1());
    }
    // Reads the Window role of the palette, which is where the calendar paints a day's status.
    static QColor colour(const QLabel* day) { return day->palette().color(QPalette::Window); }
    // Sets the date box to the first of the month, so the grid is built for that month with the
    // 1st as the chosen day.
    void showMonth(int year, int month) { control<QDateEdit>(&calendar, "txtDate")->setDate(QDate(year, month, 1)); }
    void clickCell(int k) { QTest::mouseClick(cell(k), Qt::LeftButton); }
    // Ordered by date so the result can be compared directly with a Lines list. Presence is 1
    // after one click, 2 after two and 0 after three.
    Lines stored() const
    {
        return rows(QStringLiteral("select date, presence from TeacherCalendar where tid=%1 order by date")
                        .arg(teacher->id()));
    }
    // Gives the day number as the string stored in the date column, for building expected rows.
    static std::string day(int year, int month, int dayOfMonth)
    {
        return QString::number(DayNumber::FromDate(QDate(year, month, dayOfMonth))).toStdString();
    }

    std::shared_ptr<Teacher> teacher;
    WeekCtrl calendar;
};

// The grid starts on the Monday on or before the 1st and covers CellCount days. Trace for February
// 2010: the 1st is a Monday, so cell 0 is 1 Feb, and cell 41 is 1 Feb plus 41 days, which is 14
// Mar. For November 2009 the 1st is a Sunday, so the grid starts on 26 Oct and ends on 6 Dec.
TEST_F(DayStatusCalendarTest, EveryDayOfTheMonthIsShownInSixWeeks)
{
    struct Case {
        int year;
        int month;
        const char* first;
        const char* last;
    };
    // Starting on a Monday, a Sunday, and a 31-day month starting on a Saturday.
    for (const Case& c : {Case{2010, 2, "01 Feb 2010", "14 Mar 2010"}, Case{2009, 11, "26 Oct 2009", "06 Dec 2009"},
                          Case{2010, 5, "26 Apr 2010", "06 Jun 2010"}, Case{2010, 8, "26 Jul 2010", "05 Sep 2010"}}) {
        SCOPED_TRACE(c.first);
        showMonth(c.year, c.month);
        // startsWith is used because a cell may show more after its date.
        EXPECT_TRUE(cell(0)->text().startsWith(QLatin1String(c.first))) << cell(0)->text().toStdString();
        EXPECT_TRUE(cell(WeekCtrl::CellCount - 1)->text().startsWith(QLatin1String(c.last)));
    }
    // After the loop the last shown month is August 2010, and the title names it.
    EXPECT_EQ(control<QLabel>(&calendar, "labTitle")->text(), QStringLiteral("August 2010"));
    // The August grid starts on Monday 26 July, so cell 1 is 27 July and cell 6 is 1 August. Only
    // the chosen day, here the 1st set by showMonth, is bold.
    EXPECT_TRUE(cell(1)->font().bold() == false && cell(6)->font().bold());
}

TEST_F(DayStatusCalendarTest, EveryCellOfTheEditorsPageShowsItsDayWholeHalfCellsIncluded)
{
    for (const char* language : {"English", "Arabic"}) {
        // Each language loads its own teacher language file before the editor is built, so the
        // longest day and month names are laid out.
        useLanguageFile(QStringLiteral("teacher.") + (QLatin1String(language) == "English" ? "eng" : "ara"),
                        QLatin1String(language));
        FormTeacher editor;
        editor.setTeacher(teacher);
        editor.show();
        // Page 2 is the time-off page. processEvents lets its layout settle before the cell
        // geometries are read.
        control<QTabWidget>(&editor, "tabPages")->setCurrentIndex(2);
        QCoreApplication::processEvents();
        const WeekCtrl* page = control<WeekCtrl>(&editor, "TeacherCalendar");
        ASSERT_TRUE(page->isVisible());
        // A chosen day in bold among the longest month and weekday names.
        for (const QDate chosen : {QDate(2024, 9, 25), QDate(2025, 12, 31), QDate(2026, 2, 1)}) {
            control<QDateEdit>(page, "txtDate")->setDate(chosen);
            // Every one of the 42 cells must fit its text in its own font, including the bold
            // chosen day, in both height and width.
            for (int k = 0; k < WeekCtrl::CellCount; ++k) {
                SCOPED_TRACE(std::string(language) + ", " + chosen.toString().toStdString() + ", cell " + std::to_string(k));
                const QLabel* day = cellOf(*page, k);
                const QFontMetrics metrics(day->font());
                EXPECT_LE(metrics.height(), day->contentsRect().height());
                EXPECT_LE(metrics.horizontalAdvance(day->text()), day->contentsRect().width());
            }
        }
    }
}

// A weekday cycles Normal, Vacation, Sick, Normal. Each click rewrites the one row for that day
// instead of adding rows, and the third click stores 0 rather than deleting the row.
TEST_F(DayStatusCalendarTest, AClickCyclesAWeekdayAndStoresOneRowWhileWeekendsIgnoreClicks)
{
    // May 2024: the grid starts on Monday 29 April; cell 2 is Wednesday 1 May.
    clickCell(2);
    EXPECT_EQ(colour(cell(2)), Vacation);
    EXPECT_EQ(stored(), Lines{day(2024, 5, 1) + "|1"});
    clickCell(2);
    EXPECT_EQ(colour(cell(2)), Sick);
    clickCell(2);
    EXPECT_NE(colour(cell(2)), Sick);
    EXPECT_EQ(stored(), Lines{day(2024, 5, 1) + "|0"});

    // Cell 5 is Saturday 4 May: the click keeps the weekend colour and adds no row.
    clickCell(5);
    EXPECT_EQ(colour(cell(5)), Weekend);
    EXPECT_EQ(stored().size(), 1u);

    // What was stored comes back when the month is shown again.
    clickCell(3);
    // Moving away and back builds May again from the table, so the Vacation shown on cell 3 comes
    // from the stored row.
    showMonth(2024, 6);
    showMonth(2024, 5);
    EXPECT_EQ(colour(cell(3)), Vacation);
}

// Once the first click has stored Vacation, every statement that mentions TeacherCalendar fails.
// The second click must keep the cell on Vacation and show exactly one message.
TEST_F(DayStatusCalendarTest, AFailedStoreLeavesTheCellAsItWasAndIsReported)
{
    clickCell(2);
    failStatementsContaining(QStringLiteral("TeacherCalendar"));
    clickCell(2);
    EXPECT_EQ(colour(cell(2)), Vacation);
    EXPECT_EQ(boxes.prompts().size(), 1);
    // An empty hook stops the injected failures.
    ModuleActionHelper::GetConnection().setStatementHook({});
    // The second click did not move the calendar's own state on: the row still says 1, and the
    // next click goes to Sick instead of skipping past it.
    EXPECT_EQ(stored(), Lines{day(2024, 5, 1) + "|1"});
    clickCell(2);
    EXPECT_EQ(colour(cell(2)), Sick);
}

// Setting every shown day is all or nothing. A failure partway through the batch rolls back the
// rows already written, and no cell changes colour.
TEST_F(DayStatusCalendarTest, SetAllStoresEveryShownDayAtOnceOrNone)
{
    clickCell(0);
    int statements = 0;
    ModuleActionHelper::GetConnection().setStatementHook([&statements](const QString& sql) {
        // Counts only TeacherCalendar statements and throws on the 20th, which lands in the middle
        // of the setN batch.
        if (sql.contains(QLatin1String("TeacherCalendar")) && ++statements == 20)
            throw AppError(AppError::DatabaseError, QStringLiteral("Database"), QStringLiteral("injected failure"));
    });
    control<QAction>(&calendar, "setN")->trigger();
    EXPECT_EQ(boxes.prompts().size(), 1);
    // Only the row from the first click is left, which shows the rows written before the failure
    // were rolled back.
    EXPECT_EQ(stored(), Lines{day(2024, 4, 29) + "|1"});
    EXPECT_EQ(colour(cell(0)), Vacation);
    EXPECT_NE(colour(cell(1)), Sick);

    ModuleActionHelper::GetConnection().setStatementHook({});
    // setY writes all 42 shown days with presence 1. Weekend cells keep their weekend colour even
    // though a row is stored for them.
    control<QAction>(&calendar, "setY")->trigger();
    EXPECT_EQ(rows(QStringLiteral("select count(*), min(presence), max(presence) from TeacherCalendar where tid=%1")
                       .arg(teacher->id())),
              Lines{"42|1|1"});
    EXPECT_EQ(colour(cell(1)), Vacation);
    EXPECT_EQ(colour(cell(5)), Weekend);
    // Nothing left to change: nothing is written.
    statements = 0;
    // This hook counts every statement, so a zero count means a setY with nothing to change does
    // not even read.
    ModuleActionHelper::GetConnection().setStatementHook([&statements](const QString&) { ++statements; });
    control<QAction>(&calendar, "setY")->trigger();
    EXPECT_EQ(statements, 0);
}

// Two calendars on the same teacher. The other one changes the table first, then this one acts.
// The change is refused when it covers a day the other calendar stored after this month was read.
// When it is refused, the month is read again, so the next click works from the stored values.
TEST_F(DayStatusCalendarTest, AChangeOverADayAnotherCopyChangedIsRefusedAndTheCalendarShowsTheStoredMonth)
{
    // May 2024: cell 2 is Wednesday 1 May, cell 3 Thursday 2 May.
    using Action = std::function<void(WeekCtrl&)>;
    // These factories build the actions for the case table: a click on one cell, a trigger of setN
    // or setY, and an action run twice.
    const auto click = [](int k) {
        return [k](WeekCtrl& copy) { QTest::mouseClick(cellOf(copy, k), Qt::LeftButton); };
    };
    const auto setAll = [](const char* button) {
        return [button](WeekCtrl& copy) { control<QAction>(&copy, button)->trigger(); };
    };
    const auto twice = [](Action action) {
        return [action](WeekCtrl& copy) {
            action(copy);
            action(copy);
        };
    };
    struct Case {
        const char* what;
        Action otherCopy;
        Action mine;
        bool refused;
        QColor wednesday;
        QColor thursday;
        Lines stored;
    };
    // The normal day colour is taken from the widget itself rather than a constant, because normal
    // days have no fixed colour in this test.
    const QColor normal = *WeekCtrl::PresenceColour(TeacherCalendarData::Normal);
    const Case cases[] = {
        {"a click on the day the other copy clicked", twice(click(2)), click(2), true, Sick, normal,
         {day(2024, 5, 1) + "|2"}},
        {"a click after the other copy set all", setAll("setN"), click(3), true, Sick, Sick,
         {day(2024, 5, 1) + "|2", day(2024, 5, 2) + "|2"}},
        {"set all after the other copy clicked one day", click(2), setAll("setY"), true, Vacation, normal,
         {day(2024, 5, 1) + "|1"}},
        {"set all after the other copy gave a day the same value", twice(click(2)), setAll("setN"), true, Sick, normal,
         {day(2024, 5, 1) + "|2"}},
        {"a click on another day", click(3), click(2), false, Vacation, normal,
         {day(2024, 5, 1) + "|1", day(2024, 5, 2) + "|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is emptied between cases because all cases share the fixture's teacher.
        execute("delete from TeacherCalendar");
        WeekCtrl mine;
        WeekCtrl other;
        for (WeekCtrl* copy : {&mine, &other}) {
            copy->resize(490, 600);
            copy->setTeacher(teacher);
            copy->show();
        }
        c.otherCopy(other);
        // The message count is taken after the other calendar acts, so only messages caused by
        // this calendar are counted.
        const qsizetype before = boxes.prompts().size();
        c.mine(mine);
        if (c.refused) {
            ASSERT_EQ(boxes.prompts().size(), before + 1);
            // Only the words before and after the day are checked, so the day's format in between
            // does not affect the test.
            EXPECT_TRUE(boxes.prompts().last().contains("Another copy of the program stored the time off of \"Ann Lee\" on ") &&
                        boxes.prompts().last().contains(" after this month was shown, so nothing was stored. The month was read again and shows what the other copy stored. Check it and click again."))
                << boxes.prompts().last().toStdString();
        } else {
            EXPECT_EQ(boxes.prompts().size(), before);
        }
        EXPECT_EQ(rows(QStringLiteral("select date, presence from TeacherCalendar where date in (%1, %2) order by date")
                           .arg(QString::fromStdString(day(2024, 5, 1)), QString::fromStdString(day(2024, 5, 2)))),
                  c.stored);
        EXPECT_EQ(colour(cellOf(mine, 2)), c.wednesday);
        EXPECT_EQ(colour(cellOf(mine, 3)), c.thursday);
        // What is shown is what is stored, so the next change goes through.
        const QColor shown = colour(cellOf(mine, 2));
        click(2)(mine);
        EXPECT_EQ(boxes.prompts().size(), before + (c.refused ? 1 : 0));
        EXPECT_NE(colour(cellOf(mine, 2)), shown);
    }

    // The words come from the editor's language file.
    useLanguageFile(QStringLiteral("teacher.ara"), QStringLiteral("Arabic"));
    execute("delete from TeacherCalendar");
    WeekCtrl mine;
    WeekCtrl other;
    for (WeekCtrl* copy : {&mine, &other}) {
        copy->resize(490, 600);
        // Both calendars get the teacher window's language file, as the editor gives it to its
        // page, so the refusal message is in Arabic.
        copy->setLangSet(LanguageTexts::ForWindow(QStringLiteral("teacher")).File());
        copy->setTeacher(teacher);
        copy->show();
    }
    click(2)(other);
    click(2)(mine);
    EXPECT_TRUE(boxes.prompts().last().contains(
        QString::fromUtf8("خزّنت نسخة أخرى من البرنامج إجازات \"Ann Lee\" ليوم ")))
        << boxes.prompts().last().toStdString();
}

// Moving a month keeps the day of the month and clamps it to the new month's length. From 31 Jan
// 2024, next gives 29 Feb because 2024 is a leap year. Prev then gives 29 Jan, not 31 Jan, because
// the day was already clamped.
TEST_F(DayStatusCalendarTest, MonthsMoveByTheButtonsAndAMoveWithinTheMonthOnlyMovesTheBoldDay)
{
    auto* date = control<QDateEdit>(&calendar, "txtDate");
    date->setDate(QDate(2024, 1, 31));
    control<QAction>(&calendar, "next")->trigger();
    EXPECT_EQ(date->date(), QDate(2024, 2, 29));
    control<QAction>(&calendar, "prev")->trigger();
    EXPECT_EQ(date->date(), QDate(2024, 1, 29));
    // The hidden Navigate items move the month as the buttons do.
    const auto item = [this](QKeyCombination keys) {
        for (QAction* action : calendar.actions())
            if (action->shortcut() == QKeySequence(keys))
                return action;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(item(Qt::CTRL | Qt::Key_X), nullptr);
    ASSERT_NE(item(Qt::CTRL | Qt::Key_Z), nullptr);
    // Ctrl+Z moves back a month, like prev, and Ctrl+X moves forward, like next.
    item(Qt::CTRL | Qt::Key_Z)->trigger();
    EXPECT_EQ(date->date(), QDate(2023, 12, 29));
    item(Qt::CTRL | Qt::Key_X)->trigger();
    EXPECT_EQ(date->date(), QDate(2024, 1, 29));
    int statements = 0;
    // A move within the shown month must not read or write the table, so every statement is
    // counted.
    ModuleActionHelper::GetConnection().setStatementHook([&statements](const QString&) { ++statements; });
    date->setDate(QDate(2024, 1, 10));
    EXPECT_EQ(statements, 0);
    // January 2024 starts on a Monday: the 10th is cell 9.
    EXPECT_TRUE(cell(9)->font().bold());
    // Cell 28 is 29 Jan, the day that was bold before the move, so only the bold day has changed.
    EXPECT_FALSE(cell(28)->font().bold());
}

// The earlier month lies where the reading starts: its arrow points there, and the toolbar puts
// its button first on that side.
TEST_F(DayStatusCalendarTest, TheMonthArrowsPointTheWayTheLanguageReads)
{
    struct Case {
        const char* language;
        QStyle::StandardPixmap previous;
        QStyle::StandardPixmap next;
    };
    // Draws an icon at the toolbar's icon size and returns the image, so icons are compared pixel
    // by pixel.
    const auto picture = [this](const QIcon& icon) {
        return icon.pixmap(control<QToolBar>(&calendar, "TB")->iconSize()).toImage();
    };
    const auto arrow = [&](QStyle::StandardPixmap pixmap) {
        return picture(ProgramIcons::Square(calendar.style()->standardIcon(pixmap)));
    };
    // If the style drew both arrows the same, the direction checks below would pass whatever the
    // icons were.
    ASSERT_NE(arrow(QStyle::SP_ArrowLeft), arrow(QStyle::SP_ArrowRight));
    for (const Case& c : {Case{"Arabic", QStyle::SP_ArrowRight, QStyle::SP_ArrowLeft},
                          Case{"English", QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight}}) {
        SCOPED_TRACE(c.language);
        Settings::instance().setLanguageUsed(QLatin1String(c.language));
        // The language is set first, then the language file is applied again, so the icons and
        // direction follow the new language.
        calendar.setLangSet(GlosselFile());
        auto* toolbar = control<QToolBar>(&calendar, "TB");
        QAction* previous = control<QAction>(&calendar, "prev");
        QAction* next = control<QAction>(&calendar, "next");
        EXPECT_EQ(picture(previous->icon()), arrow(c.previous));
        EXPECT_EQ(picture(next->icon()), arrow(c.next));
        // processEvents lets the toolbar lay out its buttons before their positions are read.
        QCoreApplication::processEvents();
        const int previousX = toolbar->widgetForAction(previous)->x();
        const int nextX = toolbar->widgetForAction(next)->x();
        // In a right-to-left toolbar the previous button sits to the right of next; otherwise it
        // sits to the left.
        EXPECT_EQ(previousX > nextX, toolbar->isRightToLeft());
    }
}

// In the Arabic interface, under a British or an Arabic system locale, the week view's date box is
// entered at its day, whether the page opens onto it (a click on its tab) or Tab comes from the
// tabs, and takes day, month and year in that order, as every other date box does; a date that
// does not exist is refused and never turned into another.
TEST_F(DayStatusCalendarTest, TheArabicDateBoxIsEnteredAtItsDayAndTakesDayMonthAndYearInOrder)
{
    using namespace KeyStrokes;
    useLanguageFile(QStringLiteral("teacher.ara"), QStringLiteral("Arabic"));
    // The Base colour the date box takes when its date is refused.
    const QColor refusedColour(255, 192, 192);
    struct Case {
        QStringList steps;
        QDate shown;
        int beeps;
    };
    // Tab moves between the day, month and year sections. There is no 31 April, so the second case
    // beeps once and the box stays on Today.
    const Case cases[] = {{{"20", Tab, "06", Tab, "2025"}, QDate(2025, 6, 20), 0},
                          {{"31", Tab, "04", Tab, "2027"}, Today, 1}};
    for (const char* locale : {"en_GB", "ar_EG"}) {
        for (const bool byClick : {true, false}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(locale) + (byClick ? ", a click on the tab: " : ", Tab from the tabs: ")
                             + c.steps.join(' ').toStdString());
                // The locale is set before the editor is built, so the date box takes that
                // locale's format.
                useLocale(locale);
                FormTeacher editor;
                editor.setTeacher(teacher);
                editor.show();
                // The window must be active for focus and typed keys to reach the date box.
                QApplication::setActiveWindow(&editor);
                ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
                QTabBar* tabs = control<QTabWidget>(&editor, "tabPages")->tabBar();
                ASSERT_EQ(tabs->tabText(2), QString::fromUtf8("الإجازات"));
                const WeekCtrl* page = control<WeekCtrl>(&editor, "TeacherCalendar");
                auto* box = control<QDateEdit>(page, "txtDate");
                ASSERT_EQ(box->layoutDirection(), Qt::RightToLeft);
                // The editor opens with the focus in its first field.
                QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
                ASSERT_TRUE(page->isVisible());
                if (!byClick) {
                    tabs->setFocus(Qt::TabFocusReason);
                    Press({Tab});
                }
                ASSERT_EQ(QApplication::focusWidget(), box);
                // Entry starts at the day section under both locales and in right-to-left layout.
                EXPECT_EQ(box->currentSection(), QDateTimeEdit::DaySection);
                const int beepsBefore = boxes.beeps();
                Press(c.steps);
                EXPECT_EQ(box->date().toString(Qt::ISODate), c.shown.toString(Qt::ISODate));
                EXPECT_EQ(boxes.beeps() - beepsBefore, c.beeps);
                EXPECT_EQ(box->palette().color(QPalette::Base) == refusedColour, c.beeps > 0) << "marked as refused";
                // The title names the shown month in the current locale.
                EXPECT_EQ(control<QLabel>(page, "labTitle")->text(),
                          QLocale().toString(c.shown, QStringLiteral("MMMM yyyy")));
                // Tab from a refused date leaves it refused in the box; nothing is stored.
                Press({Tab});
                EXPECT_EQ(box->date().toString(Qt::ISODate), c.shown.toString(Qt::ISODate));
                // A refused date keeps the focus in the box and keeps the refused colour after
                // Tab.
                if (c.beeps > 0) {
                    EXPECT_EQ(QApplication::focusWidget(), box);
                    EXPECT_EQ(box->palette().color(QPalette::Base), refusedColour);
                }
            }
        }
    }
}

}
