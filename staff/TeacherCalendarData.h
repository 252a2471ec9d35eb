#pragma once

#include <QtGlobal>

// One day of a person's day-status calendar.
struct TeacherCalendarData {
    // Presence values: a normal day, a vacation day, a sick day.
    enum Presence : qint32 { Normal = 0, Vacation = 1, Sick = 2 };

    // The day, at midnight, as a day number.
    double d = 0;
    qint32 V = Normal;
};

// A day as the calendar showed it and the status the user wants it to take.
struct TeacherCalendarDayChange {
    TeacherCalendarData shown;
    qint32 wanted = TeacherCalendarData::Normal;
};
