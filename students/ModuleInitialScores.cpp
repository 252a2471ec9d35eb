#include "ModuleInitialScores.h"

#include "ModuleSchema.h"

namespace ModuleInitialScores {

void EnsureScoreColumns()
{
    ModuleSchema::Ensure("select lscore,gscore,rscore,vscore from students",
                         ModuleSchema::AddColumns("Students", {"lscore INTEGER", "gscore INTEGER", "rscore INTEGER",
                                                               "vscore INTEGER"}));
}

}
