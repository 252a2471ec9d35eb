/*
 * Builds Range objects over areas of this sheet and keeps its merged areas. Each Range holds a
 * shared pointer back to the sheet, so the sheet must already be owned by a shared_ptr when these
 * are called.
 */
#include "Worksheet.h"

#include "ExcelError.h"
#include "Range.h"

#include <algorithm>

namespace excel {

Range Worksheet::Cells(int row, int column)
{
    return excel::Range(shared_from_this(), CellArea::Cell(row, column));
}

Range Worksheet::Range(const excel::Range& cell1, const excel::Range& cell2)
{
    if (&cell1.Worksheet() != this || &cell2.Worksheet() != this)
        ExcelError::Raise(QStringLiteral("Worksheet"), QStringLiteral("A range must lie on one sheet"));
    return excel::Range(shared_from_this(), CellArea::Spanning(cell1.Area(), cell2.Area()));
}

Range Worksheet::Columns(int column)
{
    const CellArea first = CellArea::Cell(1, column);
    // CellArea::Cell resolves the column, and the rows then run from 1 to the sheet's last row.
    return excel::Range(shared_from_this(), {1, first.firstColumn, xl::MaxRows, first.lastColumn});
}

void Worksheet::merge(const CellArea& area)
{
    // Removing overlapping merges first keeps the stored areas disjoint.
    unmerge(area);
    m_merges.push_back(area);
}

void Worksheet::unmerge(const CellArea& area)
{
    std::erase_if(m_merges, [&](const CellArea& merged) { return merged.intersects(area); });
}

}
