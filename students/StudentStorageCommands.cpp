/*
 * Maps each storage command name to a new instance of its action class through MakeNamedCommand,
 * and registers one of each with the action manager.
 */
#include "StudentStorageCommands.h"

#include "ActionAddNewStudentDB.h"
#include "ActionDeleteStudent.h"
#include "ActionGetStudentClassesDB.h"
#include "ActionLoadPictureDB.h"
#include "ActionManager.h"
#include "ActionSavePictureDB.h"
#include "ActionUpdateStudentDB.h"
#include "CommandFactory.h"

namespace StudentStorageCommands {

std::unique_ptr<IAction> Create(const QString& name)
{
    // Names are matched exactly, case included; an unknown name yields nullptr.
    if (name == QLatin1String("New Student DB"))
        return MakeNamedCommand<ActionAddNewStudentDB>(name);
    if (name == QLatin1String("Old Student DB"))
        return MakeNamedCommand<ActionUpdateStudentDB>(name);
    if (name == QLatin1String("Save Picture"))
        return MakeNamedCommand<ActionSavePictureDB>(name);
    if (name == QLatin1String("Load Picture"))
        return MakeNamedCommand<ActionLoadPictureDB>(name);
    if (name == QLatin1String("Get Student's classes"))
        return MakeNamedCommand<ActionGetStudentClassesDB>(name);
    if (name == QLatin1String("Delete Student"))
        return MakeNamedCommand<ActionDeleteStudent>(name);
    return nullptr;
}

void Register(ActionManager& manager)
{
    // This list must match the names Create knows, or Add receives a nullptr.
    for (const char* name : {"New Student DB", "Old Student DB", "Save Picture", "Load Picture",
                             "Get Student's classes", "Delete Student"})
        manager.Add(Create(QLatin1String(name)));
}

}
