#pragma once

#include "RowClaim.h"
#include "RowStatements.h"
#include "Variant.h"

#include <QString>
#include <memory>
#include <set>
#include <vector>

class Class;
class Student;

// The student's one save road: the transaction, the claim of the row's version and the writes of
// the student's own row and every dependent part, in one order; and the column writers the parts
// share.
namespace ModuleStudentStorage {

using ColumnValue = ado::ColumnValue;
using Columns = ado::ColumnValues;

// The dependent parts of a student, in the order every save writes them.
enum class Part { Enrolments, Photo, EnrolmentForm, Family, Scores, Parents, Emergency, Extended };
using Parts = std::set<Part>;
// Every part: what a save from the card and "Old Student DB" write.
const Parts& AllParts();

// Updates the rows of the table that are not marked deleted and match every key; gives the number
// of rows changed. Nothing is written when there are no values.
qint64 UpdateLiveRows(const QString& table, const Columns& values, const Columns& keys);
// Inserts one row of the columns; gives the number of rows added.
qint64 InsertRow(const QString& table, const Columns& columns);
// Updates the live rows that match the keys or, when none changed, inserts one row of keys and values.
void UpdateElseInsert(const QString& table, const Columns& values, const Columns& keys);

// A stored value as a 16-bit number; Null reads as 0, a value out of range raises an overflow.
qint16 ShortInteger(const Variant& value);

// Refuses (666), before anything is written, a student whose first name and surname are both empty
// or blanks, or who holds a date that is no day from 1 January 100 to 31 December 9999.
void CheckBeforeSave(Student& student);
// Checks the student (see CheckBeforeSave), then inserts its row and writes the parts, all
// in one transaction; the student holds the new id and version 0, or keeps its id and family
// record when the save fails.
void InsertStudent(Student& student, const Parts& parts = AllParts());
// Checks the student as an insert does, then claims the student's live row at the version it was
// loaded with, updates it and writes the parts, in one transaction; a student whose row is gone or marked deleted, or was saved by
// another copy since it was loaded, is reported (666) and nothing is written. On success the
// student holds the row's new version, so it can be saved again.
// Either save, when it writes the enrolments, first refuses (666, in the card's words) a class the
// student has no enrolment row of that another copy deleted, and announces its deletion
// (EventDispatcher::FireOnClassDeleted); classes held before are kept as SaveStudentClasses keeps them.
void UpdateStudent(Student& student, const Parts& parts = AllParts());
// A student not stored yet is inserted, a stored one updated, with every part.
void SaveStudent(Student& student);
// Inside a save's transaction: claims the student's row for this save (see RowVersion::Claim).
void ClaimStudent(const Student& student, ado::RowClaim::Intent intent = ado::RowClaim::Intent::Save);
// Claims the loaded student's row and marks it and every dependent row of its own deleted, in one
// transaction; refused (666) when another copy changed or deleted the student meanwhile.
void DeleteStudent(const Student& student);

// Saves only the student's classes, or only its marks after an edit of those in one class, after
// claiming its row (see ClaimStudent), in one transaction; the student holds the row's new version
// (and its new classes) after the save. Every update here announces the stored version
// (EventDispatcher::FireOnStudentStored). A refused change of the classes is told in the words of a
// change made from the student list.
// A class that another copy deleted takes nothing: a class not held before, or the class whose
// marks were edited, that is no longer live is refused (666, in the words of the student list or of
// the marks) before anything is written, and its deletion is announced
// (EventDispatcher::FireOnClassDeleted), so that this copy's windows show what is stored.
void SaveEnrolments(Student& student, const std::vector<std::shared_ptr<Class>>& classes);
void SaveMarks(Student& student, const Class& editedClass);
// What the refusals of a deleted class say, "{1}" standing for the class; the language files of
// the student list ([Messages] class_deleted) and of the student card ([Marks] class_deleted) give
// them in the interface language.
extern const QString EnrolmentClassDeletedWords;
extern const QString MarksClassDeletedWords;
// What the card's refused save says of a class chosen in it that another copy deleted; the card's
// language file gives it as [General] class_deleted.
extern const QString CardClassDeletedWords;
// Saves only the student's photo the same way; the student holds the photo and the row's new
// version after the save.
void SavePhoto(Student& student, const QByteArray& picture);

}
