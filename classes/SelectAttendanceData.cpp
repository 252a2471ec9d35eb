/*
 * setDay keeps only the calendar date of the day it is given.
 */
#include "SelectAttendanceData.h"

#include "ModuleStart.h"

void SelectAttendanceData::setDay(double day)
{
    m_day = ModuleStart::DateOnly(day);
}
