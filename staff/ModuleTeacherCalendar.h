#pragma once

#include "RecordSetWrapper.h"
#include "TeacherCalendarData.h"

#include <vector>

class Teacher;

// The day status (normal, vacation, sick) of each person of the staff, kept in table
// TeacherCalendar: at most one row per person and day, written only through SaveDay. Days are
// reduced to their calendar day and bound as day numbers, never written as regional text.
namespace ModuleTeacherCalendar {

// Creates table TeacherCalendar and its index when the database lacks them; reports nothing.
void EnsureCalendarTable();
// Inserts one row; raises on database errors.
void InsertDay(qint32 tid, double day, qint32 presence);
// Updates the person's row of that day, or inserts it when there is none; raises on database errors.
void SaveDay(qint32 tid, double day, qint32 presence);
// Stores every day given, all or none.
void SaveDays(qint32 tid, const std::vector<TeacherCalendarData>& days);
// The person's rows from the first day to the last, both included, in order of day.
RecordSetWrapper ReadDays(const Teacher& person, double from, double to);

}
