/*
 * Maps each staff command name to the function that builds its action. The table is built once, on
 * the first call, and the same table is returned after that.
 */
#include "StaffCommands.h"

#include "ActionFillTeacherList.h"
#include "ActionNewTeacherDB.h"
#include "ActionUpdateTeacherDB.h"

namespace StaffCommands {

const CommandTable& Table()
{
    static const CommandTable table = {
        {NewTeacherDB, MakeNamedCommand<ActionNewTeacherDB>},
        {OldTeacherDB, MakeNamedCommand<ActionUpdateTeacherDB>},
        {FillTeacherList, MakeNamedCommand<ActionFillTeacherList>},
    };
    return table;
}

}
