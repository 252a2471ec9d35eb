#pragma once

class ActionManager;

// The commands of the classes subsystem, for the main window's registration at its load.
namespace ClassCommands {

// Registers, in the main window's order, "New Class", "New Class DB", "Select Class",
// "Fill Classes DB", "Edit Class", "Delete Class", "Old Class DB" and "ActonAddNewClassLevel".
void Register(ActionManager& manager);

}
