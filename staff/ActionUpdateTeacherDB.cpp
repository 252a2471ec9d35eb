/*
 * Demands the secretaries' right, then hands the Teacher record held by the argument to the staff
 * helper's UpdateTeacher, which claims its row version before writing.
 */
#include "ActionUpdateTeacherDB.h"

#include "ModuleActionHelperStaff.h"
#include "SecurityManager.h"

void ActionUpdateTeacherDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    ModuleActionHelper::UpdateTeacher(*par.object<std::shared_ptr<Teacher>>());
}
