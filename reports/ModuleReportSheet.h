#pragma once

#include "Variant.h"

namespace excel
{
class Range;
}
class ExcelCls;

// What the coloured reports and the timetables share in writing their sheets.
namespace ModuleReportSheet
{

// The day as a real date shown "dd mmm yyyy", such as 01 Mar 2024.
void WriteDate(const excel::Range& cell, const Variant& day);
// Shows what a failed report wrote so far, when it got as far as a workbook. A
// failure to show it is left unsaid: the report's own error is the one the user
// must see.
void ShowAfterFailure(ExcelCls* book);

} // namespace ModuleReportSheet
