/*
 * Maps each student command name to a factory for the action that performs it: adding, updating
 * and deleting a student, saving and loading a photo, and reading a student's classes.
 */
#include "StudentCommands.h"

#include "ActionAddNewStudentDB.h"
#include "ActionDeleteStudent.h"
#include "ActionGetStudentClassesDB.h"
#include "ActionLoadPictureDB.h"
#include "ActionSavePictureDB.h"
#include "ActionUpdateStudentDB.h"

namespace StudentCommands {

const CommandTable& Table()
{
    // A function-local static, built on the first call and returned by reference afterwards.
    static const CommandTable table = {
        {NewStudentDB, MakeNamedCommand<ActionAddNewStudentDB>},
        {OldStudentDB, MakeNamedCommand<ActionUpdateStudentDB>},
        {SavePicture, MakeNamedCommand<ActionSavePictureDB>},
        {LoadPicture, MakeNamedCommand<ActionLoadPictureDB>},
        {GetStudentClasses, MakeNamedCommand<ActionGetStudentClassesDB>},
        {DeleteStudent, MakeNamedCommand<ActionDeleteStudent>},
    };
    return table;
}

}
