#include "ActionAddNewStudentDB.h"

#include "ModuleActionHelperEnrolmentForm.h"
#include "ModuleDubaiStudent.h"
#include "ModuleInitialScores.h"
#include "ModuleStudentStorage.h"
#include "SecurityManager.h"
#include "Student.h"

void ActionAddNewStudentDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto student = par.object<std::shared_ptr<Student>>();
    ModuleStudentStorage::InsertStudent(
        *student, {ModuleStudentStorage::SaveClassesOf, ModuleStudentStorage::SavePictureOf,
                   ModuleActionHelper::SaveEnrolmentForm, ModuleActionHelper::SaveFamilyInfo,
                   ModuleInitialScores::SaveScores, ModuleDubaiStudent::SaveExtendedData});
}
