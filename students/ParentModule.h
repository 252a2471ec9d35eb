#pragma once

class Student;

// The father's and the mother's data of a student, kept in columns of Students.
namespace ParentModule {

// Adds the father's and the mother's columns when the database lacks them; reports nothing.
void EnsureParentColumns();
// Fills the student's father and mother from its live row; with no such row they stay as they are.
void LoadParents(Student& student);
// Writes the father and the mother into the student's live row, when they were read before.
void SaveParents(Student& student);

}
