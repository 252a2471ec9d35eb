#pragma once

#include <QString>
#include <vector>

// The plain list reports: a header row and one row per query row, written as
// the fields are read.
namespace ModuleListReport
{

struct Column {
    const char* header;
    const char* field;
};

// A new workbook with the headers in row 1 and, from row 2, the named fields of
// each row of the query on the shared connection; shown at the end. A failing
// query or write leaves the workbook unshown and reaches the caller.
void Write(const QString& sql, const std::vector<Column>& columns);

} // namespace ModuleListReport
