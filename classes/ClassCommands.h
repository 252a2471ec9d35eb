#pragma once

#include "CommandTable.h"

// The class commands that open no window: storage and loading of classes and course titles, and
// the journal's attendance workbook.
namespace ClassCommands {

inline constexpr char NewClassDB[] = "New Class DB";
inline constexpr char FillClassesDB[] = "Fill Classes DB";
inline constexpr char DeleteClass[] = "Delete Class";
inline constexpr char OldClassDB[] = "Old Class DB";
inline constexpr char AddNewClassLevel[] = "ActonAddNewClassLevel";
inline constexpr char PrintAttendanceAll[] = "ActionPrintAttendanceAll";

const CommandTable& Table();

}
