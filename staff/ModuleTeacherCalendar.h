#pragma once

// The day status (normal, vacation, sick) of each person of the staff, kept in table
// TeacherCalendar.
namespace ModuleTeacherCalendar {

// Creates table TeacherCalendar and its index when the database lacks them; reports nothing.
void EnsureCalendarTable();

}
