/*
 * Maps each student command name to its factory; only the search preparation uses the fixed maker.
 */
#include "StudentWindowCommands.h"

#include "ActionEditStudent.h"
#include "ActionNewStudent.h"
#include "ActionPrepareSearchSql.h"
#include "ActionShowStudents.h"

namespace StudentWindowCommands {

const CommandTable& Table()
{
    // The function-local static builds the table once, on the first call.
    static const CommandTable table = {
        {NewStudent, MakeNamedCommand<ActionNewStudent>},
        {ShowStudents, MakeNamedCommand<ActionShowStudents>},
        {EditStudent, MakeNamedCommand<ActionEditStudent>},
        {PrepareSearchSql, MakeFixedCommand<ActionPrepareSearchSql>},
    };
    return table;
}

}
