/*
 * Maps the UiLanguage key to a factory of ActionUiLanguage, in a table built once on the first
 * call.
 */
#include "CoreWindowCommands.h"

#include "ActionUiLanguage.h"

namespace CoreWindowCommands {

const CommandTable& Table()
{
    static const CommandTable table = {{UiLanguage, MakeFixedCommand<ActionUiLanguage>}};
    return table;
}

}
