/*
 * Holds a sheet's print settings. Each setter checks its value and raises 1004 before storing it,
 * so a rejected call keeps the earlier value.
 */
#include "PageSetup.h"

#include "ExcelError.h"
#include "XlConstants.h"

namespace excel {

namespace {

const QString Source = QStringLiteral("PageSetup");

// The largest paper number of Excel's list of paper sizes.
constexpr int LastPaperSize = 41;
constexpr int MaxPrintQuality = 65535;
constexpr int MinZoom = 10;
constexpr int MaxZoom = 400;

// Zero is allowed; only a negative margin raises.
double margin(double points)
{
    if (points < 0)
        ExcelError::Raise(Source, QStringLiteral("A margin cannot be negative"));
    return points;
}

}

void PageSetup::setLeftMargin(double points) { m_left = margin(points); }
void PageSetup::setRightMargin(double points) { m_right = margin(points); }
void PageSetup::setTopMargin(double points) { m_top = margin(points); }
void PageSetup::setBottomMargin(double points) { m_bottom = margin(points); }
void PageSetup::setHeaderMargin(double points) { m_header = margin(points); }
void PageSetup::setFooterMargin(double points) { m_footer = margin(points); }

void PageSetup::setPaperSize(int paperSize)
{
    // Paper sizes run from 1 to LastPaperSize. 0, which the getter reports until a size is set,
    // cannot be set here.
    if (paperSize < 1 || paperSize > LastPaperSize)
        ExcelError::Raise(Source, QStringLiteral("There is no paper size %1").arg(paperSize));
    m_paperSize = paperSize;
}

void PageSetup::setPrintQuality(int dotsPerInch)
{
    if (dotsPerInch < 1 || dotsPerInch > MaxPrintQuality)
        ExcelError::Raise(Source, QStringLiteral("There is no print quality of %1 dots per inch").arg(dotsPerInch));
    m_printQuality = dotsPerInch;
}

void PageSetup::setOrientation(int orientation)
{
    if (orientation != xl::Portrait && orientation != xl::Landscape)
        ExcelError::Raise(Source, QStringLiteral("There is no orientation %1").arg(orientation));
    m_orientation = orientation;
}

// Both limits are included, so 10 and 400 are accepted.
void PageSetup::setZoom(int percent)
{
    if (percent < MinZoom || percent > MaxZoom)
        ExcelError::Raise(Source, QStringLiteral("A zoom must lie between 10 and 400"));
    m_zoom = percent;
}

void PageSetup::setPrintArea(const QString& area)
{
    // Parse runs before either member is assigned, so a bad reference raises with the text and the
    // parsed cells both unchanged. An empty text clears both of them.
    m_printAreaCells = area.isEmpty() ? std::nullopt : std::optional<CellArea>(CellArea::Parse(area));
    m_printArea = area;
}

}
