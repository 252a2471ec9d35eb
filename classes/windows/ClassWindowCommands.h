#pragma once

#include "CommandTable.h"

// The class commands that open the class dialog or the class list.
namespace ClassWindowCommands {

inline constexpr char NewClass[] = "New Class";
inline constexpr char SelectClass[] = "Select Class";
inline constexpr char EditClass[] = "Edit Class";

const CommandTable& Table();

}
