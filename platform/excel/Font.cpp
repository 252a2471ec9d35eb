/*
 * Changes font settings in every cell of a range through Range::changeEachCell. Each setter first
 * checks its value and raises 1004 before touching any cell, so a rejected value leaves the whole
 * range unchanged.
 */
#include "Font.h"

#include "ExcelError.h"
#include "Palette.h"

#include <algorithm>

namespace excel {

namespace {

const QString Source = QStringLiteral("Font");
constexpr double MinSize = 1;
constexpr double MaxSize = 409;

}

Font::Font(Range range) : m_range(std::move(range)) {}

void Font::setBold(bool bold)
{
    m_range.changeEachCell([&](int, int, CellFormat& format) { format.bold = bold; });
}

void Font::setSize(double size)
{
    // Both limits are included: 1 and 409 are accepted, while 0.5 and 410 raise.
    if (size < MinSize || size > MaxSize)
        ExcelError::Raise(Source, QStringLiteral("A font size must lie between 1 and 409"));
    m_range.changeEachCell([&](int, int, CellFormat& format) { format.fontSize = size; });
}

void Font::setName(const QString& name)
{
    // A name of only spaces is rejected, but an accepted name is stored as given, spaces included.
    if (name.trimmed().isEmpty())
        ExcelError::Raise(Source, QStringLiteral("A font needs a name"));
    m_range.changeEachCell([&](int, int, CellFormat& format) { format.fontName = name; });
}


void Font::setStrikethrough(bool on)
{
    m_range.changeEachCell([&](int, int, CellFormat& format) { format.strikethrough = on; });
}

void Font::setSuperscript(bool on)
{
    m_range.changeEachCell([&](int, int, CellFormat& format) {
        format.superscript = on;
        // Only switching superscript on clears subscript. Switching it off leaves subscript as it
        // was.
        if (on)
            format.subscript = false;
    });
}

void Font::setSubscript(bool on)
{
    m_range.changeEachCell([&](int, int, CellFormat& format) {
        format.subscript = on;
        if (on)
            format.superscript = false;
    });
}

void Font::setOutlineFont(bool on)
{
    m_range.changeEachCell([&](int, int, CellFormat& format) { format.outlineFont = on; });
}

void Font::setShadow(bool on)
{
    m_range.changeEachCell([&](int, int, CellFormat& format) { format.shadow = on; });
}

void Font::setUnderline(int style)
{
    // Any style not in this list, such as a plain 0, raises instead of being stored.
    const int styles[] = {xl::UnderlineStyleNone, xl::UnderlineStyleSingle, xl::UnderlineStyleDouble,
                          xl::UnderlineStyleSingleAccounting, xl::UnderlineStyleDoubleAccounting};
    if (std::find(std::begin(styles), std::end(styles), style) == std::end(styles))
        ExcelError::Raise(Source, QStringLiteral("There is no underline style %1").arg(style));
    m_range.changeEachCell([&](int, int, CellFormat& format) { format.underline = style; });
}

void Font::setColorIndex(int colorIndex)
{
    if (colorIndex != xl::Automatic && !Palette::Contains(colorIndex))
        ExcelError::Raise(Source, QStringLiteral("There is no colour %1 in the palette").arg(colorIndex));
    m_range.changeEachCell([&](int, int, CellFormat& format) { format.fontColorIndex = colorIndex; });
}

}
