/*
 * Builds one SQL join of live enrolments with their classes and teachers, and reads it in two
 * ways. A RecordSetWrapper can be narrowed by filter to one student at a time. A RowReader pass
 * can instead hand each row to the students with that id through StudentsById. SaveStudentClasses
 * rewrites a student's StudentClass rows inside Transaction::Run, first marking deleted the
 * attendance and exam rows of classes dropped. The remaining routines only read, from the database
 * or from a student's loaded classes.
 */
#include "ModuleActionHelperEnrolment.h"

#include "Class.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleStudentStorage.h"
#include "RowClaim.h"
#include "RowReader.h"
#include "RowStatements.h"
#include "StudentsById.h"
#include "Transaction.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

const ado::ColumnNames StudentIdColumn{"idstudent"};
// JoinStudent and JoinClass index the positions that Positions returns for JoinKeys, and
// EnrolledColumn does the same for EnrolledColumns, so each enum must keep its list's order.
enum JoinKey { JoinStudent, JoinClass };
const ado::ColumnNames JoinKeys{"idstudent", "idclass"};

enum EnrolledColumn { ClassId, Level, CollegeCode, SchoolCode, Start, End, TeacherId, Days, TeacherFirstName, TeacherSurname };
const ado::ColumnNames EnrolledColumns{"idclass", "level",     "codecollege", "codeschool", "start",
                                       "end",     "idteacher", "days",        "firstname",  "surname"};

// Gives true only for a row that exists and is marked deleted; an id with no row counts 0 and
// gives false.
bool classDeleted(qint32 classId)
{
    RecordSetWrapper marked(ModuleActionHelper::GetConnection().Execute(
        QStringLiteral("select count(*) from Classes where [id]=%1 and [deleted]=true").arg(classId)));
    return marked.Ready() && marked.Value(0).toInteger() > 0;
}

bool anyClassIn(const Student& student, double today, std::initializer_list<qint32> states)
{
    return std::any_of(student.Classes().begin(), student.Classes().end(), [&](const auto& studentClass) {
        return std::find(states.begin(), states.end(), studentClass->Image(today)) != states.end();
    });
}

// The enrolment's own class id comes along, so that an enrolment whose class row is gone still
// names its class; the class's and the teacher's id and deleted columns, alike in name, are not
// taken twice. Rows keep the order of enrolment.
QString enrolmentJoin(const QString& narrowing)
{
    // narrowing goes in just before ORDER BY and must end in a space, as the callers' "and
    // StudentClass.idstudent=%1 " does; an empty string reads every student.
    return QStringLiteral(
               "SELECT StudentClass.idstudent, StudentClass.idclass, Classes.level, Classes.codecollege, "
               "Classes.codeschool, Classes.[start], Classes.[end], Classes.idteacher, Classes.days, "
               "Teachers.firstname, Teachers.surname FROM "
               "(StudentClass LEFT JOIN Classes ON (StudentClass.idclass = Classes.id and Classes.deleted=false)) "
               "LEFT JOIN Teachers ON (Classes.idteacher = Teachers.id and Teachers.deleted=false) "
               "WHERE StudentClass.deleted=false %1ORDER BY StudentClass.rowid")
        .arg(narrowing);
}

// Both kinds of result give a Null column as the empty value.
template <class Row>
std::shared_ptr<Class> readEnrolledClass(const Row& row)
{
    // Columns are found by name, so the reader does not depend on their order in the select.
    const std::vector<int>& at = row.Positions(EnrolledColumns);
    const auto value = [&](EnrolledColumn column) { return row.Value(at[column]); };
    auto enrolled = std::make_shared<Class>();
    enrolled->setId(value(ClassId).toInt());
    enrolled->setLevel(value(Level).toText());
    enrolled->setCollegeCode(value(CollegeCode).toText());
    enrolled->setSchoolCode(value(SchoolCode).toText());
    enrolled->setDateStart(value(Start).toDate());
    enrolled->setDateEnd(value(End).toDate());
    enrolled->setTeacherID(value(TeacherId).toInt());
    enrolled->setDays(value(Days).toText());
    // When the join finds no teacher, both names read empty and the teacher name becomes a single
    // space.
    enrolled->setTeacherName(value(TeacherFirstName).toText() + QLatin1Char(' ') + value(TeacherSurname).toText());
    return enrolled;
}

}

