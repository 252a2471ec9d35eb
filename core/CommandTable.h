#pragma once

#include "IAction.h"

#include <QString>
#include <memory>
#include <vector>

// One command a subsystem offers: the name it is registered and run by, and how it is made. Each
// subsystem keeps one table of its commands; the main window registers them in its own order.
struct CommandEntry {
    const char* name;
    std::unique_ptr<IAction> (*create)(const QString& name);
};
using CommandTable = std::vector<CommandEntry>;

// Makes a command that keeps the name it is registered by.
template <class Command>
std::unique_ptr<IAction> MakeNamedCommand(const QString& name)
{
    auto command = std::make_unique<Command>();
    command->setName(name);
    return command;
}

// Makes a command that always answers its own fixed name.
template <class Command>
std::unique_ptr<IAction> MakeFixedCommand(const QString&)
{
    return std::make_unique<Command>();
}

// Registers every command of the table with the program's command manager, in the table's order.
void RegisterCommands(const CommandTable& table);
