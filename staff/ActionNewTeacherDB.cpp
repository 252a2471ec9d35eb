#include "ActionNewTeacherDB.h"

#include "ModuleActionHelperStaff.h"
#include "SecurityManager.h"

void ActionNewTeacherDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    Teacher& person = *par.object<std::shared_ptr<Teacher>>();
    ModuleActionHelper::CheckTeacherName(person);
    ModuleActionHelper::InsertTeacher(person);
    ModuleActionHelper::InsertT01(person);
    ModuleActionHelper::InsertSalaryInfo(person);
}
