#include "ClassSchema.h"

#include "ModuleClassInfo.h"

namespace ClassSchema {

SchemaSteps Steps()
{
    return {{QStringLiteral("class information"), ModuleClassInfo::EnsureClassInfoTable}};
}

}
