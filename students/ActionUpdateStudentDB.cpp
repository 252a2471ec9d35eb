#include "ActionUpdateStudentDB.h"

#include "ModuleActionHelperEnrolmentForm.h"
#include "ModuleDubaiStudent.h"
#include "ModuleEmergency.h"
#include "ModuleInitialScores.h"
#include "ModuleStudentStorage.h"
#include "ParentModule.h"
#include "SecurityManager.h"
#include "Student.h"

void ActionUpdateStudentDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto student = par.object<std::shared_ptr<Student>>();
    ModuleStudentStorage::UpdateStudent(
        *student, {ModuleStudentStorage::SaveClassesOf, ModuleStudentStorage::SavePictureOf,
                   ModuleActionHelper::SaveEnrolmentForm, ModuleActionHelper::SaveFamilyInfo,
                   ModuleInitialScores::SaveScores, ParentModule::SaveParents, ModuleEmergency::SaveEmergency,
                   ModuleDubaiStudent::SaveExtendedData});
}
