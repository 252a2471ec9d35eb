#pragma once

#include "RecordSetWrapper.h"
#include "TeacherCalendarData.h"

#include <QString>
#include <vector>

class Teacher;

// The day status (normal, vacation, sick) of each person of the staff, kept in table
// TeacherCalendar: at most one row per person and day, written only through SaveDay. Days are
// reduced to their calendar day and bound as day numbers, never written as regional text.
namespace ModuleTeacherCalendar {

// What the refusal of ChangeDays over another copy's day says by default: what the calendar, which
// reads the month again, now shows and what the user does next.
extern const QString ChangedElsewhereWords;
// Creates table TeacherCalendar and its index when the database lacks them; reports nothing.
void EnsureCalendarTable();
// Inserts one row; raises on database errors, and 666 before writing a day that is no day from
// 1 January 100 to 31 December 9999.
void InsertDay(qint32 tid, double day, qint32 presence);
// Updates the person's row of that day, or inserts it when there is none; raises as InsertDay.
void SaveDay(qint32 tid, double day, qint32 presence);
// The calendar's one road for changing days: in one transaction, each day is checked against the
// status the calendar showed for it and, when it is to change, written through SaveDay. When
// another copy of the program stored another status for any of the days after they were shown,
// nothing is written and 666 says `refusal` with "{1}" standing for the person and "{2}" for the
// first such day; the caller then shows the stored days again. A day that is no date is refused
// (666) before anything is read or written.
void ChangeDays(const Teacher& person, const std::vector<TeacherCalendarDayChange>& changes,
                const QString& refusal = ChangedElsewhereWords);
// The status of the person's day as the calendar shows it: that of its last row, 0 when it has none.
qint32 StoredDay(qint32 tid, double day);
// The person's rows from the first day to the last, both included, in order of day; rows of one
// day in the order they were stored, so that the last one read is the one that counts.
RecordSetWrapper ReadDays(const Teacher& person, double from, double to);

}
