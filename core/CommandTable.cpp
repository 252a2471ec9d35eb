/*
 * Feeds each entry's command to the registry; a refused name raises out of Add, leaving later
 * entries unregistered.
 */
#include "CommandTable.h"

#include "ActionManager.h"

void RegisterCommands(const CommandTable& table)
{
    for (const CommandEntry& entry : table)
        ActionManager::instance().Add(entry.create(QLatin1String(entry.name)));
}
