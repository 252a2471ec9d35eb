/*
 * Works on a rectangle of one sheet's cells for values, formats, merging and column widths. A
 * Range holds a shared pointer to its Worksheet and an area, so Interior, Font and Border objects
 * made from it copy the handle and write to the same cells. Format changes all pass through
 * changeEachCell, which visits the area row by row. Values pass through storedValue, and widths
 * are set per column on the sheet.
 */
#include "Range.h"

#include "AppError.h"
#include "Border.h"
#include "DisplayText.h"
#include "ExcelError.h"
#include "Font.h"
#include "Interior.h"
#include "Worksheet.h"

#include <QStringList>
#include <algorithm>

namespace excel {

namespace {

const QString Source = QStringLiteral("Range");

constexpr double StandardFontSize = 11;
// Bold characters are about a tenth wider than regular ones.
constexpr double BoldWidening = 1.1;
// Room for the cell's padding, in characters.
constexpr double FitMargin = 1;
constexpr double MaxColumnWidth = 255;

// Empty text is stored as an empty Variant, so such a cell counts as empty for AutoFit. An object
// or an array raises a type mismatch instead.
Variant storedValue(const Variant& value)
{
    switch (value.kind()) {
    case Variant::Kind::Null:
        return Variant();
    case Variant::Kind::Text:
        return value.toText().isEmpty() ? Variant() : value;
    case Variant::Kind::Object:
    case Variant::Kind::Array:
        throw AppError(AppError::TypeMismatch, Source, QStringLiteral("Type mismatch"));
    default:
        return value;
    }
}

// The width in characters that shows the whole text of a cell.
double fittingWidth(const Worksheet::Cell& cell)
{
    qsizetype longestLine = 0;
    for (const QString& line : DisplayText(cell.value, cell.format.numberFormat).split(QLatin1Char('\n')))
        longestLine = std::max(longestLine, line.size());
    // A size of 0 means the standard font. For "Total" in 22-point bold, the scale is 22 / 11 ×
    // 1.1 = 2.2, giving 5 × 2.2 + 1 = 12 characters.
    double scale = cell.format.fontSize > 0 ? cell.format.fontSize / StandardFontSize : 1;
    if (cell.format.bold)
        scale *= BoldWidening;
    return std::min(longestLine * scale + FitMargin, MaxColumnWidth);
}

// A cell merged across several columns shares its width with them, so AutoFit leaves it out. A
// merge within one column still counts.
bool inWideMerge(const Worksheet& sheet, int row, int column)
{
    return std::any_of(sheet.merges().begin(), sheet.merges().end(), [&](const CellArea& merged) {
        return merged.firstColumn != merged.lastColumn && merged.contains(row, column);
    });
}

}

Range::Range(std::shared_ptr<excel::Worksheet> sheet, const CellArea& area) : m_sheet(std::move(sheet)), m_area(area) {}

void Range::setValue(const Variant& value) const
{
    // The value is converted once, before the loop, so a type mismatch raises before any cell
    // changes.
    const Variant stored = storedValue(value);
    for (int row = m_area.firstRow; row <= m_area.lastRow; ++row) {
        for (int column = m_area.firstColumn; column <= m_area.lastColumn; ++column)
            m_sheet->cell(row, column).value = stored;
    }
}

void Range::Select() const
{
    m_sheet->select(m_area);
}

Interior Range::Interior() const
{
    return excel::Interior(*this);
}

Font Range::Font() const
{
    return excel::Font(*this);
}

void Range::setHorizontalAlignment(int alignment) const
{
    if (alignment != xl::General && alignment != xl::Left && alignment != xl::Center && alignment != xl::Right)
        ExcelError::Raise(Source, QStringLiteral("There is no horizontal alignment %1").arg(alignment));
    changeEachCell([&](int, int, CellFormat& format) { format.horizontalAlignment = alignment; });
}

void Range::setNumberFormat(const QString& code) const
{
    // "General" in any letter case is stored as the empty code, which DisplayText shows in general
    // or short date form.
    const QString stored = code.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ? QString() : code;
    changeEachCell([&](int, int, CellFormat& format) { format.numberFormat = stored; });
}

Border Range::Borders(int index) const
{
    return excel::Border(*this, index);
}

void Range::setMergeCells(bool merge) const
{
    if (!merge) {
        m_sheet->unmerge(m_area);
        return;
    }
    // A one-cell range is not recorded as a merge at all.
    if (m_area.isSingleCell())
        return;
    m_sheet->merge(m_area);
    // Only cells the sheet already holds are visited. Every cell of the area except the top left
    // one loses its value, while formats are kept.
    for (auto& [address, cell] : m_sheet->cells()) {
        const auto [row, column] = address;
        if (m_area.contains(row, column) && !(row == m_area.firstRow && column == m_area.firstColumn))
            cell.value = Variant();
    }
}

Range Range::EntireColumn() const
{
    // Rows run from 1 to the sheet's last row, keeping this range's columns.
    return Range(m_sheet, {1, m_area.firstColumn, xl::MaxRows, m_area.lastColumn});
}

void Range::AutoFit() const
{
    // A column missing from widths had no non-empty cell to measure. operator[] starts a new
    // column at 0, so the first fitting width wins.
    std::map<int, double> widths;
    for (const auto& [address, cell] : m_sheet->cells()) {
        const auto [row, column] = address;
        if (cell.value.isEmpty() || !m_area.contains(row, column) || inWideMerge(*m_sheet, row, column))
            continue;
        widths[column] = std::max(widths[column], fittingWidth(cell));
    }
    for (int column = m_area.firstColumn; column <= m_area.lastColumn; ++column)
        m_sheet->setColumnWidth(column, widths.contains(column) ? widths[column] : xl::StandardWidth);
}

void Range::setColumnWidth(double width) const
{
    // Both 0 and 255 are accepted; 255 is also the cap AutoFit applies.
    if (width < 0 || width > MaxColumnWidth)
        ExcelError::Raise(Source, QStringLiteral("A column width must lie between 0 and 255"));
    for (int column = m_area.firstColumn; column <= m_area.lastColumn; ++column)
        m_sheet->setColumnWidth(column, width);
}

void Range::changeEachCell(const std::function<void(int row, int column, CellFormat& format)>& change) const
{
    for (int row = m_area.firstRow; row <= m_area.lastRow; ++row) {
        for (int column = m_area.firstColumn; column <= m_area.lastColumn; ++column)
            change(row, column, m_sheet->cell(row, column).format);
    }
}

}
