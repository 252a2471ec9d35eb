/*
 * Wraps one spreadsheet application and the workbook added to it at construction, so that callers
 * address cells by column and row. GetCell turns an address into a cell of the workbook's first
 * worksheet. Most formatting methods select a range in the application and then change the
 * application's current selection, so each of them moves the selection. The page setup methods,
 * SetTopMargin, SetupReceiptPrintArea and SetColumnWidth act through the application's active
 * sheet rather than through sheet().
 */
#include "ExcelCls.h"

#include "Excel.h"
#include "ModulePrintForms.h"

namespace {

constexpr int PrintQuality = 300;
constexpr int FullSize = 100;

}

// m_excel is initialised first because it is declared first in the header; the workbook
// initialiser dereferences it, so the two members must keep that order.
ExcelCls::ExcelCls() : m_excel(ModulePrintForms::GetExcel()), m_workbook(m_excel->Workbooks().Add()) {}

bool ExcelCls::Visible() const
{
    return m_excel->Visible();
}

void ExcelCls::setVisible(bool visible)
{
    m_excel->setVisible(visible);
}

void ExcelCls::SelectRange(int col1, int row1, int col2, int row2)
{
    // The returned range is dropped; only the moved selection matters to callers.
    select(col1, row1, col2, row2);
}

void ExcelCls::MergeCells(int col1, int row1, int col2, int row2)
{
    select(col1, row1, col2, row2).setMergeCells(true);
}

void ExcelCls::DrawGrid(int col1, int row1, int col2, int row2)
{
    // The diagonals are cleared first, so a range that had diagonal lines ends with only the grid.
    const excel::Range selection = select(col1, row1, col2, row2);
    for (const int diagonal : {excel::xl::DiagonalDown, excel::xl::DiagonalUp})
        selection.Borders(diagonal).setLineStyle(excel::xl::None);
    // Every border index from EdgeLeft up to InsideHorizontal is given the same thin continuous
    // automatic-colour line.
    for (int index = excel::xl::EdgeLeft; index <= excel::xl::InsideHorizontal; ++index) {
        excel::Border border = selection.Borders(index);
        border.setLineStyle(excel::xl::Continuous);
        border.setWeight(excel::xl::Thin);
        border.setColorIndex(excel::xl::Automatic);
    }
}

excel::Range ExcelCls::GetCell(int col, int row) const
{
    // Cells takes the row first, so the arguments are swapped here; GetCell(3, 1) is the third
    // cell of row 1.
    return sheet().Cells(row, col);
}

void ExcelCls::SetColor(const excel::Range& cell1, const excel::Range& cell2, int colorIndex, bool bold, bool centre,
                        int size)
{
    // cell1 and cell2 are opposite corners, and everything between them is coloured and styled
    // through the selection.
    m_excel->Range(cell1, cell2).Select();
    const excel::Range selection = m_excel->Selection();
    selection.Interior().setColorIndex(colorIndex);
    selection.Interior().setPattern(excel::xl::Solid);
    selection.Font().setBold(bold);
    // A size of 0 or less leaves the font size as it was.
    if (size > 0)
        selection.Font().setSize(size);
    if (centre)
        selection.setHorizontalAlignment(excel::xl::Center);
}

void ExcelCls::SelectFirstCell()
{
    // Leaves the selection on the single cell at column 1, row 1.
    select(1, 1, 1, 1);
}

void ExcelCls::SetCellText(int col, int row, const QString& text)
{
    GetCell(col, row).setValue(text);
}

void ExcelCls::CellAlignCenter(const excel::Range& cell)
{
    align(cell, excel::xl::Center);
}

void ExcelCls::CellAlignLeft(const excel::Range& cell)
{
    align(cell, excel::xl::Left);
}

void ExcelCls::CellAlignRight(const excel::Range& cell)
{
    align(cell, excel::xl::Right);
}

void ExcelCls::SetCellFont(const excel::Range& cell, const QString& name, int size, bool bold)
{
    // A one-cell range is selected, so the font changes below reach only that cell.
    m_excel->Range(cell, cell).Select();
    excel::Font font = m_excel->Selection().Font();
    font.setName(name);
    font.setSize(size);
    font.setBold(bold);
    // Plain text of the standard colour, whatever the cell showed before.
    font.setStrikethrough(false);
    font.setSuperscript(false);
    font.setSubscript(false);
    font.setOutlineFont(false);
    font.setShadow(false);
    font.setUnderline(excel::xl::UnderlineStyleNone);
    font.setColorIndex(excel::xl::Automatic);
}

void ExcelCls::AutoFitColumn(int col)
{
    // Fits the width of the whole column on the first sheet to its contents.
    sheet().Columns(col).EntireColumn().AutoFit();
}

void ExcelCls::SetupPageA5()
{
    setupPage(0.75, 1, 0.5);
}

void ExcelCls::SetTopMargin(double inches)
{
    // Inches become points before they are stored; 0.75 inch is 54 points.
    m_excel->ActiveSheet()->PageSetup().setTopMargin(m_excel->InchesToPoints(inches));
}

void ExcelCls::SetupReceiptPrintArea(const QString& area)
{
    m_excel->ActiveSheet()->PageSetup().setPrintArea(area);
}

void ExcelCls::SetupPageReceipt()
{
    setupPage(0.1, 0.1, 0.1);
}

void ExcelCls::SetColumnWidth(int col, double width)
{
    // This works on the application's columns, so it reaches the active sheet, not necessarily
    // sheet().
    m_excel->Columns(col).setColumnWidth(width);
}

excel::Range ExcelCls::select(int col1, int row1, int col2, int row2)
{
    // Both corners are cells of the first sheet, and the range between them becomes the current
    // selection.
    m_excel->Range(GetCell(col1, row1), GetCell(col2, row2)).Select();
    return m_excel->Selection();
}

void ExcelCls::align(const excel::Range& cell, int alignment)
{
    m_excel->Range(cell, cell).Select();
    m_excel->Selection().setHorizontalAlignment(alignment);
}

// Printed headings, gridlines and comments, centring, the first page number, page order, colour
// printing and the printing of errors are left at a new sheet's values, which are the ones wanted.
void ExcelCls::setupPage(double sides, double topAndBottom, double headerAndFooter)
{
    // Header and footer texts are emptied, then quality, orientation, zoom, margins and A5 paper
    // are set on the active sheet.
    excel::PageSetup& page = m_excel->ActiveSheet()->PageSetup();
    page.setLeftHeader(QString());
    page.setCenterHeader(QString());
    page.setRightHeader(QString());
    page.setLeftFooter(QString());
    page.setCenterFooter(QString());
    page.setRightFooter(QString());
    page.setPrintQuality(PrintQuality);
    page.setOrientation(excel::xl::Portrait);
    page.setZoom(FullSize);
    page.setLeftMargin(m_excel->InchesToPoints(sides));
    page.setRightMargin(m_excel->InchesToPoints(sides));
    page.setTopMargin(m_excel->InchesToPoints(topAndBottom));
    page.setBottomMargin(m_excel->InchesToPoints(topAndBottom));
    page.setHeaderMargin(m_excel->InchesToPoints(headerAndFooter));
    page.setFooterMargin(m_excel->InchesToPoints(headerAndFooter));
    page.setPaperSize(excel::xl::PaperA5);
}

excel::Worksheet& ExcelCls::sheet() const
{
    // Worksheets counts from 1, so this is the first sheet of the workbook made in the
    // constructor.
    return *m_workbook->Worksheets(1);
}
