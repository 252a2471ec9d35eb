/*
 * Holds the helpers that the coloured reports and the timetables share for dates and for failures.
 */
#include "ModuleReportSheet.h"

#include "ExcelCls.h"
#include "Range.h"

namespace ModuleReportSheet
{

void WriteDate(const excel::Range& cell, const Variant& day)
{
    // The day number becomes a date value, so the cell holds a date rather than a plain number.
    cell.setValue(Variant::FromDate(day.toDouble()));
    cell.setNumberFormat(QStringLiteral("dd mmm yyyy"));
}

void ShowAfterFailure(ExcelCls* book)
{
    if (!book)
        return;
    // Any error raised while showing is caught and dropped here.
    try {
        book->setVisible(true);
    } catch (...) {
    }
}

} // namespace ModuleReportSheet
