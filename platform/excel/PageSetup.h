#pragma once

#include "CellArea.h"

#include <QString>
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
    QString m_printArea;
    std::optional<CellArea> m_printAreaCells;
};

}
