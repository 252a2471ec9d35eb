/*
 * Checks that the excel wrapper's formatting calls reach the saved workbook as openpyxl reads it
 * back: fills, fonts, alignment, borders, page setup, column widths and merges. Most tests use the
 * SheetTest fixture, which adds one workbook and keeps its active sheet, makes every edit and then
 * calls WorkbookFolder::show once, so one file is read. Tests that need a separate file per case
 * build their own folder and application inside the loop. Many steps set a property and then
 * overwrite or undo it, so the checks confirm that only the last call counts and that other
 * properties are left as they were.
 */
#include "Excel.h"
#include "WorkbookFolder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <functional>
#include <gtest/gtest.h>

using namespace excel;

namespace {

// folder is declared before excel, so its temporary-folder seam is set up first and is destroyed
// last; the constructor body adds the workbook that ActiveSheet needs.
struct SheetTest : ::testing::Test {
    SheetTest()
    {
        excel.Workbooks().Add();
        sheet = excel.ActiveSheet();
    }
    // Builds the inclusive rectangle from (row1, column1) to (row2, column2) through the
    // application; for example, cells(1, 2, 1, 3) is B1:C1.
    Range cells(int row1, int column1, int row2, int column2)
    {
        return excel.Range(sheet->Cells(row1, column1), sheet->Cells(row2, column2));
    }

    WorkbookFolder folder;
    Application excel;
    std::shared_ptr<Worksheet> sheet;
};

// The object the read-back gives for a thin continuous line in the automatic colour, compared
// against every side of the grid test.
QJsonObject thin()
{
    return {{"style", "thin"}, {"colour", "auto"}};
}

}

TEST_F(SheetTest, PaletteIndexesFillWithExcelsDefaultColours)
{
    // Each pair is a colour index and the RGB hex expected for a solid fill in it; entry r goes to
    // row r + 1 of column A.
    const std::vector<std::pair<int, QString>> palette = {
        {1, "000000"},  {2, "FFFFFF"},  {3, "FF0000"},  {6, "FFFF00"},  {19, "FFFFCC"}, {34, "CCFFFF"},
        {35, "CCFFCC"}, {38, "FF99CC"}, {39, "CC99FF"}, {48, "969696"}, {56, "333333"},
    };
    for (std::size_t row = 0; row < palette.size(); ++row) {
        const Range cell = sheet->Cells(static_cast<int>(row) + 1, 1);
        // The fill is applied through Selection rather than the cell itself, so the selection path
        // is what this test covers.
        cell.Select();
        excel.Selection().Interior().setColorIndex(palette[row].first);
        excel.Selection().Interior().setPattern(xl::Solid);
    }
    const WorkbookReadBack book = folder.show(excel);
    for (std::size_t row = 0; row < palette.size(); ++row)
        EXPECT_EQ(book.cell(QStringLiteral("A%1").arg(row + 1))["fill"].toString(), palette[row].second)
            << "colour index " << palette[row].first;
}

TEST_F(SheetTest, LaterCallsChangeOnlyThePropertyTheySet)
{
    sheet->Cells(1, 1).setValue("title");
    // Trace: A1:C1 get fill 39 and bold, B1:C1 then get center and fill 38, and C1 alone loses
    // bold, so A1 keeps CC99FF and no alignment while B1 and C1 read FF99CC and center.
    cells(1, 1, 1, 3).Interior().setColorIndex(39);
    cells(1, 1, 1, 3).Font().setBold(true);
    cells(1, 2, 1, 3).setHorizontalAlignment(xl::Center);
    cells(1, 2, 1, 3).Interior().setColorIndex(38);
    cells(1, 3, 1, 3).Font().setBold(false);
    sheet->Cells(2, 1).Interior().setColorIndex(35);
    // A pattern of None after a colour leaves A2 without a fill, and a colour index of None does
    // the same for B2.
    sheet->Cells(2, 1).Interior().setPattern(xl::None);
    sheet->Cells(2, 2).Interior().setColorIndex(35);
    sheet->Cells(2, 2).Interior().setColorIndex(xl::None);
    // Size and name set one after the other on the same font must both survive.
    sheet->Cells(3, 1).Font().setSize(14);
    sheet->Cells(3, 1).Font().setName("DejaVu Sans");

    const WorkbookReadBack book = folder.show(excel);
    const QJsonObject a1 = book.cell("A1"), b1 = book.cell("B1"), c1 = book.cell("C1");
    EXPECT_EQ(a1["value"], "title");
    EXPECT_EQ(a1["fill"], "CC99FF");
    EXPECT_TRUE(a1["bold"].toBool());
    EXPECT_TRUE(a1["align"].isNull());
    EXPECT_EQ(b1["fill"], "FF99CC");
    EXPECT_TRUE(b1["bold"].toBool());
    EXPECT_EQ(b1["align"], "center");
    EXPECT_EQ(c1["fill"], "FF99CC");
    EXPECT_FALSE(c1["bold"].toBool());
    EXPECT_EQ(c1["align"], "center");
    EXPECT_TRUE(book.cell("A2")["fill"].isNull());
    EXPECT_TRUE(book.cell("B2")["fill"].isNull());
    EXPECT_EQ(book.cell("A3")["size"], 14);
    EXPECT_EQ(book.cell("A3")["font"], "DejaVu Sans");
}

