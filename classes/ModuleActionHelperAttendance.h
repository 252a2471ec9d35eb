#pragma once

#include <QString>
#include <map>
#include <utility>

// The lookups of what the database holds of one class's students: the end results of table
// Exams and the attendance of table Attendance, read from live rows only.
namespace ModuleActionHelper {

// Mark 1, mark 2 and the certificate number of the student's live Exams row for the class; 0 when
// there is no such row or the column is empty.
qint32 ReadExamScore(qint32 studentId, qint32 classId);
qint32 ReadExamScore2(qint32 studentId, qint32 classId);
qint32 ReadExamSertNo(qint32 studentId, qint32 classId);
// The attendance state and description of the student in the class on the calendar day of
// `day`; state 0 and "" when there is no live row.
void ReadAttendance(qint32 classId, qint32 studentId, double day, qint32& state, QString& description);

// A stored row as the journal read it; rowId names it for the update.
struct StoredExam {
    qint64 rowId = 0;
    qint32 score = 0;
    qint32 score2 = 0;
    qint32 sertno = 0;
};
struct StoredAttendance {
    qint64 rowId = 0;
    qint32 state = 0;
    QString description;
};
// (student id, calendar day) of an attendance row.
using AttendanceKey = std::pair<qint32, qint64>;

// Every live Exams row of the class in one query, by student id; of two rows for one student the
// first stored counts, as in the single lookups.
std::map<qint32, StoredExam> ReadClassExams(qint32 classId);
// Every live Attendance row of the class in one query, by student and day; the first stored row
// of a student and day counts.
std::map<AttendanceKey, StoredAttendance> ReadClassAttendance(qint32 classId);

}
