#pragma once

#include "CommandTable.h"

// The class commands that open the class dialog, the class list or the class journal.
namespace ClassWindowCommands {

inline constexpr char NewClass[] = "New Class";
inline constexpr char SelectClass[] = "Select Class";
inline constexpr char EditClass[] = "Edit Class";
inline constexpr char ShowClassStudents[] = "Show class's students";

const CommandTable& Table();

}
