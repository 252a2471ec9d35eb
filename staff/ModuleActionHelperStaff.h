#pragma once

#include "Teacher.h"

#include <memory>

// The staff storage of the program's shared helper module: tables Teachers (one row per person),
// T01 (marital status, qualification and gender) and SalaryInfo (job title, salary date and
// amounts), on the shared connection. A person's one save road: the transaction, the claim of the
// row's version and the writes of all three tables together; the staff commands are thin callers.
namespace ModuleActionHelper {

// Raises 666 "Enter firstname and surname." when either name is empty or blanks, and 666 naming
// the date when a date is no day from 1 January 100 to 31 December 9999; the insert and the update
// both check so, before anything is written.
void CheckTeacher(const Teacher& person);
// Checks the person, then inserts the person's Teachers, T01 and SalaryInfo rows in one
// transaction; the record holds its new id and version 0, or, when the save fails, the id of a
// person not stored and nothing is stored.
void InsertTeacher(Teacher& person);
// Checks the person, then claims the person's live Teachers row at the version the record was
// loaded with and writes it, and updates (or inserts when missing) the T01 and SalaryInfo rows, in
// one transaction; raises 666 and writes nothing when the row was changed in another copy of the
// program or deleted meanwhile. The kind is never written. On success the record holds the row's
// new version, so it can be saved again.
void UpdateTeacher(Teacher& person);
// Appends every live person of the kind, ordered by first name and surname, with the extras and
// salary data; two queries whatever the number of persons.
void LoadTeachers(qint32 kind, TeacherList& persons);
// Stores the person through "Old Teacher DB" (a stored person) or "New Teacher DB", each one
// transaction. When it fails, the record keeps the id and version it had before, as the rollback
// left its rows, and the error is raised again.
void StoreTeacher(const std::shared_ptr<Teacher>& person);
// Claims the loaded person's row and marks its Teachers and T01 rows deleted, both or neither;
// refused as UpdateTeacher is. Salary data, day statuses and the classes that name the person
// stay as they are.
void DeleteTeacher(const Teacher& person);

}
