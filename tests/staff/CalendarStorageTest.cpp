/*
 * Checks how time off is kept in TeacherCalendar. SaveDay keeps one row per person and day, with
 * the date as a real day number. ReadDays gives a person's rows in a date range in order.
 * ChangeDays stores a list of day changes all or nothing. It refuses them when another copy stored
 * a different value after the month was shown, or deleted the person, and it writes to every row
 * when one day has two. The fixture's helpers store people, list rows as text and fail chosen
 * statements; date gives the day number of a calendar date.
 */
#include "Connection.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"
#include "ModuleTeacherCalendar.h"
#include "StaffFixture.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

class CalendarStorageTest : public StaffFixture {
protected:
    static double date(int year, int month, int day) { return DayNumber::FromDate(QDate(year, month, day)); }
};

// Three saves for person 7 at different times of 6 May leave one row with the last presence, 0.
// The stored date 45418 has no time part, and person 8 keeps a row of its own.
TEST_F(CalendarStorageTest, SavingADayKeepsOneRowPerPersonAndDayWhateverTheTimeOfDay)
{
    const double day = date(2024, 5, 6);
    ModuleTeacherCalendar::SaveDay(7, day + 0.75, 1);
    ModuleTeacherCalendar::SaveDay(7, day, 2);
    ModuleTeacherCalendar::SaveDay(7, day + 0.1, 0);
    ModuleTeacherCalendar::SaveDay(8, day, 1);
    EXPECT_EQ(rows("select tid, date, presence from TeacherCalendar order by tid"),
              (Lines{"7|45418|0", "8|45418|1"}));
}

