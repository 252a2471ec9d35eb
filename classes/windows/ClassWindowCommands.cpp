/*
 * Maps each class command name to the factory of its action; the table is built once, on first
 * call, and the same table is returned each time after that.
 */
#include "ClassWindowCommands.h"

#include "ActionEditClass.h"
#include "ActionNewClass.h"
#include "ActionSelectClass.h"
#include "ActionShowClassStudents.h"

namespace ClassWindowCommands {

const CommandTable& Table()
{
    static const CommandTable table = {
        {NewClass, MakeNamedCommand<ActionNewClass>},
        {SelectClass, MakeNamedCommand<ActionSelectClass>},
        {EditClass, MakeNamedCommand<ActionEditClass>},
        {ShowClassStudents, MakeNamedCommand<ActionShowClassStudents>},
    };
    return table;
}

}
