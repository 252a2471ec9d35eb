#pragma once

#include "IAction.h"

#include <QString>
#include <functional>
#include <memory>

// Makes the command registered under a name, named and ready to add, or nothing when the
// subsystem offering it has no command of that name.
using CommandFactory = std::function<std::unique_ptr<IAction>(const QString& name)>;

// Makes a command that keeps the name it is given.
template <class Command>
std::unique_ptr<IAction> MakeNamedCommand(const QString& name)
{
    auto command = std::make_unique<Command>();
    command->setName(name);
    return command;
}
