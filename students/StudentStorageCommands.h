#pragma once

class ActionManager;

// The commands of the student storage, for the main window's registration at its load.
namespace StudentStorageCommands {

// Registers, in the main window's order, "New Student DB", "Old Student DB", "Save Picture",
// "Load Picture", "Get Student's classes" and "Delete Student".
void Register(ActionManager& manager);

}
