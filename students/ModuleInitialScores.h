#pragma once

class Student;

// A student's four initial scores (listening, grammar, reading, vocabulary), kept in columns of
// Students.
namespace ModuleInitialScores {

// Adds the score columns when the database lacks them; reports nothing.
void EnsureScoreColumns();
// Sets the four scores from the student's live row (Null as 0); with no such row they stay as
// they are. A stored score outside 16 bits raises an overflow.
void LoadScores(Student& student);
// Writes the four scores into the student's live row, when they were read before.
void SaveScores(Student& student);

}
