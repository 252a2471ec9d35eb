#include "ActionNewClassDB.h"

#include "Class.h"
#include "ModuleClassStorage.h"
#include "SecurityManager.h"

void ActionNewClassDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    ModuleClassStorage::InsertClass(*par.object<std::shared_ptr<Class>>());
}
