#pragma once

#include <QtGlobal>
#include <memory>
#include <vector>

struct DubaiStudent;
class RecordSetWrapper;
class Student;

// A student's extended personal data and running number, kept in columns of Students.
namespace ModuleDubaiStudent {

// Adds the extended columns when the database lacks them and, when the number column is new,
// numbers the students not marked deleted; reports nothing.
void EnsureExtendedColumns();
// The extended data of the live row with that id; an empty record when there is none.
std::shared_ptr<DubaiStudent> LoadExtendedData(qint32 id);
// Gives each student the extended data of its live row (an empty record when there is none), read
// for all of them with one query.
void LoadExtendedDataOf(const std::vector<std::shared_ptr<Student>>& students);
// The extended data of the current row of a query that selects the Students columns.
std::shared_ptr<DubaiStudent> ReadExtendedData(const RecordSetWrapper& row);
// Writes the extended data into the student's live row, when it was read before. The date of
// birth is a day number, Null when there is none; the student number is never written, since it
// was given once when the column was added.
void SaveExtendedData(Student& student);
// The student's place, from 1, among the students not marked deleted in id order; raises 666
// when no such student has an id up to the given one.
qint32 GetStudentNumber(qint32 id);

}
