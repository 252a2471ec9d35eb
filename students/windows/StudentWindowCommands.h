#pragma once

#include "CommandTable.h"

// The student commands that open the student card, the student list or the search.
namespace StudentWindowCommands {

inline constexpr char NewStudent[] = "New Student";
inline constexpr char ShowStudents[] = "Show Students";
inline constexpr char EditStudent[] = "Edit Student";
inline constexpr char PrepareSearchSql[] = "ActionPrepareSearchSql";

const CommandTable& Table();

}
