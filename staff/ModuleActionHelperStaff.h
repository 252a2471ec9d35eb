#pragma once

#include "Teacher.h"

#include <memory>

// The staff storage of the program's shared helper module: tables Teachers (one row per person),
// T01 (marital status, qualification and gender) and SalaryInfo (job title, salary date and
// amounts), on the shared connection. Every routine raises what the database raises; the caller's
// transaction undoes what a failed save had already written.
namespace ModuleActionHelper {

// Raises 666 "Enter firstname and surname." when either name is empty.
void CheckTeacherName(const Teacher& person);
// Inserts the person's Teachers row and gives the record its new id and version 0.
void InsertTeacher(Teacher& person);
// Updates the person's live Teachers row of the version the record holds; raises 666 when the row
// was changed in another copy of the program or deleted meanwhile. The kind is never written.
// On success the record holds the row's new version.
void UpdateTeacher(Teacher& person);
void InsertT01(const Teacher& person);
void InsertSalaryInfo(const Teacher& person);
// Update the person's live row, or insert one when there is none: never a second live row.
void SaveT01(const Teacher& person);
void SaveSalaryInfo(const Teacher& person);
// Appends every live person of the kind, ordered by first name and surname, with the extras and
// salary data; two queries whatever the number of persons.
void LoadTeachers(qint32 kind, TeacherList& persons);
// Stores the person through "Old Teacher DB" (a stored person) or "New Teacher DB" in one
// transaction. When it fails, the record gets back the id and version it had before, as the
// rollback left its rows, and the error is raised again.
void StoreTeacher(const std::shared_ptr<Teacher>& person);
// Marks the person's Teachers and T01 rows deleted, both or neither. Salary data, day statuses and
// the classes that name the person stay as they are.
void DeleteTeacher(qint32 id);

}
