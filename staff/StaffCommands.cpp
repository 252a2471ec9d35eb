#include "StaffCommands.h"

#include "ActionFillTeacherList.h"
#include "ActionNewTeacherDB.h"
#include "ActionUpdateTeacherDB.h"
#include "CommandFactory.h"

namespace StaffCommands {

std::unique_ptr<IAction> Create(const QString& name)
{
    if (name == QLatin1String("New Teacher DB"))
        return MakeNamedCommand<ActionNewTeacherDB>(name);
    if (name == QLatin1String("Old Teacher DB"))
        return MakeNamedCommand<ActionUpdateTeacherDB>(name);
    if (name == QLatin1String("Fill Teacher List"))
        return MakeNamedCommand<ActionFillTeacherList>(name);
    return nullptr;
}

}
