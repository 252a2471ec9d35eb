#include "StudentCommands.h"

#include "ActionEditStudent.h"
#include "ActionNewStudent.h"
#include "ActionPrepareSearchSql.h"
#include "ActionShowStudents.h"
#include "CommandFactory.h"

namespace StudentCommands {

std::unique_ptr<IAction> Create(const QString& name)
{
    if (name == QLatin1String("New Student"))
        return MakeNamedCommand<ActionNewStudent>(name);
    if (name == QLatin1String("Show Students"))
        return MakeNamedCommand<ActionShowStudents>(name);
    if (name == QLatin1String("Edit Student"))
        return MakeNamedCommand<ActionEditStudent>(name);
    if (name == QLatin1String("ActionPrepareSearchSql"))
        return std::make_unique<ActionPrepareSearchSql>();
    return nullptr;
}

}
