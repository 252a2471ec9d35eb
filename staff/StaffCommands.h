#pragma once

#include "IAction.h"

#include <QString>
#include <memory>

// The storage commands of the staff records, made by their registered names.
namespace StaffCommands {

// "New Teacher DB", "Old Teacher DB" or "Fill Teacher List"; nothing for any other name.
std::unique_ptr<IAction> Create(const QString& name);

}
