/*
 * Runs the class schedule: after checking the user's rights, it asks for a month and builds the
 * schedule of all live classes for it.
 */
#include "ActionClassMonthCalendar.h"

#include "FormSelectMonth.h"
#include "MonthTimetable.h"
#include "ReportWindowCommands.h"
#include "SecurityManager.h"

QString ActionClassMonthCalendar::name() const
{
    return QLatin1String(ReportWindowCommands::ClassMonthCalendar);
}

void ActionClassMonthCalendar::setName(const QString&)
{
}

void ActionClassMonthCalendar::Execute(Variant)
{
    // The rights check comes before the dialog, so a user without them never sees it.
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    int year = 0;
    int month = 0;
    // Nothing is built when the month dialog returns false.
    if (FormSelectMonth::Choose(year, month))
        MonthTimetable(MonthTimetable::Classes).Build(year, month);
}
