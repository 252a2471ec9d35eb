/*
 * Reads the classes a student is enrolled in, one ModuleActionHelper::ReadEnrolledClass per row,
 * into m_classes, ordered by start and then end.
 */
#include "ActionGetStudentClassesDB.h"

#include "Command.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolment.h"
#include "SecurityManager.h"

void ActionGetStudentClassesDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto student = par.object<std::shared_ptr<Student>>();
    // Deleted classes and deleted StudentClass rows are left out; a deleted teacher only empties
    // the teacher columns, because that condition sits in the LEFT JOIN.
    ado::Command command(
        ModuleActionHelper::GetConnection(),
        QStringLiteral("select Classes.id as idclass, Classes.level, Classes.codecollege, Classes.codeschool, "
                       "Classes.[start], Classes.[end], Classes.idteacher, Classes.days, Teachers.firstname, "
                       "Teachers.surname from Classes LEFT JOIN Teachers ON (Classes.idteacher = Teachers.id "
                       "and Teachers.[deleted]=false) where Classes.[deleted]=false and Classes.id IN "
                       "(select [idclass] from StudentClass where [idstudent]=? and [deleted]=false) "
                       "order by [start],[end] asc"));
    command.AppendParameter(ado::ParameterType::Numeric, student->id());
    RecordSetWrapper result(command.Execute());
    // Cleared only after Execute returns, so a failing query keeps the previous list.
    m_classes.clear();
    for (; result.Ready(); result.MoveNext())
        m_classes.push_back(ModuleActionHelper::ReadEnrolledClass(result));
}
