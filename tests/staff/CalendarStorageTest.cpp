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
    for (const char* name : {"en_US", "de_DE", "ar_EG"}) {
        QLocale::setDefault(QLocale(QLatin1String(name)));
        ModuleTeacherCalendar::SaveDay(7, date(2008, 11, 27), 1);
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(rows("select date, typeof(date) from TeacherCalendar"), Lines{"39779|real"});
}

TEST_F(CalendarStorageTest, ReadDaysGivesThePersonsRowsInTheRangeInOrder)
{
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

TEST_F(CalendarStorageTest, SavingSeveralDaysIsAllOrNothing)
{
    ModuleTeacherCalendar::SaveDay(7, date(2024, 5, 6), 2);
    failStatementsContaining(QStringLiteral("insert into TeacherCalendar"));
    const std::vector<TeacherCalendarData> days = {{date(2024, 5, 6), 1}, {date(2024, 5, 7), 1}};
    EXPECT_THROW(ModuleTeacherCalendar::SaveDays(7, days), AppError);
    EXPECT_EQ(rows("select date, presence from TeacherCalendar"), Lines{"45418|2"});
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
    ModuleActionHelper::GetConnection().setStatementHook({});
    ModuleTeacherCalendar::SaveDays(7, days);
    EXPECT_EQ(rows("select date, presence from TeacherCalendar order by date"), (Lines{"45418|1", "45419|1"}));
}

}
