#pragma once

#include "IAction.h"

#include <QString>
#include <memory>
#include <vector>

// The one registry of named commands: windows run each other's features by name through it.
class ActionManager {
public:
    static ActionManager& instance();
    // Ends the instance with its commands; the next use starts an empty registry.
    static void Destroy();

    // Files the command under its current name, after those registered before. A name registered
    // already raises 666; one that differs from a registered name only in letter case raises an
    // internal error. A refused command is destroyed.
    void Add(std::unique_ptr<IAction> newAction);
    // The command registered under exactly that name (case included), or nullptr.
    IAction* action(const QString& actionName) const;
    // Runs the command of that name with a copy of the argument; an unknown name does nothing.
    // Whatever the command raises passes to the caller.
    void Execute(const QString& actionName, const Variant& par) const;

private:
    ActionManager() = default;

    struct Entry {
        QString name;
        std::unique_ptr<IAction> command;
    };
    std::vector<Entry> m_actions;
};
