/*
 * Maps each of the three report command names to the maker of its action; the table is built once,
 * on the first call, and the same instance is returned on every later call.
 */
#include "ReportWindowCommands.h"

#include "ActionClassMonthCalendar.h"
#include "ActionReportExam.h"
#include "ActionTeachersSchedule.h"

namespace ReportWindowCommands
{

const CommandTable& Table()
{
    static const CommandTable table = {
        {ReportExam, MakeNamedCommand<ActionReportExam>},
        {TeachersSchedule, MakeFixedCommand<ActionTeachersSchedule>},
        {ClassMonthCalendar, MakeFixedCommand<ActionClassMonthCalendar>},
    };
    return table;
}

} // namespace ReportWindowCommands
