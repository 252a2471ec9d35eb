#pragma once

#include <QString>

namespace excel {

// A rectangle of cells on one sheet, rows and columns counted from 1, both corners included.
struct CellArea {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    // One cell; raises 1004 outside the sheet's rows and columns.
    static CellArea Cell(int row, int column);
    // The smallest rectangle holding both areas.
    static CellArea Spanning(const CellArea& first, const CellArea& second);
    // An A1 reference such as "A1", "$B$2:$D$10"; raises 1004 for anything else.
    static CellArea Parse(const QString& reference);

    bool contains(int row, int column) const;
    bool intersects(const CellArea& other) const;
    bool isSingleCell() const { return firstRow == lastRow && firstColumn == lastColumn; }

    bool operator==(const CellArea&) const = default;
};

}
