#pragma once

#include "CellArea.h"

#include <QString>
#include <array>
#include <optional>

namespace excel {

// How a sheet prints. Margins are in points (72 to the inch), as Excel keeps them; a new sheet
// has Excel's standard margins, the printer's own paper and no print area.
class PageSetup {
public:
    double LeftMargin() const { return m_left; }
    void setLeftMargin(double points);
    double RightMargin() const { return m_right; }
    void setRightMargin(double points);
    double TopMargin() const { return m_top; }
    void setTopMargin(double points);
    double BottomMargin() const { return m_bottom; }
    void setBottomMargin(double points);
    double HeaderMargin() const { return m_header; }
    void setHeaderMargin(double points);
    double FooterMargin() const { return m_footer; }
    void setFooterMargin(double points);
    // 0 until set: the printer's own paper.
    int PaperSize() const { return m_paperSize; }
    void setPaperSize(int paperSize);
    // 0 until set: the printer's own quality. In dots per inch.
    int PrintQuality() const { return m_printQuality; }
    void setPrintQuality(int dotsPerInch);
    // 0 until set: the printer's own orientation. Portrait or Landscape.
    int Orientation() const { return m_orientation; }
    void setOrientation(int orientation);
    // The printed size in percent, from 10 to 400.
    int Zoom() const { return m_zoom; }
    void setZoom(int percent);
    // The texts printed at the left, in the centre and at the right of the top and the bottom of
    // each page; a new sheet has none.
    const QString& LeftHeader() const { return m_headerTexts[0]; }
    void setLeftHeader(const QString& text) { m_headerTexts[0] = text; }
    const QString& CenterHeader() const { return m_headerTexts[1]; }
    void setCenterHeader(const QString& text) { m_headerTexts[1] = text; }
    const QString& RightHeader() const { return m_headerTexts[2]; }
    void setRightHeader(const QString& text) { m_headerTexts[2] = text; }
    const QString& LeftFooter() const { return m_footerTexts[0]; }
    void setLeftFooter(const QString& text) { m_footerTexts[0] = text; }
    const QString& CenterFooter() const { return m_footerTexts[1]; }
    void setCenterFooter(const QString& text) { m_footerTexts[1] = text; }
    const QString& RightFooter() const { return m_footerTexts[2]; }
    void setRightFooter(const QString& text) { m_footerTexts[2] = text; }
    // An A1 reference; the empty text prints the whole sheet.
    const QString& PrintArea() const { return m_printArea; }
    void setPrintArea(const QString& area);
    const std::optional<CellArea>& PrintAreaCells() const { return m_printAreaCells; }

private:
    double m_left = 50.4;
    double m_right = 50.4;
    double m_top = 54;
    double m_bottom = 54;
    double m_header = 21.6;
    double m_footer = 21.6;
    int m_paperSize = 0;
    int m_printQuality = 0;
    int m_orientation = 0;
    int m_zoom = 100;
    std::array<QString, 3> m_headerTexts;
    std::array<QString, 3> m_footerTexts;
    QString m_printArea;
    std::optional<CellArea> m_printAreaCells;
};

}
