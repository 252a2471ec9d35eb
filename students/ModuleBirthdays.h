#pragma once

#include "RecordSetWrapper.h"

#include <QtGlobal>

// Students' birthdays by the month and day of their date of birth. A birthday on 29 February falls
// on that day only, so a day of a year without it counts none; a range of month-days that passes
// the end of February lists it in any year. A student without a date of birth has no birthday.
namespace ModuleBirthdays {

// The live students whose birthday falls on a calendar day from the day of from to the day of to,
// both included; a range over the turn of the year takes both sides of it, a range of a whole year
// or more every student with a date of birth.
RecordSetWrapper StudentsInRange(double from, double to);
// How many live students have their birthday on the calendar day of day.
qint64 CountOn(double day);
// True when a student born on the day number dob has a birthday on the calendar day of day.
bool FallsOn(double dob, double day);

}
