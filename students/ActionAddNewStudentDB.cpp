#include "ActionAddNewStudentDB.h"

#include "ModuleStudentStorage.h"
#include "SecurityManager.h"
#include "Student.h"

void ActionAddNewStudentDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    using ModuleStudentStorage::Part;
    // This older form of the insert leaves the parents and the emergency contacts out.
    ModuleStudentStorage::InsertStudent(*par.object<std::shared_ptr<Student>>(),
                                        {Part::Enrolments, Part::Photo, Part::EnrolmentForm, Part::Family,
                                         Part::Scores, Part::Extended});
}
