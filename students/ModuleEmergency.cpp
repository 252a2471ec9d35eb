#include "ModuleEmergency.h"

#include "ModuleSchema.h"

namespace ModuleEmergency {

void EnsureEmergencyColumns()
{
    ModuleSchema::Ensure("select emspec from students",
                         ModuleSchema::AddColumns("Students", {"emspec TEXT COLLATE NOCASE"}));
    ModuleSchema::Ensure("select emname2, emphone2, emspec2 from students",
                         ModuleSchema::AddColumns("Students", {"emname2 TEXT COLLATE NOCASE",
                                                               "emphone2 TEXT COLLATE NOCASE",
                                                               "emspec2 TEXT COLLATE NOCASE"}));
}

}
