#pragma once

#include <QString>

class Class;

// The class's one save road: the transaction, the claim of the row's version and the writes of its
// Classes and CL01 rows together. The class commands are thin callers of it.
namespace ModuleClassStorage {

// Raises 666 from the source, naming the value by the class dialog's caption in the interface
// language, when the class's first or last day (and, with times, its start or end time) is no day
// from 1 January 100 to 31 December 9999.
void CheckDates(const Class& record, bool withTimes, const QString& source);

// Refuses, before anything is written, a class whose dates or times are no day from 1 January 100
// to 31 December 9999, whose first day lies after its last day, or that has neither a course
// title nor a school code nor a college code (666 with the user's text).
void CheckBeforeSave(const Class& record);
// Checks the class, then inserts its Classes and CL01 rows in one transaction; the class holds the
// new id and version 0, or, when the save fails, the id of a class not stored and nothing is stored.
void InsertClass(Class& record);
// Checks the class, then claims its live row at the version it was loaded with and writes it with
// its times of day, in one transaction; a class changed or deleted in another copy of the program
// since it was loaded is refused (666) and nothing is written. On success the class holds the
// row's new version, so it can be saved again, and the version is announced
// (EventDispatcher::FireOnClassStored).
void UpdateClass(Class& record);
// Claims the loaded class's row and marks it deleted with its attendance, class changes,
// enrolments, marks and times of day, in one transaction; refused as UpdateClass is.
void DeleteClass(const Class& record);

}
