/*
 * Maps each class command's name to the factory that builds its action; the table is built on the
 * first call and the same one is returned after that. The four storage actions use
 * MakeNamedCommand, the two fixed-name IAction ones MakeFixedCommand.
 */
#include "ClassCommands.h"

#include "ActionDeleteClass.h"
#include "ActionFillClassesDB.h"
#include "ActionNewClassDB.h"
#include "ActionPrintAttendanceAll.h"
#include "ActionUpdateClassDB.h"
#include "ActonAddNewClassLevel.h"

namespace ClassCommands {

const CommandTable& Table()
{
    static const CommandTable table = {
        {NewClassDB, MakeNamedCommand<ActionNewClassDB>},
        {FillClassesDB, MakeNamedCommand<ActionFillClassesDB>},
        {DeleteClass, MakeNamedCommand<ActionDeleteClass>},
        {OldClassDB, MakeNamedCommand<ActionUpdateClassDB>},
        {AddNewClassLevel, MakeFixedCommand<ActonAddNewClassLevel>},
        {PrintAttendanceAll, MakeFixedCommand<ActionPrintAttendanceAll>},
    };
    return table;
}

}
