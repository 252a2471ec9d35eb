/*
 * Sets the fill of every cell of a range. The colour and the pattern live side by side in
 * CellFormat, and setColorIndex keeps them consistent.
 */
#include "Interior.h"

#include "ExcelError.h"
#include "Palette.h"

namespace excel {

namespace {

const QString Source = QStringLiteral("Interior");

}

Interior::Interior(Range range) : m_range(std::move(range)) {}

void Interior::setColorIndex(int colorIndex)
{
    if (!Palette::Contains(colorIndex) && colorIndex != xl::None && colorIndex != xl::Automatic)
        ExcelError::Raise(Source, QStringLiteral("There is no colour index %1").arg(colorIndex));
    // A palette colour sets a solid fill. None or Automatic clears both colour and pattern, so
    // Automatic is never stored.
    const bool filled = Palette::Contains(colorIndex);
    m_range.changeEachCell([&](int, int, CellFormat& format) {
        format.interiorColorIndex = filled ? colorIndex : xl::None;
        format.interiorPattern = filled ? xl::Solid : xl::None;
    });
}

void Interior::setPattern(int pattern)
{
    if (pattern != xl::Solid && pattern != xl::None)
        ExcelError::Raise(Source, QStringLiteral("There is no pattern %1").arg(pattern));
    // Only the pattern changes, so setting None and then Solid brings back the colour kept in
    // interiorColorIndex.
    m_range.changeEachCell([&](int, int, CellFormat& format) { format.interiorPattern = pattern; });
}

}