TEST_F(SheetTest, FontEffectsAreWrittenAndTurnedOffAgain)
{
    // Each case turns an effect on with set and off with unset; key names the read-back property
    // in which set leaves written.
    const struct {
        const char* name;
        std::function<void(Font)> set;
        std::function<void(Font)> unset;
        const char* key;
        QJsonValue written;
    } cases[] = {
        {"strikethrough", [](Font f) { f.setStrikethrough(true); }, [](Font f) { f.setStrikethrough(false); },
         "strike", true},
        {"superscript", [](Font f) { f.setSuperscript(true); }, [](Font f) { f.setSuperscript(false); }, "script",
         "superscript"},
        {"subscript", [](Font f) { f.setSubscript(true); }, [](Font f) { f.setSubscript(false); }, "script",
         "subscript"},
        {"superscript after subscript", [](Font f) { f.setSubscript(true); f.setSuperscript(true); },
         [](Font f) { f.setSuperscript(false); }, "script", "superscript"},
        {"outline", [](Font f) { f.setOutlineFont(true); }, [](Font f) { f.setOutlineFont(false); }, "outline", true},
        {"shadow", [](Font f) { f.setShadow(true); }, [](Font f) { f.setShadow(false); }, "shadow", true},
        {"single underline", [](Font f) { f.setUnderline(xl::UnderlineStyleSingle); },
         [](Font f) { f.setUnderline(xl::UnderlineStyleNone); }, "underline", "single"},
        {"double underline", [](Font f) { f.setUnderline(xl::UnderlineStyleDouble); },
         [](Font f) { f.setUnderline(xl::UnderlineStyleNone); }, "underline", "double"},
        {"accounting underline", [](Font f) { f.setUnderline(xl::UnderlineStyleDoubleAccounting); },
         [](Font f) { f.setUnderline(xl::UnderlineStyleNone); }, "underline", "doubleAccounting"},
        {"red", [](Font f) { f.setColorIndex(3); }, [](Font f) { f.setColorIndex(xl::Automatic); }, "fontColour",
         "FF0000"},
    };
    // Row r carries the effect; the cell beside it has it turned off again, the one after never had it.
    int row = 0;
    for (const auto& c : cases) {
        ++row;
        for (int column = 1; column <= 3; ++column) {
            sheet->Cells(row, column).setValue(c.name);
            // All three cells share text and font name, so B and C can differ only by the effect
            // under test.
            sheet->Cells(row, column).Font().setName("DejaVu Sans");
        }
        c.set(sheet->Cells(row, 1).Font());
        c.set(sheet->Cells(row, 2).Font());
        // B gets the effect and then loses it. In the superscript-after-subscript case, unset
        // clears only superscript, yet B must still match the untouched C, so the subscript must
        // be gone as well.
        c.unset(sheet->Cells(row, 2).Font());
    }
    const WorkbookReadBack book = folder.show(excel);
    row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++row;
        EXPECT_EQ(book.cell(QStringLiteral("A%1").arg(row))[c.key], c.written);
        const QJsonObject off = book.cell(QStringLiteral("B%1").arg(row));
        const QJsonObject plain = book.cell(QStringLiteral("C%1").arg(row));
        // B must read exactly as C on every effect key and on the font name, so unsetting must
        // leave B indistinguishable from a cell that never had the effect.
        for (const char* key : {"strike", "script", "outline", "shadow", "underline", "fontColour", "font"})
            EXPECT_EQ(off[key], plain[key]) << key;
    }
}

