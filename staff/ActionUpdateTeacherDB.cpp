#include "ActionUpdateTeacherDB.h"

#include "ModuleActionHelperStaff.h"
#include "SecurityManager.h"

void ActionUpdateTeacherDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    Teacher& person = *par.object<std::shared_ptr<Teacher>>();
    ModuleActionHelper::CheckTeacherName(person);
    ModuleActionHelper::UpdateTeacher(person);
    ModuleActionHelper::SaveT01(person);
    ModuleActionHelper::SaveSalaryInfo(person);
}
