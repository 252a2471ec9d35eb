/*
 * Turns A1 references and row and column numbers into rectangles of cells, and tests rectangles
 * for containment and overlap. Cell is the single place where rows and columns are checked against
 * the sheet's limits. Parse uses Cell for each corner and joins two corners with Spanning.
 */
#include "CellArea.h"

#include "ExcelError.h"
#include "XlConstants.h"

#include <QRegularExpression>
#include <algorithm>

namespace excel {

namespace {

const QString Source = QStringLiteral("Range");

// Reads letters as a base-26 number with no zero digit, so "AB" gives 1 × 26 + 2 = 28. Lower case
// is accepted because the letters are upper-cased first.
int columnNumber(const QString& letters)
{
    int number = 0;
    for (const QChar letter : letters.toUpper())
        number = number * 26 + (letter.unicode() - 'A' + 1);
    return number;
}

}

CellArea CellArea::Cell(int row, int column)
{
    if (row < 1 || row > xl::MaxRows || column < 1 || column > xl::MaxColumns)
        ExcelError::Raise(Source, QStringLiteral("There is no cell at row %1, column %2").arg(row).arg(column));
    return {row, column, row, column};
}

CellArea CellArea::Spanning(const CellArea& first, const CellArea& second)
{
    return {std::min(first.firstRow, second.firstRow), std::min(first.firstColumn, second.firstColumn),
            std::max(first.lastRow, second.lastRow), std::max(first.lastColumn, second.lastColumn)};
}

CellArea CellArea::Parse(const QString& reference)
{
    // The pattern only limits letters to 1 to 3 and digits to 1 to 7. Cell then rejects a row or
    // column beyond the sheet, or row 0, with 1004.
    static const QRegularExpression pattern(
        QStringLiteral("^\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7})(?::\\$?([A-Za-z]{1,3})\\$?([0-9]{1,7}))?$"));
    const QRegularExpressionMatch match = pattern.match(reference.trimmed());
    if (!match.hasMatch())
        ExcelError::Raise(Source, QStringLiteral("'%1' is not a cell reference").arg(reference));
    const CellArea first = Cell(match.captured(2).toInt(), columnNumber(match.captured(1)));
    if (match.captured(3).isEmpty())
        return first;
    // Spanning sorts the corners, so "D10:B2" gives the same area as "B2:D10".
    return Spanning(first, Cell(match.captured(4).toInt(), columnNumber(match.captured(3))));
}

bool CellArea::contains(int row, int column) const
{
    return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
}

bool CellArea::intersects(const CellArea& other) const
{
    return firstRow <= other.lastRow && other.firstRow <= lastRow && firstColumn <= other.lastColumn
        && other.firstColumn <= lastColumn;
}

}
