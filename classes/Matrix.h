#pragma once

#include "GridCell.h"

#include <functional>
#include <memory>
#include <vector>

// The class journal as a table of cells addressed by column, then row (row 0 is the header). It
// announces every change of a cell's look to its one listener, synchronously.
class Matrix {
public:
    // Replaces every cell by a new one: not marked, empty texts, width 700. Sizes and indexes are
    // 32-bit; a table whose cell count does not fit raises an overflow and creates no cells.
    void Initialize(qint32 cols, qint32 rows);
    // Puts the caller's own cell object at the place.
    void AddCell(qint32 col, qint32 row, std::shared_ptr<GridCell> cell);
    qint32 RowCount() const { return m_rows; }
    qint32 ColCount() const { return m_cols; }
    qint32 width(qint32 col, qint32 row) const { return cell(col, row).width(); }
    void setWidth(qint32 col, qint32 row, qint32 width) { cell(col, row).setWidth(width); }
    qint32 CellType(qint32 col, qint32 row) const { return cell(col, row).CellType(); }
    void setCellType(qint32 col, qint32 row, qint32 type);
    const QString& name(qint32 col, qint32 row) const { return cell(col, row).name(); }
    // Announces the change only for a text cell, the one kind that shows its name and can change.
    void setName(qint32 col, qint32 row, const QString& name);
    QString CellValue(qint32 col, qint32 row) const { return cell(col, row).CellValue(); }
    // The cell refuses a value that is not numeric (666), and then nothing is announced.
    void setCellValue(qint32 col, qint32 row, const QString& value);
    const Variant& CellTag(qint32 col, qint32 row) const { return cell(col, row).Tag(); }
    void setCellTag(qint32 col, qint32 row, const Variant& tag) { cell(col, row).setTag(tag); }
    const QString& Description(qint32 col, qint32 row) const { return cell(col, row).Description(); }
    void setDescription(qint32 col, qint32 row, const QString& text) { cell(col, row).setDescription(text); }
    bool ChangedElsewhere(qint32 col, qint32 row) const { return cell(col, row).ChangedElsewhere(); }
    // Announces the place when the mark changes.
    void setChangedElsewhere(qint32 col, qint32 row, bool changed);
    // Steps an attendance cell to its next state; the place is announced whatever its kind.
    void DblClick(qint32 col, qint32 row);
    // The stored number of the cell, whatever its kind.
    const QString& StoredValue(qint32 col, qint32 row) const { return cell(col, row).StoredValue(); }

    // Hears (col, row) of each cell whose look may have changed.
    std::function<void(qint32 col, qint32 row)> OnValueChanged;

private:
    GridCell& cell(qint32 col, qint32 row) const;
    void announce(qint32 col, qint32 row) const;

    qint32 m_cols = 0;
    qint32 m_rows = 0;
    std::vector<std::shared_ptr<GridCell>> m_cells;
};
