#pragma once

class Student;

// A student's second emergency contact and the special needs of both, kept in columns of
// Students.
namespace ModuleEmergency {

// Adds the emergency-contact columns when the database lacks them; reports nothing.
void EnsureEmergencyColumns();
// Fills the special needs and the second contact from the student's live row; with no such row
// they stay as they are.
void LoadEmergency(Student& student);
// Writes them into the student's live row, when they were read before.
void SaveEmergency(Student& student);

}