namespace ModuleActionHelper {

RecordSetWrapper OpenEnrolmentJoin()
{
    return RecordSetWrapper(GetConnection().Execute(enrolmentJoin(QString())));
}

RecordSetWrapper OpenEnrolmentJoinOf(qint32 studentId)
{
    return RecordSetWrapper(
        GetConnection().Execute(enrolmentJoin(QStringLiteral("and StudentClass.idstudent=%1 ").arg(studentId))));
}

Student::ClassCollection ReadStudentClasses(qint32 studentId, RecordSetWrapper& join)
{
    Student::ClassCollection classes;
    // The filter is set first, so the join stays narrowed to this student after return; the next
    // student's call narrows it again.
    NarrowToStudent(join, studentId);
    if (!join.Ready())
        return classes;
    // Each row becomes a new Class here, so two students of one class get separate records, unlike
    // in ReadClassesOf.
    for (; !join.Eof(); join.MoveNext())
        classes.push_back(ReadEnrolledClass(join));
    return classes;
}

void NarrowToStudent(RecordSetWrapper& rows, qint32 studentId)
{
    rows.rs()->setFilter(rows.Positions(StudentIdColumn).front(), studentId);
}

void ReadClassesOf(const std::vector<std::shared_ptr<Student>>& students, std::optional<qint32> onlyStudent)
{
    const StudentsById byId(students);
    // One Class per class id, built from the first row naming it, is shared by every student
    // enrolled in that class.
    QHash<qint32, std::shared_ptr<Class>> classes;
    ado::RowReader join(GetConnection(), enrolmentJoin(onlyStudent ? QStringLiteral("and StudentClass.idstudent=%1 ").arg(*onlyStudent)
                                                                   : QString()));
    while (join.Next()) {
        const std::vector<int>& at = join.Positions(JoinKeys);
        byId.ForEach(join.Int(at[JoinStudent]), [&](std::size_t, Student& student) {
            std::shared_ptr<Class>& enrolled = classes[join.Int(at[JoinClass])];
            if (!enrolled)
                enrolled = readEnrolledClass(join);
            // Rows come sorted by StudentClass.rowid, so classes are appended in order of
            // enrolment; the student's list is not cleared first, so what it held stays in front.
            student.Classes().push_back(enrolled);
        });
    }
}

std::shared_ptr<Class> ReadEnrolledClass(const RecordSetWrapper& row)
{
    return readEnrolledClass(row);
}


void SaveStudentClasses(qint32 studentId, const Student::ClassCollection& classes)
{
    Transaction::Run([&] {
        ado::Connection& connection = GetConnection();
        const ado::ColumnValues student = {{QStringLiteral("idstudent"), ado::ParameterType::Integer, studentId}};
        QSet<qint32> kept;
        for (const auto& studentClass : classes)
            kept.insert(studentClass->id());
        RecordSetWrapper enrolled(connection.Execute(
            QStringLiteral("select [idclass] from StudentClass where [deleted]=false and [idstudent]=%1").arg(studentId)));
        QSet<qint32> live;
        // Each live enrolment goes into live; if its class is not in kept, the student's
        // StudentClass, Attendance and Exams rows for that class are marked deleted, touching only
        // rows still live.
        for (; enrolled.Ready(); enrolled.MoveNext()) {
            const qint32 classId = enrolled.Value(0).toInt();
            live.insert(classId);
            if (kept.contains(classId))
                continue;
            ado::ColumnValues keys = student;
            keys.push_back({QStringLiteral("idclass"), ado::ParameterType::Integer, classId});
            for (const char* table : {"StudentClass", "Attendance", "Exams"})
                ado::RowStatements::Update(connection, QLatin1String(table),
                                           {{QStringLiteral("deleted"), ado::ParameterType::Boolean, true}}, keys,
                                           QStringLiteral("[deleted]=false"));
        }
        // The student's StudentClass rows are then deleted by the student key alone, and one row
        // per entry of classes is inserted below.
        ado::RowStatements::Delete(connection, QStringLiteral("StudentClass"), student);
        // A live enrolment is written back as it was; a new one only into a class not marked
        // deleted, so that a window still holding a deleted class never enrols anyone in it.
        for (const auto& studentClass : classes) {
            // Example: class 7 was live and is now marked deleted, so it is in live and written
            // back; class 9 is newly added and marked deleted, so it is skipped.
            if (!live.contains(studentClass->id()) && classDeleted(studentClass->id()))
                continue;
            ado::ColumnValues row = student;
            row.push_back({QStringLiteral("idclass"), ado::ParameterType::Integer, studentClass->id()});
            ado::RowStatements::Insert(connection, QStringLiteral("StudentClass"), row);
        }
    });
}

bool ClassIsLive(qint32 classId)
{
    return ado::RowClaim::IsLive(GetConnection(), {QStringLiteral("Classes"), QStringLiteral("id"), classId,
                                                   QStringLiteral("[deleted]=false")});
}

QSet<qint32> EnrolmentRowsOf(qint32 studentId)
{
    QSet<qint32> classes;
    // Unlike the query in SaveStudentClasses this one has no deleted filter, so rows marked
    // deleted are returned as well.
    RecordSetWrapper rows(GetConnection().Execute(
        QStringLiteral("select [idclass] from StudentClass where [idstudent]=%1").arg(studentId)));
    for (; rows.Ready(); rows.MoveNext())
        classes.insert(rows.Value(0).toInt());
    return classes;
}

bool IsEnrolled(const Student& student, double today)
{
    // The two tests can both hold: a student with one finished class and one not started is
    // enrolled and was enrolled.
    return anyClassIn(student, today, {Class::Running, Class::NotStarted});
}

bool WasEnrolled(const Student& student, double today)
{
    return anyClassIn(student, today, {Class::Finished});
}

}
