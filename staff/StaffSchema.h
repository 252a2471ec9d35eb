#pragma once

#include <vector>

// The staff tables' part of the schema upgrade at every start: each step probes and, only when the
// probe fails, makes what it looks for. No step raises or reports; what fails is tried again at
// the next start.
namespace StaffSchema {

using Step = void (*)();

// The columns of Teachers that the starting database lacks, the kind of every older row (0),
// and the version column of the rows the person editor saves back.
void UpgradeTeachers();
void EnsureSalaryInfoTable();
void EnsureT01Table();
// In the order they run: Teachers first, then the tables keyed by its ids, then the day statuses.
std::vector<Step> Steps();
// Runs every step in order.
void Run();

}
