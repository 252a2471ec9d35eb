#pragma once

// The times of day of a class, kept in table CL01.
namespace ModuleClassInfo {

// Creates table CL01 when the database lacks it; reports nothing.
void EnsureClassInfoTable();

}
