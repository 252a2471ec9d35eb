#pragma once

#include "CommandTable.h"

// The student commands that open no window: storage of students, their photos and classes.
namespace StudentCommands {

inline constexpr char NewStudentDB[] = "New Student DB";
inline constexpr char OldStudentDB[] = "Old Student DB";
inline constexpr char SavePicture[] = "Save Picture";
inline constexpr char LoadPicture[] = "Load Picture";
inline constexpr char GetStudentClasses[] = "Get Student's classes";
inline constexpr char DeleteStudent[] = "Delete Student";

const CommandTable& Table();

}
