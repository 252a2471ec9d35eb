#pragma once

// The father's and the mother's data of a student, kept in columns of Students.
namespace ParentModule {

// Adds the father's and the mother's columns when the database lacks them; reports nothing.
void EnsureParentColumns();

}
