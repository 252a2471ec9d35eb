/*
 * Writes a Workbook to an .xlsx file with libxlsxwriter. Write opens a library workbook and adds
 * one library sheet per Worksheet in order. For each sheet, writeSheet copies column widths,
 * merges, cell values, page setup and selection, turning the model's 1-based rows and columns into
 * the library's 0-based ones. One XlsxFormats serves all sheets, so equal looks share one library
 * format. Library failures that are checked become ExcelError raises naming the part or file.
 */
#include "XlsxFile.h"

#include "DisplayText.h"
#include "ExcelError.h"
#include "Workbook.h"
#include "Worksheet.h"
#include "XlsxFormats.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <memory>
#include <utility>
#include <xlsxwriter.h>

namespace excel::XlsxFile {

namespace {

const QString Source = QStringLiteral("Workbook");
// Page setup keeps its margins in points and the library takes inches, so 36 points becomes 0.5.
constexpr double PointsPerInch = 72;
// Before this day the file format's calendar, which counts a 29 February 1900, is a day off.
constexpr double FirstFaithfulDay = 61;
// The file format's built-in number formats that show the system's short date (and time).
constexpr std::uint8_t ShortDate = 14;
constexpr std::uint8_t ShortDateTime = 22;
// The printed size of a sheet that names none.
constexpr int StandardZoom = 100;

// Lets the handle free the library workbook when a raise leaves Write before workbook_close.
struct WorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using WorkbookHandle = std::unique_ptr<lxw_workbook, WorkbookFree>;

// Turns a library error code into an ExcelError naming the part, with the library's own message.
void check(lxw_error error, const QString& what)
{
    if (error != LXW_NO_ERROR)
        ExcelError::Raise(Source, QStringLiteral("Cannot write %1: %2").arg(what, QString::fromUtf8(lxw_strerror(error))));
}

QString cellName(int row, int column)
{
    return QStringLiteral("the cell at row %1, column %2").arg(row).arg(column);
}

lxw_error writeText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const QString& text, lxw_format* format)
{
    // The library takes a UTF-8 C string; the temporary QByteArray lives until the call returns.
    return worksheet_write_string(sheet, row, column, text.toUtf8().constData(), format);
}

lxw_error writeValue(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const Worksheet::Cell& cell,
                     XlsxFormats& formats)
{
    const Variant& value = cell.value;
    switch (value.kind()) {
    case Variant::Kind::Empty: {
        // An empty cell is written only when it carries a format; otherwise nothing goes into the
        // file for it.
        lxw_format* format = formats.Get(cell.format, 0);
        return format ? worksheet_write_blank(sheet, row, column, format) : LXW_NO_ERROR;
    }
    case Variant::Kind::Boolean:
        return worksheet_write_boolean(sheet, row, column, value.toBool(), formats.Get(cell.format, 0));
    case Variant::Kind::Integer:
    case Variant::Kind::Double:
        return worksheet_write_number(sheet, row, column, value.toDouble(), formats.Get(cell.format, 0));
    case Variant::Kind::Date: {
        const double day = value.toDate();
        // Earlier days go out as their display text, because as a number they would show a day
        // off; day 60.0, for example, is written as text.
        if (day < FirstFaithfulDay)
            return writeText(sheet, row, column, DisplayText(value, cell.format.numberFormat), formats.Get(cell.format, 0));
        // Whole days get the date format and others date and time: 45000.0 takes ShortDate,
        // 45000.5 ShortDateTime.
        const std::uint8_t numberFormat = day == std::floor(day) ? ShortDate : ShortDateTime;
        return worksheet_write_number(sheet, row, column, day, formats.Get(cell.format, numberFormat));
    }
    default:
        // Any other kind goes out as its text.
        return writeText(sheet, row, column, value.toText(), formats.Get(cell.format, 0));
    }
}

// A header or footer in the file's own notation: each text after the code of its place, and every
// "&" doubled so that it prints as itself.
QByteArray headerFooter(const QString& left, const QString& centre, const QString& right)
{
    QString line;
    for (const auto& [code, text] : {std::pair(QStringLiteral("&L"), left), std::pair(QStringLiteral("&C"), centre),
                                     std::pair(QStringLiteral("&R"), right)}) {
        // Empty parts are left out: a left "A&B" and a right "p" give "&LA&&B&Rp".
        if (!text.isEmpty())
            line += code + QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
    }
    return line.toUtf8();
}

void writePageSetup(lxw_worksheet* sheet, const PageSetup& page)
{
    worksheet_set_margins(sheet, page.LeftMargin() / PointsPerInch, page.RightMargin() / PointsPerInch,
                          page.TopMargin() / PointsPerInch, page.BottomMargin() / PointsPerInch);
    lxw_header_footer_options header = {};
    header.margin = page.HeaderMargin() / PointsPerInch;
    check(worksheet_set_header_opt(
              sheet, headerFooter(page.LeftHeader(), page.CenterHeader(), page.RightHeader()).constData(), &header),
          QStringLiteral("the header"));
    lxw_header_footer_options footer = {};
    footer.margin = page.FooterMargin() / PointsPerInch;
    check(worksheet_set_footer_opt(
              sheet, headerFooter(page.LeftFooter(), page.CenterFooter(), page.RightFooter()).constData(), &footer),
          QStringLiteral("the footer"));
    // A paper size of zero or less leaves the library's default paper.
    if (page.PaperSize() > 0)
        worksheet_set_paper(sheet, static_cast<uint8_t>(page.PaperSize()));
    // Any other orientation value leaves the library's default.
    if (page.Orientation() == xl::Landscape)
        worksheet_set_landscape(sheet);
    else if (page.Orientation() == xl::Portrait)
        worksheet_set_portrait(sheet);
    // The print scale is set only when it differs from the standard 100.
    if (page.Zoom() != StandardZoom)
        worksheet_set_print_scale(sheet, static_cast<uint16_t>(page.Zoom()));
    if (page.PrintQuality() > 0) {
        // The library has no setter for the print quality; it writes these fields when set.
        sheet->horizontal_dpi = static_cast<uint16_t>(page.PrintQuality());
        sheet->vertical_dpi = static_cast<uint16_t>(page.PrintQuality());
        sheet->page_setup_changed = LXW_TRUE;
    }
    // The print area is written only when the page setup names one.
    if (const auto& area = page.PrintAreaCells())
        check(worksheet_print_area(sheet, area->firstRow - 1, area->firstColumn - 1, area->lastRow - 1,
                                   area->lastColumn - 1),
              QStringLiteral("the print area"));
}

void writeSheet(lxw_worksheet* sheet, const Worksheet& source, XlsxFormats& formats)
{
    // Each stored width is set on its single column, without a format.
    for (const auto& [column, width] : source.columnWidths())
        check(worksheet_set_column(sheet, column - 1, column - 1, width, nullptr), QStringLiteral("a column width"));
    // Merging first: the cells written after it keep their own values and formats.
    for (const CellArea& area : source.merges())
        check(worksheet_merge_range(sheet, area.firstRow - 1, area.firstColumn - 1, area.lastRow - 1,
                                    area.lastColumn - 1, "", nullptr),
              QStringLiteral("merged cells"));
    // Cells come in (row, column) order from the map; an error names the cell by its 1-based
    // address.
    for (const auto& [address, cell] : source.cells()) {
        const auto [row, column] = address;
        check(writeValue(sheet, row - 1, column - 1, cell, formats), cellName(row, column));
    }
    writePageSetup(sheet, source.PageSetup());
    const CellArea& selected = source.selection();
    worksheet_set_selection(sheet, selected.firstRow - 1, selected.firstColumn - 1, selected.lastRow - 1,
                            selected.lastColumn - 1);
}

}

