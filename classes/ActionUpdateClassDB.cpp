/*
 * Writes an edited class through the storage module once SecurityManager's demand for secretaries
 * is met.
 */
#include "ActionUpdateClassDB.h"

#include "Class.h"
#include "ModuleClassStorage.h"
#include "SecurityManager.h"

void ActionUpdateClassDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    ModuleClassStorage::UpdateClass(*par.object<std::shared_ptr<Class>>());
}
