#pragma once

#include "IAction.h"

#include <QString>
#include <memory>

// The student commands of the windows, made by their registered names.
namespace StudentCommands {

// "New Student", "Show Students", "Edit Student" or "ActionPrepareSearchSql"; nothing for any other name.
std::unique_ptr<IAction> Create(const QString& name);

}
