/*
 * Writes the holder's photo for the set student through ModuleStudentStorage::SavePhoto, after the
 * Secretaries demand.
 */
#include "ActionSavePictureDB.h"

#include "AppError.h"
#include "ModuleStudentStorage.h"
#include "PictureHolder.h"
#include "SecurityManager.h"
#include "Student.h"

void ActionSavePictureDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto holder = par.object<std::shared_ptr<PictureHolder>>();
    // The empty holder returns before the student is checked, so it raises nothing even when no
    // student is set.
    if (!holder->picture)
        return;
    if (!m_student)
        throw AppError(AppError::ObjectRequired, QStringLiteral("ActionSavePictureDB"), QStringLiteral("Object required"));
    ModuleStudentStorage::SavePhoto(*m_student, *holder->picture);
}

qint32 ActionSavePictureDB::StudentID() const
{
    return m_student ? m_student->id() : 0;
}
