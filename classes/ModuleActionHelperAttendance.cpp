/*
 * Reads exam marks and attendance from tables Exams and Attendance, taking only rows not marked
 * deleted. The single lookups each run one parameterised query and take the row with the lowest
 * rowid. The class-wide readers run one query per class and build maps in which the first stored
 * row for a key counts, so they agree with the single lookups.
 */
#include "ModuleActionHelperAttendance.h"

#include "Command.h"
#include "ModuleActionHelper.h"
#include "RecordSetWrapper.h"

#include <cmath>

using ado::ParameterType;

namespace {

// The column name is put into the SQL text, because only values can be bound; the callers pass
// only the fixed names score, score2 and sertno. The parameters are bound in the order of the
// placeholders, class first, then student.
qint32 readExamColumn(const QString& column, qint32 studentId, qint32 classId)
{
    ado::Command query(ModuleActionHelper::GetConnection(),
                       QStringLiteral("select %1 from Exams where [deleted]=false and [idclass]=? and [idstudent]=? "
                                      "order by rowid limit 1")
                           .arg(column));
    query.AppendParameter(ParameterType::Integer, classId);
    query.AppendParameter(ParameterType::Integer, studentId);
    RecordSetWrapper row(query.Execute());
    // No row gives 0.
    return row.Ready() ? row.Value(column).toInt() : 0;
}

RecordSetWrapper classRows(const QString& sql, qint32 classId)
{
    // The query must have exactly one placeholder, for the class id; the wrapper that is returned
    // starts at the first row.
    ado::Command query(ModuleActionHelper::GetConnection(), sql);
    query.AppendParameter(ParameterType::Integer, classId);
    return RecordSetWrapper(query.Execute());
}

}

namespace ModuleActionHelper {

qint32 ReadExamScore(qint32 studentId, qint32 classId)
{
    return readExamColumn(QStringLiteral("score"), studentId, classId);
}

qint32 ReadExamScore2(qint32 studentId, qint32 classId)
{
    return readExamColumn(QStringLiteral("score2"), studentId, classId);
}

qint32 ReadExamSertNo(qint32 studentId, qint32 classId)
{
    return readExamColumn(QStringLiteral("sertno"), studentId, classId);
}

void ReadAttendance(qint32 classId, qint32 studentId, double day, qint32& state, QString& description)
{
    ado::Command query(GetConnection(), QStringLiteral("select [idoption], [desc] from Attendance where [deleted]=false "
                                                       "and [idclass]=? and [idstudent]=? and [date]=? "
                                                       "order by rowid limit 1"));
    query.AppendParameter(ParameterType::Integer, classId);
    query.AppendParameter(ParameterType::Integer, studentId);
    // The day is bound as a date only, so it matches the stored calendar day.
    query.AppendParameter(ParameterType::DateOnly, Variant::FromDate(day));
    RecordSetWrapper row(query.Execute());
    // Both outputs are always written, state 0 and an empty description when there is no live row.
    state = row.Ready() ? row.Value(QStringLiteral("idoption")).toInt() : 0;
    description = row.Ready() ? row.Value(QStringLiteral("desc")).toText() : QString();
}

std::map<qint32, StoredExam> ReadClassExams(qint32 classId)
{
    RecordSetWrapper row = classRows(QStringLiteral("select rowid as journalrow, [idstudent], [score], [score2], [sertno] "
                                                    "from Exams where [deleted]=false and [idclass]=? order by rowid"),
                                     classId);
    std::map<qint32, StoredExam> exams;
    for (; row.Ready(); row.MoveNext()) {
        // Columns by position: 0 the row id, 1 the student, 2 and 3 the marks, 4 the certificate
        // number.
        const StoredExam exam{row.Value(0).toInteger(), row.Value(2).toInt(), row.Value(3).toInt(), row.Value(4).toInt()};
        // emplace does not replace an existing key; with rows in rowid order, a student's first
        // stored row is the one kept.
        exams.emplace(row.Value(1).toInt(), exam);
    }
    return exams;
}

std::map<AttendanceKey, StoredAttendance> ReadClassAttendance(qint32 classId)
{
    RecordSetWrapper row = classRows(QStringLiteral("select rowid as journalrow, [idstudent], [date], [idoption], [desc] "
                                                    "from Attendance where [deleted]=false and [idclass]=? order by rowid"),
                                     classId);
    std::map<AttendanceKey, StoredAttendance> attendance;
    for (; row.Ready(); row.MoveNext()) {
        // The date is floored to its day, so 45000.75 and 45000.2 both key as day 45000, and the
        // first row stored for that student and day is kept.
        const AttendanceKey key(row.Value(1).toInt(), static_cast<qint64>(std::floor(row.Value(2).toDate())));
        attendance.emplace(key, StoredAttendance{row.Value(0).toInteger(), row.Value(3).toInt(), row.Value(4).toText()});
    }
    return attendance;
}

}
