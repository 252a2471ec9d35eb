/*
 * Tests a single Class record with no database: its defaults, dates cut to whole days, and its
 * running state against a clock replaced through ScopedSeam. Copy is checked to keep every member
 * except the times, which go back to their defaults.
 */
#include "Class.h"
#include "Clock.h"
#include "DayNumber.h"
#include "ScopedSeam.h"

#include <gtest/gtest.h>

namespace {

double at(int year, int month, int day, int hour = 0, int minute = 0)
{
    // Builds the day number from a calendar date and time, in the same units the record stores.
    return DayNumber::FromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute)));
}

}

TEST(Class, ANewRecordHoldsTheDefaultTimesAndNothingElse)
{
    const Class record;
    // As fractions of a day, these defaults are 18:00 and 21:00.
    EXPECT_EQ(record.TimeStart(), 0.75);
    EXPECT_EQ(record.TimeEnd(), 0.875);
    EXPECT_EQ(record.id(), 0);
    EXPECT_EQ(record.TeacherID(), 0);
    EXPECT_EQ(record.Days(), "");
    EXPECT_EQ(record.ToString(), "");
}

TEST(Class, DatesDropTheTimeOfDayWhileTimesKeepEverything)
{
    Class record;
    record.setDateStart(at(2005, 3, 5, 14, 30));
    record.setDateEnd(at(2005, 6, 30, 23, 59));
    record.setTimeStart(at(2005, 5, 1, 9, 15));
    EXPECT_EQ(record.DateStart(), at(2005, 3, 5));
    EXPECT_EQ(record.DateEnd(), at(2005, 6, 30));
    EXPECT_EQ(record.TimeStart(), at(2005, 5, 1, 9, 15));
}

TEST(Class, RunningStateOnTodaysCalendarDateAndOnAGivenDate)
{
    int clockReads = 0;
    // The clock is fixed at 16:45 on 15 May 2024, and each read is counted.
    ScopedSeam<double()> clock(Clock::seam(), [&] {
        ++clockReads;
        return at(2024, 5, 15, 16, 45);
    });
    // When the last day comes before the first, a past last day gives Finished, while a future
    // last day with a first day still ahead gives NotStarted; zero dates give Finished.
    const struct {
        double start;
        double end;
        qint32 image;
    } cases[] = {
        {at(2024, 5, 14), at(2024, 5, 15), Class::Running},
        {at(2024, 5, 15), at(2024, 5, 15), Class::Running},
        {at(2024, 5, 16), at(2024, 5, 22), Class::NotStarted},
        {at(2024, 5, 8), at(2024, 5, 14), Class::Finished},
        {at(2024, 5, 20), at(2024, 5, 14), Class::Finished},
        {at(2024, 5, 20), at(2024, 5, 18), Class::NotStarted},
        {0, 0, Class::Finished},
    };
    for (const auto& c : cases) {
        Class record;
        record.setDateStart(c.start);
        record.setDateEnd(c.end);
        EXPECT_EQ(record.Image(), c.image) << c.start << " to " << c.end;
        const int readsBefore = clockReads;
        EXPECT_EQ(record.Image(Class::Today()), c.image) << c.start << " to " << c.end;
        EXPECT_EQ(clockReads, readsBefore + 1) << "today is read once and handed down";
    }
    // The state on a date handed down, whatever the clock says.
    Class record;
    record.setDateStart(at(2024, 5, 16));
    record.setDateEnd(at(2024, 5, 22));
    // On a date passed in, the first day counts as running and the day after the last day as
    // finished.
    EXPECT_EQ(record.Image(at(2024, 5, 16)), Class::Running);
    EXPECT_EQ(record.Image(at(2024, 5, 23)), Class::Finished);
}

TEST(Class, CopyKeepsEveryMemberButTheTimes)
{
    Class record;
    record.setId(70000);
    record.setLevel("English B1");
    record.setCollegeCode("C-7");
    record.setSchoolCode("S-2");
    record.setDays("Mon-Wed-Fri");
    record.setTeacherID(12);
    record.setTeacherName("Ann Lee");
    record.setDateStart(at(2024, 1, 8));
    record.setDateEnd(at(2024, 3, 29));
    record.setTimeStart(0.375);
    record.setTimeEnd(0.4583);

    const std::shared_ptr<Class> copy = record.Copy();
    EXPECT_EQ(copy->id(), 70000);
    EXPECT_EQ(copy->ToString(), "English B1");
    EXPECT_EQ(copy->CollegeCode(), "C-7");
    EXPECT_EQ(copy->SchoolCode(), "S-2");
    EXPECT_EQ(copy->Days(), "Mon-Wed-Fri");
    EXPECT_EQ(copy->TeacherID(), 12);
    EXPECT_EQ(copy->TeacherName(), "Ann Lee");
    EXPECT_EQ(copy->DateStart(), at(2024, 1, 8));
    EXPECT_EQ(copy->DateEnd(), at(2024, 3, 29));
    // The copy's times are the defaults of a new record, not 0.375 and 0.4583.
    EXPECT_EQ(copy->TimeStart(), 0.75);
    EXPECT_EQ(copy->TimeEnd(), 0.875);
}
