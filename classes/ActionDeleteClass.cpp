/*
 * Carries out "Delete Class": once SecurityManager's demand for secretaries is met, the storage
 * module deletes the class, and then its id is announced.
 */
#include "ActionDeleteClass.h"

#include "Class.h"
#include "EventDispatcher.h"
#include "ModuleClassStorage.h"
#include "SecurityManager.h"

void ActionDeleteClass::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto record = par.object<std::shared_ptr<Class>>();
    ModuleClassStorage::DeleteClass(*record);
    EventDispatcher::instance().FireOnClassDeleted(record->id());
}
