/*
 * Passes par's student to ModuleStudentStorage::UpdateStudent after the Secretaries demand.
 */
#include "ActionUpdateStudentDB.h"

#include "ModuleStudentStorage.h"
#include "SecurityManager.h"
#include "Student.h"

void ActionUpdateStudentDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    ModuleStudentStorage::UpdateStudent(*par.object<std::shared_ptr<Student>>());
}
