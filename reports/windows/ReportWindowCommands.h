#pragma once

#include "CommandTable.h"

// The report commands that ask something in a window first: the month of a
// timetable, the class of the exam scores.
namespace ReportWindowCommands
{

inline constexpr char ReportExam[] = "Report Exam";
inline constexpr char TeachersSchedule[] = "ActionTeachersSchedule";
inline constexpr char ClassMonthCalendar[] = "ActionClassMonthCalendar";

const CommandTable& Table();

} // namespace ReportWindowCommands
