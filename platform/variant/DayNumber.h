#pragma once

#include <QDate>
#include <QDateTime>

// Dates are day numbers: day 0 is 30 December 1899 and the time of day is the fraction.
// Before day 0 the whole part counts back while the fraction still counts forward
// (-1.25 is 29 December 1899 at 06:00), as the stored form has always done.
namespace DayNumber {

double FromDate(const QDate& date);
double FromDateTime(const QDateTime& dateTime);
QDate ToDate(double dayNumber);
QDateTime ToDateTime(double dayNumber);
// The calendar day of a day number, at 00:00.
double DatePart(double dayNumber);

}
