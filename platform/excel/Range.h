#pragma once

#include "CellArea.h"
#include "CellFormat.h"
#include "Variant.h"

#include <functional>
#include <memory>

namespace excel {

class Border;
class Font;
class Interior;
class Worksheet;

// A rectangle of cells of one sheet; a single cell is a one-cell range. A range is a handle:
// copies change the same cells.
class Range {
public:
    Range(std::shared_ptr<excel::Worksheet> sheet, const CellArea& area);

    int Row() const { return m_area.firstRow; }
    int Column() const { return m_area.firstColumn; }
    const CellArea& Area() const { return m_area; }
    excel::Worksheet& Worksheet() const { return *m_sheet; }

    // Every cell of the range gets the value: a text stays text, a number a number, a date a
    // date; the empty text, empty and Null clear the cells.
    void setValue(const Variant& value) const;
    void Select() const;
    excel::Interior Interior() const;
    excel::Font Font() const;
    // General, Left, Center or Right.
    void setHorizontalAlignment(int alignment) const;
    // A number format code of days, months and years ("dd mmm yyyy") or "General".
    void setNumberFormat(const QString& code) const;
    // DiagonalDown (5) to InsideHorizontal (12).
    excel::Border Borders(int index) const;
    // Merging keeps only the top left cell's value, as Excel does.
    void setMergeCells(bool merge) const;
    // The whole columns of this range.
    Range EntireColumn() const;
    // Sets each column of the range to the width of its longest text within the range.
    void AutoFit() const;
    void setColumnWidth(double width) const;

    // Changes the format of every cell of the range in place.
    void changeEachCell(const std::function<void(int row, int column, CellFormat& format)>& change) const;

private:
    std::shared_ptr<excel::Worksheet> m_sheet;
    CellArea m_area;
};

}
