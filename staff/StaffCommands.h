#pragma once

#include "CommandTable.h"

// The storage commands of the staff records.
namespace StaffCommands {

inline constexpr char NewTeacherDB[] = "New Teacher DB";
inline constexpr char OldTeacherDB[] = "Old Teacher DB";
inline constexpr char FillTeacherList[] = "Fill Teacher List";

const CommandTable& Table();

}
