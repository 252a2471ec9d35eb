#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class Student;

// The routines of the program's shared helper module that load students for the reports and
// store a student's photo.
namespace ModuleActionHelper {

// Empties the list and fills it with a new student per row of the query (which selects
// Students.*), each with its own columns, classes, enrolment form and family record. The classes,
// enrolment forms and family records of all students are read by one query each, whatever the
// number of students.
void LoadStudentsWithDetails(std::vector<std::shared_ptr<Student>>& students, const QString& sql);
// Stores the picture through "Save Picture"; with no picture nothing is written and a photo
// stored earlier stays.
void SaveStudentPicture(qint32 studentId, const std::optional<QByteArray>& picture);

}
