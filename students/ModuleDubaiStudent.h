#pragma once

// A student's extended personal data and running number, kept in columns of Students.
namespace ModuleDubaiStudent {

// Adds the extended columns when the database lacks them and, when the number column is new,
// numbers the students not marked deleted; reports nothing.
void EnsureExtendedColumns();

}
