/*
 * Loads one class's students for one day, each with its attendance, building one Student with a
 * filled attendance record per row. The request's day and ClassID fill the query's two parameters,
 * and each row becomes a Student appended to m_students, which Students() returns.
 */
#include "ActionAttendanceSelectDB.h"

#include "Command.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperStudents.h"
#include "RecordSetWrapper.h"
#include "SecurityManager.h"
#include "SelectAttendanceData.h"
#include "Student.h"

void ActionAttendanceSelectDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto request = par.object<std::shared_ptr<SelectAttendanceData>>();
    // The day and the class are bound; the joined columns get names of their own.
    ado::Command query(ModuleActionHelper::GetConnection(),
                       QStringLiteral("SELECT Students.id as sid, Students.surname, Students.firstname, Students.street, "
                                      "Students.postcode, Students.email, Students.town, Students.phonehome, "
                                      "Students.phonemobile, Students.description, attendance.checked, "
                                      "attendance.idoption, attendance.[desc], options.name as optname "
                                      "FROM (((classes INNER JOIN StudentClass AS sch ON sch.idclass = classes.id) "
                                      "INNER JOIN students ON students.id = sch.idstudent) left JOIN attendance ON "
                                      "(attendance.idstudent = students.id and attendance.date = ? and "
                                      "attendance.idclass = classes.id)) left join options on options.id = "
                                      "attendance.idoption Where Classes.ID = ?"));
    // Parameters bind by position, so the day comes first for attendance.date and the class second
    // for Classes.ID, in the order of the question marks.
    query.AppendParameter(ado::ParameterType::DateOnly, Variant::FromDate(request->Day()));
    query.AppendParameter(ado::ParameterType::Integer, request->ClassID);
    // Cleared before the query runs, so a failing query leaves the list empty rather than holding
    // the previous class.
    m_students.clear();
    for (RecordSetWrapper row(query.Execute()); row.Ready(); row.MoveNext()) {
        auto student = std::make_shared<Student>();
        student->setId(row.Value(QStringLiteral("sid")).toInt());
        ModuleActionHelper::ReadNamesAndAddress(*student, row);
        const auto text = [&](const char* column) { return row.Value(QLatin1String(column)).toText(); };
        SelectAttendanceData& attendance = *student->Attendance();
        // Day and class come from the request, so a student with no attendance row that day still
        // has them; the other fields come from left-joined columns, which such a row lacks.
        attendance.setDay(request->Day());
        attendance.ClassID = request->ClassID;
        attendance.Checked = row.Value(QStringLiteral("checked")).toBool();
        attendance.OptID = row.Value(QStringLiteral("idoption")).toInt();
        attendance.OptName = text("optname");
        // The query brackets [desc] because DESC is an SQL keyword; the row still names the column
        // desc.
        attendance.Description = text("desc");
        m_students.push_back(std::move(student));
    }
}
