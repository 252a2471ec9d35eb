/*
 * Lists a single schema step, which makes the school information table when its probe query fails.
 */
#include "CoreSchema.h"

#include "ModuleSchema.h"

namespace CoreSchema {

SchemaSteps Steps()
{
    return {{QStringLiteral("school information"), [] {
                 // Every text column compares without regard to case; Ensure runs the create
                 // statement only when selecting from T02 fails, and its probe reads at most one
                 // row.
                 ModuleSchema::Ensure(
                     "select * from T02",
                     {"create table T02 (name TEXT COLLATE NOCASE, address1 TEXT COLLATE NOCASE, "
                      "address2 TEXT COLLATE NOCASE, town TEXT COLLATE NOCASE, country TEXT COLLATE NOCASE, "
                      "postcode TEXT COLLATE NOCASE, email TEXT COLLATE NOCASE, website TEXT COLLATE NOCASE, "
                      "T0201 TEXT COLLATE NOCASE, T0202 TEXT COLLATE NOCASE, T0203 TEXT COLLATE NOCASE, "
                      "T0204 TEXT COLLATE NOCASE, T0205 TEXT COLLATE NOCASE, T0206 TEXT COLLATE NOCASE, "
                      "T0207 TEXT COLLATE NOCASE)"});
             }}};
}

}
