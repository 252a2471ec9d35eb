#pragma once

#include <QStringList>

// The school's own name, address and contact data, kept in the single row of table T02.
namespace ModuleSchoolInfo {

// The stored columns, in the order of the values below.
const QStringList& Columns();
// The stored values, in column order; none while nothing is stored.
QStringList Load();
// Replaces the row by one of the values, in one transaction, only while the stored values are
// still the ones loaded (`loaded`); what another copy of the program stored meanwhile is never
// written over: 666 is raised and nothing is written.
void Save(const QStringList& loaded, const QStringList& values);

}
