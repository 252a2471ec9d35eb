#pragma once

#include "CommandTable.h"

// The report commands that open no window, under the names the program runs
// them by.
namespace ReportCommands
{

inline constexpr char ReportScore[] = "Report Score";
inline constexpr char ReportTempTutors[] = "ActionReportTempTutors";
inline constexpr char ReportCanceledSessions[] = "ActionReportCanceledSessions";
inline constexpr char ReportStudentsInfo[] = "ActionReportStudentsInfo";
inline constexpr char SlassTeacherReport[] = "ActionSlassTeacherReport";
inline constexpr char PrintTranscript[] = "ActionPrintTranscript";

const CommandTable& Table();

} // namespace ReportCommands
