#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class Class;
class RecordSetWrapper;
class Student;

// The routines of the program's shared helper module that load students for the reports, store a
// student's photo, and order and pad what the student list shows.
namespace ModuleActionHelper {

// Sets the student's names, address, phones and description from a row with those columns of Students.
void ReadNamesAndAddress(Student& student, const RecordSetWrapper& row);
// A new student with the id, row version, names, address, phones, gender, emergency contact and
// DateQ of a row of Students.
std::shared_ptr<Student> ReadStudent(const RecordSetWrapper& row);
// Reads into a student read for a list the own columns of its live row that the list leaves out
// (address, mobile phone, description, gender, emergency contact, DateQ, and the full name,
// placement test and note of its extended data); a row deleted meanwhile leaves them empty.
void ReadRestOfStudent(Student& student);
// Empties the list and fills it with a new student per row of the query (which selects
// Students.*), each with its own columns, classes, enrolment form and family record. The classes,
// enrolment forms and family records of all students are read by one query each, whatever the
// number of students; a class is one record for all its students.
void LoadStudentsWithDetails(std::vector<std::shared_ptr<Student>>& students, const QString& sql);
// Inside the student's save, after the claim of its row: writes the picture into the row; with no
// picture nothing is written and a photo stored earlier stays.
void SaveStudentPicture(qint32 studentId, const std::optional<QByteArray>& picture);
// Orders the classes by first day and then by last day, earliest first; classes with the same
// days keep their order.
void SortClassesByDate(std::vector<std::shared_ptr<Class>>& classes);
// Puts spaces in front of a text of one to three characters to make it four long, so that short
// numbers line up and sort as text; an empty or longer text comes back as it is.
QString PadToFour(const QString& text);

}
