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

#include <memory>

namespace {

template <class Command>
void AddNamed(ActionManager& manager, const QString& name)
{
    auto command = std::make_unique<Command>();
    command->setName(name);
    manager.Add(std::move(command));
}

}

namespace ClassCommands {

void Register(ActionManager& manager)
{
    AddNamed<ActionNewClass>(manager, QStringLiteral("New Class"));
    AddNamed<ActionNewClassDB>(manager, QStringLiteral("New Class DB"));
    AddNamed<ActionSelectClass>(manager, QStringLiteral("Select Class"));
    AddNamed<ActionFillClassesDB>(manager, QStringLiteral("Fill Classes DB"));
    AddNamed<ActionEditClass>(manager, QStringLiteral("Edit Class"));
    AddNamed<ActionDeleteClass>(manager, QStringLiteral("Delete Class"));
    AddNamed<ActionUpdateClassDB>(manager, QStringLiteral("Old Class DB"));
    manager.Add(std::make_unique<ActonAddNewClassLevel>());
}

}
