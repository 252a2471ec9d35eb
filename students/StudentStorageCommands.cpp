#include "StudentStorageCommands.h"

#include "ActionAddNewStudentDB.h"
#include "ActionDeleteStudent.h"
#include "ActionGetStudentClassesDB.h"
#include "ActionLoadPictureDB.h"
#include "ActionManager.h"
#include "ActionSavePictureDB.h"
#include "ActionUpdateStudentDB.h"

namespace {

template <class Command>
void add(ActionManager& manager, const QString& name)
{
    auto command = std::make_unique<Command>();
    command->setName(name);
    manager.Add(std::move(command));
}

}

namespace StudentStorageCommands {

void Register(ActionManager& manager)
{
    add<ActionAddNewStudentDB>(manager, QStringLiteral("New Student DB"));
    add<ActionUpdateStudentDB>(manager, QStringLiteral("Old Student DB"));
    add<ActionSavePictureDB>(manager, QStringLiteral("Save Picture"));
    add<ActionLoadPictureDB>(manager, QStringLiteral("Load Picture"));
    add<ActionGetStudentClassesDB>(manager, QStringLiteral("Get Student's classes"));
    add<ActionDeleteStudent>(manager, QStringLiteral("Delete Student"));
}

}
