#include "Font.h"

#include "ExcelError.h"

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
    if (size < MinSize || size > MaxSize)
        ExcelError::Raise(Source, QStringLiteral("A font size must lie between 1 and 409"));
    m_range.changeEachCell([&](int, int, CellFormat& format) { format.fontSize = size; });
}

void Font::setName(const QString& name)
{
    if (name.trimmed().isEmpty())
        ExcelError::Raise(Source, QStringLiteral("A font needs a name"));
    m_range.changeEachCell([&](int, int, CellFormat& format) { format.fontName = name; });
}

}
