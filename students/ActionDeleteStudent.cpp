/*
 * Demands the secretaries' right, then passes the loaded student to ModuleStudentStorage's delete.
 */
#include "ActionDeleteStudent.h"

#include "ModuleStudentStorage.h"
#include "SecurityManager.h"
#include "Student.h"

void ActionDeleteStudent::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    ModuleStudentStorage::DeleteStudent(*par.object<std::shared_ptr<Student>>());
}
