/*
 * Sets the line style, weight or colour of one border of a range by rewriting the border lines
 * kept in each cell's format. The constructor checks the border index once. Each setter checks its
 * own value and raises 1004 before any cell changes. It then hands a small change to changeLines,
 * which walks the range through Range::changeEachCell and decides which of a cell's own edge lines
 * that border stands for.
 */
#include "Border.h"

#include "ExcelError.h"
#include "Palette.h"

namespace excel {

namespace {

const QString Source = QStringLiteral("Border");

}

Border::Border(Range range, int index) : m_range(std::move(range)), m_index(index)
{
    // The index is checked here, so changeLines can rely on every index it sees being one that
    // CellFormat::border can hold or that its switch maps to an edge.
    if (index < xl::DiagonalDown || index > xl::InsideHorizontal)
        ExcelError::Raise(Source, QStringLiteral("There is no border %1").arg(index));
}

void Border::setLineStyle(int lineStyle)
{
    if (lineStyle != xl::Continuous && lineStyle != xl::None)
        ExcelError::Raise(Source, QStringLiteral("There is no line style %1").arg(lineStyle));
    changeLines([&](BorderLine& line) { line.lineStyle = lineStyle; });
}

void Border::setWeight(int weight)
{
    if (weight != xl::Hairline && weight != xl::Thin && weight != xl::Medium && weight != xl::Thick)
        ExcelError::Raise(Source, QStringLiteral("There is no border weight %1").arg(weight));
    changeLines([&](BorderLine& line) { line.weight = weight; });
}

void Border::setColorIndex(int colorIndex)
{
    if (!Palette::Contains(colorIndex) && colorIndex != xl::Automatic)
        ExcelError::Raise(Source, QStringLiteral("There is no colour index %1").arg(colorIndex));
    changeLines([&](BorderLine& line) { line.colorIndex = colorIndex; });
}

// An inside line is the right (or bottom) edge of one cell and the left (or top) edge of the
// next, so both cells carry it.
void Border::changeLines(const std::function<void(BorderLine& line)>& change)
{
    // The area is read once so each cell can be tested against the range's outer rows and columns.
    // For B2:D4, EdgeLeft changes only the left lines of B2, B3 and B4.
    const CellArea area = m_range.Area();
    m_range.changeEachCell([&](int row, int column, CellFormat& format) {
        switch (m_index) {
        case xl::EdgeLeft:
            if (column == area.firstColumn)
                change(format.border(xl::EdgeLeft));
            break;
        case xl::EdgeTop:
            if (row == area.firstRow)
                change(format.border(xl::EdgeTop));
            break;
        case xl::EdgeBottom:
            if (row == area.lastRow)
                change(format.border(xl::EdgeBottom));
            break;
        case xl::EdgeRight:
            if (column == area.lastColumn)
                change(format.border(xl::EdgeRight));
            break;
        // In B2:D2 this sets the right lines of B2 and C2 and the left lines of C2 and D2. The
        // outer left of B2 and the outer right of D2 stay as they were.
        case xl::InsideVertical:
            if (column < area.lastColumn)
                change(format.border(xl::EdgeRight));
            if (column > area.firstColumn)
                change(format.border(xl::EdgeLeft));
            break;
        case xl::InsideHorizontal:
            if (row < area.lastRow)
                change(format.border(xl::EdgeBottom));
            if (row > area.firstRow)
                change(format.border(xl::EdgeTop));
            break;
        // Every other index changes the line of that same index in every cell of the range.
        default:
            change(format.border(m_index));
        }
    });
}

}
