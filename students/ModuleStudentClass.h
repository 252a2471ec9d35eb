#pragma once

#include <QtGlobal>
#include <memory>
#include <vector>

class Class;
struct ClassStudentData;
class Student;

// A student's marks, certificate number and notes in each of the student's classes, kept in
// table Exams.
namespace ModuleStudentClass {

// Adds the certificate-number and notes columns of Exams when the database lacks them; reports
// nothing.
void EnsureExamColumns();
// A new marks entry of the student in the class, filled from their live Exams row when there is
// one. A stored mark outside 16 bits raises an overflow.
std::shared_ptr<ClassStudentData> LoadClassStudentData(const Student& student, const Class& studentClass);
// Gives each student the marks list of its classes, read for all of them with one query, so that
// reading their marks asks nothing more of the database.
void LoadMarksOfStudents(const std::vector<std::shared_ptr<Student>>& students);
// Writes the entries of the student's marks list in one transaction, each by update or else
// insert; entries of classes the student no longer has, of classes deleted meanwhile, or of another
// id, are not written.
void SaveStudentMarks(Student& student);
// Reads the student's marks in the class again into the marks list, when the list was built and
// the student still has the class, so that a later save writes what another window stored.
void ReloadClassMarks(Student& student, qint32 classId);
// Updates the entry's live Exams row; true when a row changed.
bool UpdateExamRow(const ClassStudentData& entry);
// Inserts an Exams row for the entry; true when a row was added.
bool InsertExamRow(const ClassStudentData& entry);

}