TEST(PageSetupTest, OrientationZoomQualityAndHeaderAndFooterTextsAreWritten)
{
    // A default QJsonValue is Null and is the value expected for every setting that was never
    // made.
    const QJsonValue none;
    // Each case edits the page setup of a new workbook; only the sheet keys listed in written are
    // compared.
    const struct {
        const char* name;
        std::function<void(PageSetup&)> set;
        QJsonObject written;
    } cases[] = {
        {"a new sheet", [](PageSetup&) {},
         {{"orientation", none}, {"zoom", none}, {"quality", QJsonArray{none, none}},
          {"header", QJsonObject{{"left", none}, {"center", none}, {"right", none}}},
          {"footer", QJsonObject{{"left", none}, {"center", none}, {"right", none}}}}},
        {"landscape at 60 percent", [](PageSetup& page) {
             page.setOrientation(xl::Landscape);
             page.setZoom(60);
             page.setPrintQuality(600);
             page.setLeftHeader("Tallowfield");
             page.setCenterHeader("Fees & receipts");
             page.setRightFooter("page");
         },
         {{"orientation", "landscape"}, {"zoom", 60}, {"quality", QJsonArray{600, 600}},
          {"header", QJsonObject{{"left", "Tallowfield"}, {"center", "Fees & receipts"}, {"right", none}}},
          {"footer", QJsonObject{{"left", none}, {"center", none}, {"right", "page"}}}}},
        {"portrait at full size, texts taken away", [](PageSetup& page) {
             // Landscape, zoom 60 and a centre footer are each set and then undone; zoom 100 is
             // expected to read back as null, and an empty QString removes the footer text.
             page.setOrientation(xl::Landscape);
             page.setZoom(60);
             page.setCenterFooter("gone");
             page.setOrientation(xl::Portrait);
             page.setZoom(100);
             page.setCenterFooter(QString());
             page.setPrintQuality(300);
         },
         {{"orientation", "portrait"}, {"zoom", none}, {"quality", QJsonArray{300, 300}},
          {"header", QJsonObject{{"left", none}, {"center", none}, {"right", none}}},
          {"footer", QJsonObject{{"left", none}, {"center", none}, {"right", none}}}}},
    };
    // A new folder and application per case keep each read-back to that case's page setup alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkbookFolder folder;
        Application excel;
        excel.Workbooks().Add();
        excel.ActiveSheet()->Cells(1, 1).setValue("page");
        c.set(excel.ActiveSheet()->PageSetup());
        const QJsonObject sheet = folder.show(excel).sheet();
        // Each key is compared as a compact JSON string, one key at a time, so gtest can print
        // both sides when they differ.
        for (auto expected = c.written.begin(); expected != c.written.end(); ++expected)
            EXPECT_EQ(QJsonDocument(QJsonObject{{expected.key(), sheet[expected.key()]}}).toJson(QJsonDocument::Compact).toStdString(),
                      QJsonDocument(QJsonObject{{expected.key(), expected.value()}}).toJson(QJsonDocument::Compact).toStdString());
    }
}

TEST_F(SheetTest, HorizontalAlignmentsAreWritten)
{
    // General is expected to read back as no alignment at all.
    const std::vector<std::pair<int, QJsonValue>> alignments = {
        {xl::Left, "left"}, {xl::Center, "center"}, {xl::Right, "right"}, {xl::General, QJsonValue()}};
    for (std::size_t row = 0; row < alignments.size(); ++row) {
        const Range cell = sheet->Cells(static_cast<int>(row) + 1, 1);
        cell.setValue("x");
        // Setting Right first means the case's own alignment must overwrite it, and General must
        // clear it.
        cell.setHorizontalAlignment(xl::Right);
        cell.setHorizontalAlignment(alignments[row].first);
    }
    const WorkbookReadBack book = folder.show(excel);
    for (std::size_t row = 0; row < alignments.size(); ++row)
        EXPECT_EQ(book.cell(QStringLiteral("A%1").arg(row + 1))["align"], alignments[row].second) << row;
}

TEST_F(SheetTest, AGridHasEdgesAndInsideLinesAndNothingOutside)
{
    // B2:D4, a 3-by-3 block.
    cells(2, 2, 4, 4).Select();
    const Range selection = excel.Selection();
    // The diagonals are cleared first; every cell is later checked for having no diagonal.
    for (const int diagonal : {xl::DiagonalDown, xl::DiagonalUp})
        selection.Borders(diagonal).setLineStyle(xl::None);
    // Steps through the border indexes by increment, relying on EdgeLeft up to InsideHorizontal
    // forming one run of values.
    for (int index = xl::EdgeLeft; index <= xl::InsideHorizontal; ++index) {
        Border border = selection.Borders(index);
        border.setLineStyle(xl::Continuous);
        border.setWeight(xl::Thin);
        border.setColorIndex(xl::Automatic);
    }
    const WorkbookReadBack book = folder.show(excel);
    // With inside lines drawn, every cell, the middle C3 included, must report all four sides as
    // thin.
    for (const char* name : {"B2", "C2", "D2", "B3", "C3", "D3", "B4", "C4", "D4"}) {
        const QJsonObject cell = book.cell(name);
        for (const char* side : {"left", "right", "top", "bottom"})
            EXPECT_EQ(cell[side].toObject(), thin()) << name << " " << side;
        EXPECT_TRUE(cell["diagonal"].isNull()) << name;
    }
    // Neighbouring cells must be absent from the read-back, so the borders do not spill outside
    // the block.
    for (const char* outside : {"A1", "A2", "B1", "E2", "B5", "E5"})
        EXPECT_FALSE(book.has(outside)) << outside;
}