void Write(const Workbook& workbook, const QString& path)
{
    // The library's own scratch files go where the workbook goes.
    QByteArray scratchFolder = QFileInfo(path).absolutePath().toUtf8();
    lxw_workbook_options options = {};
    // Named so its bytes live until Write returns, since options.tmpdir points into them.
    options.tmpdir = scratchFolder.data();
    WorkbookHandle handle(workbook_new_opt(path.toUtf8().constData(), &options));
    // A null handle means the library could not start the file, so nothing is written.
    if (!handle)
        ExcelError::Raise(Source, QStringLiteral("Cannot create the workbook %1").arg(QDir::toNativeSeparators(path)));
    // One format cache for the whole file, since the formats belong to the library workbook.
    XlsxFormats formats(handle.get());
    for (const std::shared_ptr<Worksheet>& sheet : workbook.sheets()) {
        lxw_worksheet* written = workbook_add_worksheet(handle.get(), nullptr);
        if (!written)
            ExcelError::Raise(Source, QStringLiteral("Cannot add a sheet to %1").arg(QDir::toNativeSeparators(path)));
        writeSheet(written, *sheet, formats);
    }
    // release hands ownership to workbook_close, which writes the file and frees the workbook, so
    // the handle must not free it as well.
    check(workbook_close(handle.release()), QDir::toNativeSeparators(path));
}

}
