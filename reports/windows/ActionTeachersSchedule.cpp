/*
 * Runs the teachers' timetable report: it demands the secretaries' right, asks for a month in the
 * month dialog and, only when one is chosen, builds MonthTimetable in its Teachers mode for that
 * year and month.
 */
#include "ActionTeachersSchedule.h"

#include "FormSelectMonth.h"
#include "MonthTimetable.h"
#include "ReportWindowCommands.h"
#include "SecurityManager.h"

QString ActionTeachersSchedule::name() const
{
    return QLatin1String(ReportWindowCommands::TeachersSchedule);
}

void ActionTeachersSchedule::setName(const QString&)
{
}

void ActionTeachersSchedule::Execute(Variant)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    int year = 0;
    int month = 0;
    if (FormSelectMonth::Choose(year, month))
        MonthTimetable(MonthTimetable::Teachers).Build(year, month);
}
