#pragma once

#include <QDate>
#include <QDateTime>

// Dates are day numbers: day 0 is 30 December 1899 and the time of day is the fraction.
// Before day 0 the whole part counts back while the fraction still counts forward
// (-1.25 is 29 December 1899 at 06:00), as the stored form has always done.
namespace DayNumber {

// The days every date of the program falls between: 1 January of year 1 and 31 December 9999,
// the four-digit years that the stored date texts write and read.
inline constexpr double FirstDay = -693593;
inline constexpr double LastDay = 2958465;

double FromDate(const QDate& date);
double FromDateTime(const QDateTime& dateTime);
// An invalid date for a day number outside FirstDay..LastDay, NaN and the infinities included.
QDate ToDate(double dayNumber);
QDateTime ToDateTime(double dayNumber);
// True when the day number, time of day included, falls on a day from FirstDay to LastDay.
bool InRange(double dayNumber);
// The calendar day of a day number, at 00:00.
double DatePart(double dayNumber);

}
