#pragma once

#include "Command.h"
#include "Variant.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class Class;
class Student;

// What the student storage routines share: the column writers, the transaction around a save and
// the save of a whole student with its dependent parts.
namespace ModuleStudentStorage {

// One column and the value bound for it.
struct ColumnValue {
    QString column;
    ado::ParameterType type;
    Variant value;
};
using Columns = std::vector<ColumnValue>;

// One dependent part of a student's save.
using DependentSave = void (*)(Student& student);

// Updates the rows of the table that are not marked deleted and match every key; gives the number
// of rows changed. Nothing is written when there are no values.
qint64 UpdateLiveRows(const QString& table, const Columns& values, const Columns& keys);
// Inserts one row of the columns; gives the number of rows added.
qint64 InsertRow(const QString& table, const Columns& columns);
// Updates the live rows that match the keys or, when none changed, inserts one row of keys and values.
void UpdateElseInsert(const QString& table, const Columns& values, const Columns& keys);

// A stored value as a 16-bit number; Null reads as 0, a value out of range raises an overflow.
qint16 ShortInteger(const Variant& value);

// Refuses a student without first name and surname, then inserts its row and runs the saves, all
// in one transaction; the student holds the new id, or keeps its id and family record when the
// save fails.
void InsertStudent(Student& student, const std::vector<DependentSave>& saves);
// Updates the student's live row and runs the saves in one transaction; a student whose row is
// gone or marked deleted, or was saved by another copy since it was loaded, is reported (666) and
// nothing is written. On success the student holds the row's new version.
void UpdateStudent(Student& student, const std::vector<DependentSave>& saves);
// Inside a save's transaction: claims the student's row for this save (see RowVersion::Claim).
void ClaimStudent(const Student& student);

// Saves only the student's classes, or only its marks, after claiming its row (see ClaimStudent),
// in one transaction; the student holds the row's new version after the save.
void SaveEnrolments(Student& student, const std::vector<std::shared_ptr<Class>>& classes);
void SaveMarks(Student& student);

// The dependent saves of the enrolments and of the photo, in the form the save lists take.
void SaveClassesOf(Student& student);
void SavePictureOf(Student& student);

}
