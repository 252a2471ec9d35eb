/*
 * Gives the report commands their names through one table built on the first call and shared after
 * it. Three entries are made with MakeNamedCommand and three with MakeFixedCommand, each for its
 * action type.
 */
#include "ReportCommands.h"

#include "ActionPrintTranscript.h"
#include "ActionReportCanceledSessions.h"
#include "ActionReportScore.h"
#include "ActionReportStudentsInfo.h"
#include "ActionReportTempTutors.h"
#include "ActionSlassTeacherReport.h"

namespace ReportCommands
{

const CommandTable& Table()
{
    // A function-local static, built once on the first call and returned by reference after that.
    static const CommandTable table = {
        {ReportScore, MakeNamedCommand<ActionReportScore>},
        {ReportTempTutors, MakeNamedCommand<ActionReportTempTutors>},
        {ReportCanceledSessions, MakeNamedCommand<ActionReportCanceledSessions>},
        {ReportStudentsInfo, MakeFixedCommand<ActionReportStudentsInfo>},
        {SlassTeacherReport, MakeFixedCommand<ActionSlassTeacherReport>},
        {PrintTranscript, MakeFixedCommand<ActionPrintTranscript>},
    };
    return table;
}

} // namespace ReportCommands
