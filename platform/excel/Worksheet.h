#pragma once

#include "CellArea.h"
#include "CellFormat.h"
#include "PageSetup.h"
#include "Variant.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace excel {

class Range;

// One sheet of a workbook: the cells written or formatted so far, column widths, merged areas,
// the selection and the page setup.
class Worksheet : public std::enable_shared_from_this<Worksheet> {
public:
    struct Cell {
        Variant value;
        CellFormat format;
    };
    using CellMap = std::map<std::pair<int, int>, Cell>; // by (row, column)

    excel::Range Cells(int row, int column);
    // The rectangle spanned by two ranges of this sheet.
    excel::Range Range(const excel::Range& cell1, const excel::Range& cell2);
    excel::Range Columns(int column);
    excel::PageSetup& PageSetup() { return m_pageSetup; }
    const excel::PageSetup& PageSetup() const { return m_pageSetup; }

    // The storage the ranges change and the file writer reads.
    Cell& cell(int row, int column) { return m_cells[{row, column}]; }
    CellMap& cells() { return m_cells; }
    const CellMap& cells() const { return m_cells; }
    void setColumnWidth(int column, double width) { m_columnWidths[column] = width; }
    const std::map<int, double>& columnWidths() const { return m_columnWidths; }
    // Merging replaces every merged area the new one overlaps.
    void merge(const CellArea& area);
    void unmerge(const CellArea& area);
    const std::vector<CellArea>& merges() const { return m_merges; }
    void select(const CellArea& area) { m_selection = area; }
    const CellArea& selection() const { return m_selection; }

private:
    CellMap m_cells;
    std::map<int, double> m_columnWidths;
    std::vector<CellArea> m_merges;
    CellArea m_selection;
    excel::PageSetup m_pageSetup;
};

}
