/*
 * Makes sure table CL01 exists, holding a class id, two times and text columns that compare
 * without regard to letter case.
 */
#include "ModuleClassInfo.h"

#include "ModuleSchema.h"

namespace ModuleClassInfo {

void EnsureClassInfoTable()
{
    // The select probes for the table; the create statement is given for the case where the table
    // is missing.
    ModuleSchema::Ensure("select * from CL01",
                         {"CREATE TABLE CL01 ([cl01] INTEGER, [cl02] REAL, [cl03] REAL, [cl04] TEXT COLLATE NOCASE, "
                          "[cl05] TEXT COLLATE NOCASE, [cl06] TEXT COLLATE NOCASE, [cl07] TEXT COLLATE NOCASE, "
                          "[cl08] TEXT COLLATE NOCASE, [cl09] TEXT COLLATE NOCASE, [cl10] TEXT COLLATE NOCASE, "
                          "[deleted] INTEGER NOT NULL DEFAULT 0) "});
}

}
