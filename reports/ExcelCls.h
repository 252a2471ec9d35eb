#pragma once

#include "Range.h"

#include <QString>
#include <memory>

namespace excel {
class Application;
class Workbook;
class Worksheet;
}

// A wrapper around one application and the workbook it adds, for a receipt or a small sheet.
// Cells are given column first, then row, and lie on the first sheet of that workbook.
class ExcelCls {
public:
    // Starts the application and adds the workbook; raises what ModulePrintForms::GetExcel raises.
    ExcelCls();

    bool Ready() const { return m_excel != nullptr; }
    bool Visible() const;
    void setVisible(bool visible);
    void SelectRange(int col1, int row1, int col2, int row2);
    void MergeCells(int col1, int row1, int col2, int row2);
    // Thin continuous lines around and between the cells, no diagonals.
    void DrawGrid(int col1, int row1, int col2, int row2);
    excel::Range GetCell(int col, int row) const;
    // A size of 0 or less keeps the font size.
    void SetColor(const excel::Range& cell1, const excel::Range& cell2, int colorIndex, bool bold, bool centre,
                  int size);
    void SelectFirstCell();
    void SetCellText(int col, int row, const QString& text);
    void CellAlignCenter(const excel::Range& cell);
    void CellAlignLeft(const excel::Range& cell);
    void CellAlignRight(const excel::Range& cell);
    // Resets the cell's font to plain text of the standard colour in the font, size and boldness.
    void SetCellFont(const excel::Range& cell, const QString& name, int size, bool bold);
    void AutoFitColumn(int col);
    // A5 paper in portrait at full size and 300 dots per inch, without header or footer texts;
    // left and right margins 0.75 inch, top and bottom 1, header and footer 0.5.
    void SetupPageA5();
    void SetTopMargin(double inches);
    void SetupReceiptPrintArea(const QString& area);
    // The same page with all margins 0.1 inch.
    void SetupPageReceipt();
    void SetColumnWidth(int col, double width);

private:
    excel::Range select(int col1, int row1, int col2, int row2);
    void align(const excel::Range& cell, int alignment);
    void setupPage(double sides, double topAndBottom, double headerAndFooter);
    excel::Worksheet& sheet() const;

    std::shared_ptr<excel::Application> m_excel;
    std::shared_ptr<excel::Workbook> m_workbook;
};