TEST_F(SheetTest, EachBorderIndexDrawsItsOwnLines)
{
    struct BorderCase {
        int index;
        // The sides each cell of B2:C3 gets, in the order B2, C2, B3, C3.
        std::array<QStringList, 4> sides;
    };
    // Worked case: InsideVertical on B2:C3 draws the line between columns B and C, so B2 and B3
    // read it as right and C2 and C3 as left.
    const std::vector<BorderCase> cases = {
        {xl::EdgeLeft, {QStringList{"left"}, {}, {"left"}, {}}},
        {xl::EdgeTop, {QStringList{"top"}, {"top"}, {}, {}}},
        {xl::EdgeBottom, {QStringList{}, {}, {"bottom"}, {"bottom"}}},
        {xl::EdgeRight, {QStringList{}, {"right"}, {}, {"right"}}},
        {xl::InsideVertical, {QStringList{"right"}, {"left"}, {"right"}, {"left"}}},
        {xl::InsideHorizontal, {QStringList{"bottom"}, {"bottom"}, {"top"}, {"top"}}},
    };
    for (const BorderCase& test : cases) {
        SCOPED_TRACE(test.index);
        // Each index gets its own folder and application so that lines from other cases cannot mix
        // in; the fixture's workbook is left unused here.
        WorkbookFolder caseFolder;
        Application caseExcel;
        caseExcel.Workbooks().Add();
        const auto caseSheet = caseExcel.ActiveSheet();
        caseExcel.Range(caseSheet->Cells(2, 2), caseSheet->Cells(3, 3)).Borders(test.index).setLineStyle(xl::Continuous);
        const WorkbookReadBack book = caseFolder.show(caseExcel);
        const std::array<const char*, 4> names = {"B2", "C2", "B3", "C3"};
        for (std::size_t cell = 0; cell < names.size(); ++cell) {
            for (const char* side : {"left", "right", "top", "bottom"})
                EXPECT_EQ(!book.cell(names[cell])[side].isNull(), test.sides[cell].contains(side))
                    << names[cell] << " " << side;
        }
    }
}

TEST_F(SheetTest, BorderWeightColourAndDiagonalsAreWritten)
{
    // A1 gets a medium bottom line in colour index 3, which must read back as FF0000.
    Border bottom = sheet->Cells(1, 1).Borders(xl::EdgeBottom);
    bottom.setLineStyle(xl::Continuous);
    bottom.setWeight(xl::Medium);
    bottom.setColorIndex(3);
    // A2 sets only a line style on DiagonalDown, yet the read-back must give the down flag, no up
    // flag and a thin diagonal line.
    sheet->Cells(2, 1).Borders(xl::DiagonalDown).setLineStyle(xl::Continuous);
    // A3's top line is set and then removed, so the top side must read back as null.
    Border removed = sheet->Cells(3, 1).Borders(xl::EdgeTop);
    removed.setLineStyle(xl::Continuous);
    removed.setLineStyle(xl::None);
    sheet->Cells(3, 1).setValue("kept");

    const WorkbookReadBack book = folder.show(excel);
    EXPECT_EQ(book.cell("A1")["bottom"].toObject(), (QJsonObject{{"style", "medium"}, {"colour", "FF0000"}}));
    EXPECT_TRUE(book.cell("A2")["diagonalDown"].toBool());
    EXPECT_FALSE(book.cell("A2")["diagonalUp"].toBool());
    EXPECT_EQ(book.cell("A2")["diagonal"].toObject()["style"], "thin");
    EXPECT_TRUE(book.cell("A3")["top"].isNull());
}

