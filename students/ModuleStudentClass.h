#pragma once

// A student's marks, certificate number and notes in each of the student's classes, kept in
// table Exams.
namespace ModuleStudentClass {

// Adds the certificate-number and notes columns of Exams when the database lacks them; reports
// nothing.
void EnsureExamColumns();

}
