#include "ClassCommands.h"

#include "ActionDeleteClass.h"
#include "ActionEditClass.h"
#include "ActionFillClassesDB.h"
#include "ActionManager.h"
#include "ActionNewClass.h"
#include "ActionNewClassDB.h"
#include "ActionSelectClass.h"
#include "ActionUpdateClassDB.h"
#include "ActonAddNewClassLevel.h"
#include "CommandFactory.h"

#include <QStringList>

namespace ClassCommands {

std::unique_ptr<IAction> Create(const QString& name)
{
    if (name == QLatin1String("New Class"))
        return MakeNamedCommand<ActionNewClass>(name);
    if (name == QLatin1String("New Class DB"))
        return MakeNamedCommand<ActionNewClassDB>(name);
    if (name == QLatin1String("Select Class"))
        return MakeNamedCommand<ActionSelectClass>(name);
    if (name == QLatin1String("Fill Classes DB"))
        return MakeNamedCommand<ActionFillClassesDB>(name);
    if (name == QLatin1String("Edit Class"))
        return MakeNamedCommand<ActionEditClass>(name);
    if (name == QLatin1String("Delete Class"))
        return MakeNamedCommand<ActionDeleteClass>(name);
    if (name == QLatin1String("Old Class DB"))
        return MakeNamedCommand<ActionUpdateClassDB>(name);
    if (name == QLatin1String("ActonAddNewClassLevel"))
        return std::make_unique<ActonAddNewClassLevel>();
    return nullptr;
}

void Register(ActionManager& manager)
{
    for (const char* name : {"New Class", "New Class DB", "Select Class", "Fill Classes DB", "Edit Class",
                             "Delete Class", "Old Class DB", "ActonAddNewClassLevel"})
        manager.Add(Create(QLatin1String(name)));
}

}
