/*
 * Demands the secretaries' right, then hands the Teacher record held by the argument to the staff
 * helper's InsertTeacher, which fills in its id.
 */
#include "ActionNewTeacherDB.h"

#include "ModuleActionHelperStaff.h"
#include "SecurityManager.h"

void ActionNewTeacherDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    ModuleActionHelper::InsertTeacher(*par.object<std::shared_ptr<Teacher>>());
}
