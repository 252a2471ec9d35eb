#pragma once

#include "Class.h"
#include "RecordSetWrapper.h"
#include "Student.h"

#include <QSet>
#include <optional>

// The enrolment routines of the program's shared helper module: a student's classes out of the
// enrolment join, their storage, and the enrolment state the student lists filter by.
namespace ModuleActionHelper {

// Every live enrolment of every student with its class's and teacher's columns, opened once per
// load of many students and narrowed to each of them by ReadStudentClasses.
RecordSetWrapper OpenEnrolmentJoin();
// The same join for one student alone, for re-reading a single student.
RecordSetWrapper OpenEnrolmentJoinOf(qint32 studentId);
// Gives each student its classes in the order of enrolment from one pass over the enrolment join,
// of all students or of the one given: a class is one record for all its students here, which
// nothing that reads them changes.
void ReadClassesOf(const std::vector<std::shared_ptr<Student>>& students,
                   std::optional<qint32> onlyStudent = std::nullopt);
// The student's classes, in the order they were enrolled, as new records; leaves the join
// filtered to the student. A live enrolment whose class row is deleted or missing gives a class
// with the enrolment's class id and nothing else, so that a save keeps the enrolment as it was.
Student::ClassCollection ReadStudentClasses(qint32 studentId, RecordSetWrapper& join);
// Narrows a result of many students' rows, with an "idstudent" column, to the student's rows.
void NarrowToStudent(RecordSetWrapper& rows, qint32 studentId);
// The class of the current row of an enrolment query with the columns of the enrolment join:
// its id from "idclass", its course title, codes, dates, teacher and weekdays.
std::shared_ptr<Class> ReadEnrolledClass(const RecordSetWrapper& row);
// Rewrites the student's enrolments to the classes' ids in one transaction (a savepoint inside the
// student's save): the attendance and marks of each class left are marked deleted. A class marked
// deleted is enrolled anew only where its enrolment was live already.
void SaveStudentClasses(qint32 studentId, const Student::ClassCollection& classes);
// Whether the class's row is there and not marked deleted; inside a save's transaction, so that
// nothing is stored beside a class that another copy deleted.
bool ClassIsLive(qint32 classId);
// The class ids of all the student's enrolment rows, live or marked deleted (as another copy's
// deletion of a class marks them), so that a save tells the classes held before from those added.
QSet<qint32> EnrolmentRowsOf(qint32 studentId);
// Some class of the student is running or not started yet on the calendar date today.
bool IsEnrolled(const Student& student, double today = Class::Today());
// Some class of the student has finished before the calendar date today.
bool WasEnrolled(const Student& student, double today = Class::Today());

}
