/*
 * Keeps the command registry as a singleton that is made on first use and owns its commands in a
 * vector of name and command entries. Add checks a new name before storing it, action finds a name
 * by exact match in registration order, and Execute runs the command it finds or does nothing.
 */
#include "ActionManager.h"

#include "AppError.h"

namespace {

const QString Source = QStringLiteral("ActionManager");

std::unique_ptr<ActionManager>& slot()
{
    static std::unique_ptr<ActionManager> instance;
    return instance;
}

}

ActionManager& ActionManager::instance()
{
    // Also made afresh after Destroy has ended the previous instance.
    if (!slot())
        slot().reset(new ActionManager());
    return *slot();
}

void ActionManager::Destroy()
{
    slot().reset();
}

void ActionManager::Add(std::unique_ptr<IAction> newAction)
{
    // The name is read once, before the pointer moves into the entry, so a later rename of the
    // command does not change the key it is filed under.
    const QString name = newAction->name();
    if (action(name))
        throw AppError(AppError::UserMessage, Source,
                       QStringLiteral("Action '") + name + QStringLiteral("' is already in the collection"));
    // The collection keys its names without regard to case, so a name differing only in case
    // would shadow a registered command.
    for (const Entry& entry : m_actions) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            throw AppError(AppError::InternalError, Source,
                           QStringLiteral("The command name '") + name
                               + QStringLiteral("' differs from a registered one only in letter case"));
    }
    m_actions.push_back(Entry{name, std::move(newAction)});
}

IAction* ActionManager::action(const QString& actionName) const
{
    // A linear scan in registration order; the first entry whose name is exactly equal wins.
    for (const Entry& entry : m_actions) {
        if (entry.name == actionName)
            return entry.command.get();
    }
    return nullptr;
}

void ActionManager::Execute(const QString& actionName, const Variant& par) const
{
    if (IAction* command = action(actionName))
        command->Execute(par);
}
