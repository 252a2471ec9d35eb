#pragma once

#include "RecordSetWrapper.h"

#include <memory>
#include <vector>

class Student;

// The enrolment-form and family-record routines of the program's shared helper module.
namespace ModuleActionHelper {

// Every live enrolment form with the names of its nationality and visa, opened once per load of
// many students and narrowed to each of them by ReadEnrolmentFields.
RecordSetWrapper OpenEnrolmentFormJoin();
// Every live family record with the id of each student linked to it (column idstudent).
RecordSetWrapper OpenFamilyJoin();
// Copies the student's enrolment form out of the join; changes nothing when the student has none.
// Leaves the join filtered to the student.
void ReadEnrolmentFields(Student& student, RecordSetWrapper& join);
// Sets the student's family record out of the join; changes nothing when the student has none.
// Leaves the join filtered to the student.
void ReadFamilyInfo(Student& student, RecordSetWrapper& join);
// Give each student the fields of its first live enrolment form, and its first family record,
// from one pass over the join; a student without one is left as it was.
void ReadEnrolmentFieldsOf(const std::vector<std::shared_ptr<Student>>& students);
void ReadFamilyInfoOf(const std::vector<std::shared_ptr<Student>>& students);
// Writes the enrolment-form fields the student was given (loaded or set) into its live form, or
// into a new one when it has none; a student given none writes nothing.
void SaveEnrolmentForm(Student& student);
// Writes the student's family record and links the student to it; a new record's id is stored
// back into the student. A record with id 0 and no text writes nothing.
void SaveFamilyInfo(Student& student);

}
