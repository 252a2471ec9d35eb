#include "StudentListLoading.h"

#include "Command.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleActionHelperStudents.h"
#include "ModuleDubaiStudent.h"
#include "RecordSetWrapper.h"
#include "Student.h"

namespace {

std::shared_ptr<Student> readStudent(const RecordSetWrapper& row)
{
    std::shared_ptr<Student> student = ModuleActionHelper::ReadStudent(row);
    student->setDubaiStudent(ModuleDubaiStudent::ReadExtendedData(row));
    return student;
}

StudentListLoading::Students readAll(RecordSetWrapper rows, RecordSetWrapper join)
{
    StudentListLoading::Students students;
    for (; rows.Ready(); rows.MoveNext()) {
        std::shared_ptr<Student> student = readStudent(rows);
        student->setClasses(ModuleActionHelper::ReadStudentClasses(student->id(), join));
        students.push_back(std::move(student));
    }
    return students;
}

}

namespace StudentListLoading {

Students Load(const QString& sql, const QStringList& parameters)
{
    RecordSetWrapper join = ModuleActionHelper::OpenEnrolmentJoin();
    ado::Command query(ModuleActionHelper::GetConnection(), sql);
    for (const QString& parameter : parameters)
        query.AppendParameter(ado::ParameterType::Text, parameter);
    return readAll(RecordSetWrapper(query.Execute()), std::move(join));
}

std::shared_ptr<Student> Reload(qint32 id)
{
    ado::Command query(ModuleActionHelper::GetConnection(),
                       QStringLiteral("select Students.* from Students where [deleted]=false and id=?"));
    query.AppendParameter(ado::ParameterType::Integer, id);
    Students found = readAll(RecordSetWrapper(query.Execute()), ModuleActionHelper::OpenEnrolmentJoinOf(id));
    return found.empty() ? nullptr : found.front();
}

QHash<qint32, qint32> StudentNumbers()
{
    QHash<qint32, qint32> numbers;
    RecordSetWrapper ids(
        ModuleActionHelper::GetConnection().Execute("select id from Students where [deleted]=false order by id"));
    for (qint32 number = 1; ids.Ready(); ids.MoveNext(), ++number)
        numbers.insert(ids.Value(0).toInt(), number);
    return numbers;
}

}
