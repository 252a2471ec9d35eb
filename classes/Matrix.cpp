/*
 * Keeps the journal's cells in one flat vector in row-major order. Every access goes through
 * cell(), which checks bounds and throws "subscript out of range" for a place outside the table.
 * The setters change the GridCell and then report the place to OnValueChanged, so the listener
 * reads the new look from the matrix.
 */
#include "Matrix.h"

#include "AppError.h"

#include <limits>

namespace {

const QString Source = QStringLiteral("Matrix");

}

void Matrix::Initialize(qint32 cols, qint32 rows)
{
    // The product is taken in 64 bits so that it cannot wrap before the check; 65536 columns by
    // 32768 rows gives 2^31, one past the 32-bit limit, and raises the overflow.
    const qint64 count = static_cast<qint64>(cols) * rows;
    if (cols < 0 || rows < 0 || count > std::numeric_limits<qint32>::max())
        throw AppError(AppError::Overflow, Source, QStringLiteral("Overflow"));
    // The cells are built in a local vector and moved in only at the end, so a failure while
    // building leaves the old table and its size as they were.
    std::vector<std::shared_ptr<GridCell>> cells;
    cells.reserve(static_cast<std::size_t>(count));
    for (qint64 index = 0; index < count; ++index) {
        auto fresh = std::make_shared<GridCell>();
        fresh->Initialize(GridCell::NotMarked, QString(), QString(), QString(), 700);
        cells.push_back(std::move(fresh));
    }
    m_cells = std::move(cells);
    m_cols = cols;
    m_rows = rows;
}

void Matrix::AddCell(qint32 col, qint32 row, std::shared_ptr<GridCell> cell)
{
    // Only the bounds check is wanted here; it throws before an out-of-range index can reach the
    // vector.
    this->cell(col, row);
    m_cells[static_cast<std::size_t>(col) + static_cast<std::size_t>(row) * m_cols] = std::move(cell);
}

void Matrix::setCellType(qint32 col, qint32 row, qint32 type)
{
    cell(col, row).setCellType(type);
    announce(col, row);
}

void Matrix::setName(qint32 col, qint32 row, const QString& name)
{
    GridCell& target = cell(col, row);
    target.setName(name);
    if (target.CellType() == GridCell::Text)
        announce(col, row);
}

void Matrix::setCellValue(qint32 col, qint32 row, const QString& value)
{
    // When the cell refuses the value, the exception skips the announce.
    cell(col, row).setCellValue(value);
    announce(col, row);
}

void Matrix::setChangedElsewhere(qint32 col, qint32 row, bool changed)
{
    GridCell& target = cell(col, row);
    // An unchanged mark returns early, so the listener hears nothing.
    if (target.ChangedElsewhere() == changed)
        return;
    target.setChangedElsewhere(changed);
    announce(col, row);
}

void Matrix::DblClick(qint32 col, qint32 row)
{
    cell(col, row).DblClick();
    announce(col, row);
}

GridCell& Matrix::cell(qint32 col, qint32 row) const
{
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        throw AppError(AppError::SubscriptOutOfRange, Source, QStringLiteral("Subscript out of range"));
    // With 5 columns, place (2, 3) is element 2 + 3*5 = 17.
    return *m_cells[static_cast<std::size_t>(col) + static_cast<std::size_t>(row) * m_cols];
}

void Matrix::announce(qint32 col, qint32 row) const
{
    if (OnValueChanged)
        OnValueChanged(col, row);
}
