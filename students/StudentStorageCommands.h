#pragma once

#include "IAction.h"

#include <QString>
#include <memory>

class ActionManager;

// The commands of the student storage, made by their registered names.
namespace StudentStorageCommands {

// "New Student DB", "Old Student DB", "Save Picture", "Load Picture", "Get Student's classes" or
// "Delete Student"; nothing for any other name.
std::unique_ptr<IAction> Create(const QString& name);
// Registers all of them, in the main window's order.
void Register(ActionManager& manager);

}
