/*
 * Tests DayNumber's two-way mapping between date-times and day numbers. Day 0 is 30 December 1899,
 * and the fraction of a day number is the time of day. The file also covers the date-only helpers
 * and the range of days that count as valid.
 */
#include "DayNumber.h"

#include <gtest/gtest.h>

#include <limits>

TEST(DayNumber, DatesAndTheirDayNumbers)
{
    // Each case is checked in both directions. 29 December 1899 06:00 gives -1.25 rather than
    // -0.75: before day 0, the time fraction runs away from zero.
    const struct {
        QDateTime dateTime;
        double dayNumber;
    } cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0)), 0},
        {QDateTime(QDate(1899, 12, 31), QTime(0, 0)), 1},
        {QDateTime(QDate(1900, 1, 1), QTime(6, 0)), 2.25},
        {QDateTime(QDate(2023, 3, 15), QTime(12, 0)), 45000.5},
        {QDateTime(QDate(2000, 2, 29), QTime(0, 0)), 36585},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(DayNumber::FromDateTime(c.dateTime), c.dayNumber) << qPrintable(c.dateTime.toString());
        EXPECT_EQ(DayNumber::ToDateTime(c.dayNumber), c.dateTime) << c.dayNumber;
    }
}

TEST(DayNumber, ATimeThatRoundsToMidnightBelongsToTheNextDay)
{
    // 44999.9999999 falls a hair before midnight; it rounds to 15 March 00:00 instead of a time
    // late on 14 March.
    EXPECT_EQ(DayNumber::ToDateTime(44999.9999999), QDateTime(QDate(2023, 3, 15), QTime(0, 0)));
}

TEST(DayNumber, DatePartDropsTheTimeOfDay)
{
    // DatePart cuts toward zero: 45000.999988 gives 45000 and -1.25 gives -1.
    EXPECT_EQ(DayNumber::DatePart(45000.999988), 45000.0);
    EXPECT_EQ(DayNumber::DatePart(-1.25), -1.0);
    EXPECT_EQ(DayNumber::ToDate(45000.75), QDate(2023, 3, 15));
    EXPECT_EQ(DayNumber::FromDate(QDate(2023, 3, 15)), 45000.0);
}

TEST(DayNumber, OnlyDaysOfTheYearsOneTo9999AreInRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double dayNumber;
        QDate date; // invalid when out of range
    } cases[] = {
        {DayNumber::FirstDay, QDate(1, 1, 1)},
        {DayNumber::FirstDay - 0.5, QDate(1, 1, 1)},
        {DayNumber::LastDay + 0.5, QDate(9999, 12, 31)},
        {DayNumber::FromDate(QDate(2026, 2, 28)), QDate(2026, 2, 28)},
        {DayNumber::FirstDay - 1, QDate()},
        {DayNumber::LastDay + 1, QDate()},
        {DayNumber::FromDate(QDate(-50, 1, 1)), QDate()},
        {1e308, QDate()},
        {-1e308, QDate()},
        {nan, QDate()},
        {infinity, QDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dayNumber);
        EXPECT_EQ(DayNumber::InRange(c.dayNumber), c.date.isValid());
        EXPECT_EQ(DayNumber::ToDate(c.dayNumber), c.date);
    }
}