// Widths are read in character units. Column A's longest text at AutoFit time has 23 characters,
// so its width must lie from 23 up to 26. The longer text written to A4 after AutoFit must not
// widen A.
TEST_F(SheetTest, AutoFitSizesEachColumnToItsLongestTextAtTheTimeOfTheCall)
{
    const QString longText = QStringLiteral("Classes without teacher"); // 23 characters
    sheet->Cells(1, 1).setValue("Teacher");
    sheet->Cells(2, 1).setValue(longText);
    sheet->Cells(3, 1).setValue(12345);
    sheet->Cells(1, 2).setValue(longText);
    // Bold in B must give a wider column than the same text in A, and size 22 in C more than 1.8
    // times A's width.
    sheet->Cells(1, 2).Font().setBold(true);
    sheet->Cells(1, 3).setValue(longText);
    sheet->Cells(1, 3).Font().setSize(22);
    sheet->Cells(1, 4).setValue(longText);
    // D1's text is merged over D1:F1 and is not counted; D must fit the word "short" in D2, which
    // the checks place from 5 to under 8.
    excel.Range(sheet->Cells(1, 4), sheet->Cells(1, 6)).setMergeCells(true);
    sheet->Cells(2, 4).setValue("short");
    // Columns 1 to 5 are fitted; column E holds nothing beyond the merged area and is expected to
    // end between 8 and 10.
    for (int column = 1; column <= 5; ++column)
        sheet->Columns(column).EntireColumn().AutoFit();
    sheet->Cells(4, 1).setValue(longText + longText);
    sheet->Cells(1, 7).setValue("set by hand");
    // G is set by hand through the application's Columns and must read back within 1 of 30.
    excel.Columns(7).setColumnWidth(30);

    const WorkbookReadBack book = folder.show(excel);
    const double plain = book.width("A");
    EXPECT_GE(plain, longText.size());
    EXPECT_LT(plain, longText.size() + 3);
    EXPECT_GT(book.width("B"), plain);
    EXPECT_GT(book.width("C"), 1.8 * plain);
    EXPECT_LT(book.width("D"), 8);
    EXPECT_GE(book.width("D"), 5);
    EXPECT_GT(book.width("E"), 8);
    EXPECT_LT(book.width("E"), 10);
    EXPECT_NEAR(book.width("G"), 30, 1);
}

TEST_F(SheetTest, MergingKeepsTheTopLeftValueAndReplacesOverlappingMerges)
{
    sheet->Cells(1, 1).setValue("receipt");
    sheet->Cells(1, 2).setValue("dropped");
    sheet->Cells(3, 1).setValue("row three");
    // Trace: A1:C1 keeps A1's value and drops B1's. B3:C4 overlaps A3:B3 and replaces it, although
    // A3 keeps its value. Unmerging A5 alone undoes A5:B5, and merging the single A6 adds nothing.
    // Only A1:C1 and B3:C4 remain.
    cells(1, 1, 1, 3).setMergeCells(true);
    cells(1, 1, 1, 3).setHorizontalAlignment(xl::Center);
    cells(3, 1, 3, 2).setMergeCells(true);
    cells(3, 2, 4, 3).setMergeCells(true);
    cells(5, 1, 5, 2).setMergeCells(true);
    cells(5, 1, 5, 1).setMergeCells(false);
    sheet->Cells(6, 1).setMergeCells(true);

    const WorkbookReadBack book = folder.show(excel);
    EXPECT_EQ(book.sheet()["merged"].toArray(), (QJsonArray{"A1:C1", "B3:C4"}));
    EXPECT_EQ(book.cell("A1")["value"], "receipt");
    EXPECT_EQ(book.cell("A1")["align"], "center");
    EXPECT_TRUE(book.cell("B1")["value"].isNull());
    EXPECT_EQ(book.cell("A3")["value"], "row three");
}

TEST_F(SheetTest, ADateFormatIsKeptAndFittedAsShown)
{
    const Range date = sheet->Cells(1, 1);
    date.setValue(Variant::FromDate(45352)); // 1 March 2024
    date.setNumberFormat("dd mmm yyyy");
    // The same date in B1 has no format of its own and must not take A1's.
    sheet->Cells(1, 2).setValue(Variant::FromDate(45352));
    sheet->Cells(2, 1).setValue(7);
    // General set explicitly on a number must read back as General.
    sheet->Cells(2, 1).setNumberFormat("General");
    // AutoFit runs after the number format is set, so it measures the formatted date rather than
    // the day number.
    sheet->Columns(1).EntireColumn().AutoFit();
    const WorkbookReadBack book = folder.show(excel);
    EXPECT_EQ(book.cell("A1")["value"], "2024-03-01T00:00:00");
    EXPECT_EQ(book.cell("A1")["format"], "dd mmm yyyy");
    EXPECT_NE(book.cell("B1")["format"], "dd mmm yyyy") << "a date without a format of its own keeps the short date";
    EXPECT_EQ(book.cell("A2")["format"], "General");
    // "01 Mar 2024" is eleven characters wide.
    EXPECT_GE(book.width("A"), 11);
}
