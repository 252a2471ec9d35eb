/*
 * One schema step, "class information", which ensures the class-information table, then hands
 * ModuleSchema::Ensure a rowversion probe on Classes and RowVersion's addition for it.
 */
#include "ClassSchema.h"

#include "ModuleClassInfo.h"
#include "ModuleSchema.h"
#include "RowVersion.h"

namespace ClassSchema {

SchemaSteps Steps()
{
    return {{QStringLiteral("class information"), [] {
                 ModuleClassInfo::EnsureClassInfoTable();
                 ModuleSchema::Ensure("select rowversion from Classes", RowVersion::AddTo("Classes"));
             }}};
}

}
