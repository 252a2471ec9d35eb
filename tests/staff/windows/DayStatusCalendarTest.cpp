#include "Connection.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"
#include "ProgramIcons.h"
#include "Settings.h"
#include "StaffWindowFixture.h"
#include "WeekCtrl.h"

#include <QAction>
#include <QDateEdit>
#include <QCoreApplication>
#include <QLabel>
#include <QStyle>
#include <QToolBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor Vacation(192, 255, 192);
const QColor Sick(255, 192, 192);
const QColor Weekend(238, 238, 238);

class DayStatusCalendarTest : public StaffWindowFixture {
protected:
    DayStatusCalendarTest() : teacher(store("Ann", "Lee"))
    {
        calendar.resize(490, 600);
        calendar.setTeacher(teacher);
        calendar.show();
    }

    QLabel* cell(int k) const { return control<QLabel>(&calendar, QStringLiteral("labDay%1").arg(k).toLatin1()); }
    static QColor colour(const QLabel* day) { return day->palette().color(QPalette::Window); }
    void showMonth(int year, int month) { control<QDateEdit>(&calendar, "txtDate")->setDate(QDate(year, month, 1)); }
    void clickCell(int k) { QTest::mouseClick(cell(k), Qt::LeftButton); }
    Lines stored() const
    {
        return rows(QStringLiteral("select date, presence from TeacherCalendar where tid=%1 order by date")
                        .arg(teacher->id()));
    }
    static std::string day(int year, int month, int dayOfMonth)
    {
        return QString::number(DayNumber::FromDate(QDate(year, month, dayOfMonth))).toStdString();
    }

    std::shared_ptr<Teacher> teacher;
    WeekCtrl calendar;
};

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
        EXPECT_TRUE(cell(0)->text().startsWith(QLatin1String(c.first))) << cell(0)->text().toStdString();
        EXPECT_TRUE(cell(WeekCtrl::CellCount - 1)->text().startsWith(QLatin1String(c.last)));
    }
    EXPECT_EQ(control<QLabel>(&calendar, "labTitle")->text(), QStringLiteral("August 2010"));
    EXPECT_TRUE(cell(1)->font().bold() == false && cell(6)->font().bold());
}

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

    clickCell(5);
    EXPECT_EQ(colour(cell(5)), Weekend);
    EXPECT_EQ(stored().size(), 1u);

    // What was stored comes back when the month is shown again.
    clickCell(3);
    showMonth(2024, 6);
    showMonth(2024, 5);
    EXPECT_EQ(colour(cell(3)), Vacation);
}

TEST_F(DayStatusCalendarTest, AFailedStoreLeavesTheCellAsItWasAndIsReported)
{
    clickCell(2);
    failStatementsContaining(QStringLiteral("TeacherCalendar"));
    clickCell(2);
    EXPECT_EQ(colour(cell(2)), Vacation);
    EXPECT_EQ(boxes.prompts().size(), 1);
    ModuleActionHelper::GetConnection().setStatementHook({});
    EXPECT_EQ(stored(), Lines{day(2024, 5, 1) + "|1"});
    clickCell(2);
    EXPECT_EQ(colour(cell(2)), Sick);
}

TEST_F(DayStatusCalendarTest, SetAllStoresEveryShownDayAtOnceOrNone)
{
    clickCell(0);
    int statements = 0;
    ModuleActionHelper::GetConnection().setStatementHook([&statements](const QString& sql) {
        if (sql.contains(QLatin1String("TeacherCalendar")) && ++statements == 20)
            throw AppError(AppError::DatabaseError, QStringLiteral("Database"), QStringLiteral("injected failure"));
    });
    control<QAction>(&calendar, "setN")->trigger();
    EXPECT_EQ(boxes.prompts().size(), 1);
    EXPECT_EQ(stored(), Lines{day(2024, 4, 29) + "|1"});
    EXPECT_EQ(colour(cell(0)), Vacation);
    EXPECT_NE(colour(cell(1)), Sick);

    ModuleActionHelper::GetConnection().setStatementHook({});
    control<QAction>(&calendar, "setY")->trigger();
    EXPECT_EQ(rows(QStringLiteral("select count(*), min(presence), max(presence) from TeacherCalendar where tid=%1")
                       .arg(teacher->id())),
              Lines{"42|1|1"});
    EXPECT_EQ(colour(cell(1)), Vacation);
    EXPECT_EQ(colour(cell(5)), Weekend);
    // Nothing left to change: nothing is written.
    statements = 0;
    ModuleActionHelper::GetConnection().setStatementHook([&statements](const QString&) { ++statements; });
    control<QAction>(&calendar, "setY")->trigger();
    EXPECT_EQ(statements, 0);
}

TEST_F(DayStatusCalendarTest, MonthsMoveByTheButtonsAndAMoveWithinTheMonthOnlyMovesTheBoldDay)
{
    auto* date = control<QDateEdit>(&calendar, "txtDate");
    date->setDate(QDate(2024, 1, 31));
    control<QAction>(&calendar, "next")->trigger();
    EXPECT_EQ(date->date(), QDate(2024, 2, 29));
    control<QAction>(&calendar, "prev")->trigger();
    EXPECT_EQ(date->date(), QDate(2024, 1, 29));
    int statements = 0;
    ModuleActionHelper::GetConnection().setStatementHook([&statements](const QString&) { ++statements; });
    date->setDate(QDate(2024, 1, 10));
    EXPECT_EQ(statements, 0);
    // January 2024 starts on a Monday: the 10th is cell 9.
    EXPECT_TRUE(cell(9)->font().bold());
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
    const auto picture = [this](const QIcon& icon) {
        return icon.pixmap(control<QToolBar>(&calendar, "TB")->iconSize()).toImage();
    };
    const auto arrow = [&](QStyle::StandardPixmap pixmap) {
        return picture(ProgramIcons::Square(calendar.style()->standardIcon(pixmap)));
    };
    ASSERT_NE(arrow(QStyle::SP_ArrowLeft), arrow(QStyle::SP_ArrowRight));
    for (const Case& c : {Case{"Arabic", QStyle::SP_ArrowRight, QStyle::SP_ArrowLeft},
                          Case{"English", QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight}}) {
        SCOPED_TRACE(c.language);
        Settings::instance().setLanguageUsed(QLatin1String(c.language));
        calendar.setLangSet(GlosselFile());
        auto* toolbar = control<QToolBar>(&calendar, "TB");
        QAction* previous = control<QAction>(&calendar, "prev");
        QAction* next = control<QAction>(&calendar, "next");
        EXPECT_EQ(picture(previous->icon()), arrow(c.previous));
        EXPECT_EQ(picture(next->icon()), arrow(c.next));
        QCoreApplication::processEvents();
        const int previousX = toolbar->widgetForAction(previous)->x();
        const int nextX = toolbar->widgetForAction(next)->x();
        EXPECT_EQ(previousX > nextX, toolbar->isRightToLeft());
    }
}

}