TEST_F(CalendarStorageTest, DatesAreStoredAsDayNumbersWhateverTheRegionalFormat)
{
    // Saving the same date under three locales leaves a single row typed real, so no locale's date
    // text reaches the table.
    for (const char* name : {"en_US", "de_DE", "ar_EG"}) {
        QLocale::setDefault(QLocale(QLatin1String(name)));
        ModuleTeacherCalendar::SaveDay(7, date(2008, 11, 27), 1);
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(rows("select date, typeof(date) from TeacherCalendar"), Lines{"39779|real"});
}

TEST_F(CalendarStorageTest, ReadDaysGivesThePersonsRowsInTheRangeInOrder)
{
    // Person 7's 28 April and 10 June lie outside the range, and the upper bound of 9 June plus
    // half a day takes in 9 June. Person 8's row is not read, and rows saved out of order come
    // back in date order.
    for (const auto& [tid, day] : std::vector<std::pair<qint32, double>>{
             {7, date(2024, 5, 31)}, {7, date(2024, 4, 29)}, {7, date(2024, 4, 28)}, {8, date(2024, 5, 1)},
             {7, date(2024, 6, 9)}, {7, date(2024, 6, 10)}})
        ModuleTeacherCalendar::SaveDay(tid, day, 1);
    Teacher person;
    person.setId(7);
    QStringList found;
    for (RecordSetWrapper days = ModuleTeacherCalendar::ReadDays(person, date(2024, 4, 29), date(2024, 6, 9) + 0.5);
         days.Ready(); days.MoveNext())
        found << DayNumber::ToDate(days.Value(QStringLiteral("date")).toDouble()).toString(Qt::ISODate);
    EXPECT_EQ(found, (QStringList{"2024-04-29", "2024-05-31", "2024-06-09"}));
}

TEST_F(CalendarStorageTest, ChangingSeveralDaysIsAllOrNothing)
{
    const auto stored = store("Ann", "Lee");
    const Teacher& person = *stored;
    ModuleTeacherCalendar::SaveDay(person.id(), date(2024, 5, 6), 2);
    // Each change is the day as shown, given as date and presence, and then the new presence.
    // Monday is shown as 2 and becomes 1, and Tuesday is shown as 0 and becomes 1.
    const std::vector<TeacherCalendarDayChange> changes = {{{date(2024, 5, 6), 2}, 1}, {{date(2024, 5, 7), 0}, 1}};
    failStatementsContaining(QStringLiteral("insert into TeacherCalendar"));
    // Once the insert for Tuesday fails, Monday keeps 2 and no transaction stays open.
    EXPECT_THROW(ModuleTeacherCalendar::ChangeDays(person, changes), AppError);
    EXPECT_EQ(rows("select date, presence from TeacherCalendar"), Lines{"45418|2"});
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
    // Clearing the connection's statement hook lifts the failure, so the same changes then store
    // both days.
    ModuleActionHelper::GetConnection().setStatementHook({});
    ModuleTeacherCalendar::ChangeDays(person, changes);
    EXPECT_EQ(rows("select date, presence from TeacherCalendar order by date"), (Lines{"45418|1", "45419|1"}));
}

TEST_F(CalendarStorageTest, AChangeOverADayAnotherCopyStoredAfterItWasShownIsRefusedAndWritesNothing)
{
    const double monday = date(2024, 5, 6);
    const double tuesday = monday + 1;
    const auto person = store("Ann", "Lee");
    // What this copy showed of Monday and Tuesday, what it wants them to become, and what another
    // copy (its own connection) stores after they were shown.
    struct Case {
        const char* what;
        std::vector<TeacherCalendarDayChange> changes;
        std::vector<std::pair<double, qint32>> otherCopyStores;
        bool refused;
        Lines stored;
    };
    // A change is refused when any day in it holds a value other than the one shown. This holds
    // even for a day that set all leaves as it is. Another copy storing the shown value, or
    // changing a day outside the list, lets it through, and a refused change leaves only the other
    // copy's row.
    const Case cases[] = {
        {"nobody else wrote", {{{monday, 0}, 1}}, {}, false, {"45418|1"}},
        {"the other copy set the same day", {{{monday, 0}, 1}}, {{monday, 2}}, true, {"45418|2"}},
        {"the other copy stored what this copy showed", {{{monday, 0}, 1}}, {{monday, 0}}, false, {"45418|1"}},
        {"the other copy changed another day", {{{monday, 0}, 1}}, {{tuesday, 2}}, false, {"45418|1", "45419|2"}},
        {"set all meets a change on its last day", {{{monday, 0}, 1}, {{tuesday, 0}, 1}}, {{tuesday, 2}}, true,
         {"45419|2"}},
        {"set all meets a change on a day it leaves as it is", {{{monday, 0}, 1}, {{tuesday, 1}, 1}}, {{tuesday, 2}},
         true, {"45419|2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty table.
        execute("delete from TeacherCalendar");
        {
            // The second connection goes out of scope at the end of this block, so its inserts
            // come before ChangeDays runs.
            ado::Connection otherCopy;
            otherCopy.Open(databasePath());
            for (const auto& [day, presence] : c.otherCopyStores)
                otherCopy.Execute(QStringLiteral("insert into TeacherCalendar ([tid],[date],[presence]) values (%1, %2, %3)")
                                      .arg(person->id())
                                      .arg(day)
                                      .arg(presence));
        }
        if (c.refused) {
            const AppError error = raised([&] { ModuleTeacherCalendar::ChangeDays(*person, c.changes); });
            EXPECT_EQ(error.number(), AppError::UserMessage);
            // Only the start and end of the message are fixed; the day named between them is not
            // checked.
            EXPECT_TRUE(error.description().startsWith(
                "Another copy of the program stored the time off of \"Ann Lee\" on "))
                << error.description().toStdString();
            EXPECT_TRUE(error.description().endsWith(
                " after this month was shown, so nothing was stored. The month was read again and shows what the other "
                "copy stored. Check it and click again."))
                << error.description().toStdString();
        } else {
            ModuleTeacherCalendar::ChangeDays(*person, c.changes);
        }
        EXPECT_EQ(rows("select date, presence from TeacherCalendar order by date"), c.stored);
        EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
    }
}

TEST_F(CalendarStorageTest, TimeOffForAPersonAnotherCopyDeletedIsRefusedAsGoneAndWritesNothing)
{
    const double monday = date(2024, 5, 6);
    const auto person = store("Ann", "Lee");
    ModuleTeacherCalendar::SaveDay(person->id(), monday, 1);
    {
        ado::Connection otherCopy;
        otherCopy.Open(databasePath());
        // The other copy deletes the person and raises the rowversion.
        otherCopy.Execute(QStringLiteral("update Teachers set deleted=true, rowversion=rowversion+1 where id=%1")
                              .arg(person->id()));
    }
    // A change to a stored day and a change to an empty day are both refused with the same text,
    // and Monday's row stays as it was.
    for (const auto& changes : {std::vector<TeacherCalendarDayChange>{{{monday, 1}, 2}},
                                std::vector<TeacherCalendarDayChange>{{{monday + 1, 0}, 1}}}) {
        const AppError error = raised([&] { ModuleTeacherCalendar::ChangeDays(*person, changes); });
        EXPECT_EQ(error.number(), AppError::UserMessage);
        EXPECT_EQ(error.description(), "The person \"Ann Lee\" no longer exists; it may have been deleted.");
        EXPECT_EQ(rows("select date, presence from TeacherCalendar"), Lines{"45418|1"});
        EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
    }
}

TEST_F(CalendarStorageTest, OfTwoRowsForOneDayTheLastStoredCountsAndAChangeSetsBoth)
{
    const double monday = date(2024, 5, 6);
    const auto stored = store("Ann", "Lee");
    const Teacher& person = *stored;
    // The two rows for one day are inserted in one statement, holding 2 and then 1.
    execute(QStringLiteral("insert into TeacherCalendar (tid, date, presence) values (%2, %1, 2), (%2, %1, 1)")
                .arg(monday)
                .arg(person.id()));
    // StoredDay takes the last stored row, 1, also when given midday. For a day with no row it
    // answers 0.
    EXPECT_EQ(ModuleTeacherCalendar::StoredDay(person.id(), monday + 0.5), 1);
    EXPECT_EQ(ModuleTeacherCalendar::StoredDay(person.id(), monday + 1), 0);
    QList<int> shown;
    for (RecordSetWrapper days = ModuleTeacherCalendar::ReadDays(person, monday, monday); days.Ready(); days.MoveNext())
        shown << days.Value(QStringLiteral("presence")).toInt();
    // ReadDays gives both rows in the order stored, so a calendar that keeps the last row shows 1.
    EXPECT_EQ(shown, (QList<int>{2, 1})) << "the calendar keeps the last row it reads";
    // The change was shown as 1, which matches the last row, so it is stored, and both rows become
    // 2.
    ModuleTeacherCalendar::ChangeDays(person, {{{monday, 1}, 2}});
    EXPECT_EQ(rows("select presence from TeacherCalendar"), (Lines{"2", "2"}));
}

}
