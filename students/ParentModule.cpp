#include "ParentModule.h"

#include "ModuleSchema.h"

namespace ParentModule {

void EnsureParentColumns()
{
    ModuleSchema::Ensure("select fname,frank,fworkaddress,fworkphone,fcellphone from students",
                         ModuleSchema::AddColumns("Students", {"fname TEXT COLLATE NOCASE",
                                                               "frank TEXT COLLATE NOCASE",
                                                               "fworkaddress TEXT COLLATE NOCASE",
                                                               "fworkphone TEXT COLLATE NOCASE",
                                                               "fcellphone TEXT COLLATE NOCASE"}));
    ModuleSchema::Ensure("select mname,mrank,mworkaddress,mworkphone,mcellphone from students",
                         ModuleSchema::AddColumns("Students", {"mname TEXT COLLATE NOCASE",
                                                               "mrank TEXT COLLATE NOCASE",
                                                               "mworkaddress TEXT COLLATE NOCASE",
                                                               "mworkphone TEXT COLLATE NOCASE",
                                                               "mcellphone TEXT COLLATE NOCASE"}));
}

}
