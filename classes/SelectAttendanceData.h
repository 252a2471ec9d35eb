#pragma once

#include <QString>

// One student's attendance in one class on one day, as the attendance selection reads it.
class SelectAttendanceData {
public:
    qint32 ClassID = 0;
    bool Checked = false;
    // The name of the attendance state.
    QString OptName;
    // The attendance state, 0 to 4.
    qint32 OptID = 0;
    QString Description;

    // The day is a calendar date: a time of day given is dropped.
    double Day() const { return m_day; }
    void setDay(double day);

private:
    double m_day = 0;
};
