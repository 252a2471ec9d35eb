#pragma once

#include "IAction.h"

#include <QString>
#include <memory>

class ActionManager;

// The commands of the classes subsystem, made by their registered names.
namespace ClassCommands {

// "New Class", "New Class DB", "Select Class", "Fill Classes DB", "Edit Class", "Delete Class",
// "Old Class DB" or "ActonAddNewClassLevel"; nothing for any other name.
std::unique_ptr<IAction> Create(const QString& name);
// Registers all of them, in the main window's order.
void Register(ActionManager& manager);

}
