#pragma once

#include "CommandTable.h"

// The class commands that open no window: storage and loading of classes and course titles.
namespace ClassCommands {

inline constexpr char NewClassDB[] = "New Class DB";
inline constexpr char FillClassesDB[] = "Fill Classes DB";
inline constexpr char DeleteClass[] = "Delete Class";
inline constexpr char OldClassDB[] = "Old Class DB";
inline constexpr char AddNewClassLevel[] = "ActonAddNewClassLevel";

const CommandTable& Table();

}
