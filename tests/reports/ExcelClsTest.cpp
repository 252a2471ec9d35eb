/*
 * Tests ExcelCls, which builds a worksheet through cell, font, colour, border, column and
 * page-setup calls. Each test first creates a WorkbookFolder, which records the workbooks opened
 * and the files written. Making the wrapper visible opens the workbook. WorkbookReadBack then
 * gives its merged ranges, cell styles, column widths and page settings as JSON. Cells are
 * addressed column first, then row, so (2, 2) is B2.
 */
#include "AppError.h"
#include "Excel.h"
#include "ExcelCls.h"
#include "WorkbookFolder.h"

#include <QJsonArray>
#include <gtest/gtest.h>

TEST(ExcelCls, FormatsAReceiptAndShowsIt)
{
    WorkbookFolder folder;
    ExcelCls receipt;
    // A fresh wrapper is ready but hidden, and nothing is opened until setVisible(true).
    EXPECT_TRUE(receipt.Ready());
    EXPECT_FALSE(receipt.Visible());
    receipt.SetCellText(1, 1, "Receipt");
    receipt.MergeCells(1, 1, 3, 1);
    // Index 39 is expected back as fill CC99FF, bold at size 16. The merged title also comes back
    // centred, though no alignment call touches it.
    receipt.SetColor(receipt.GetCell(1, 1), receipt.GetCell(3, 1), 39, true, true, 16);
    receipt.SetCellText(1, 2, "Amount");
    receipt.SetCellText(2, 2, "150.00");
    receipt.SetCellText(3, 2, "AED");
    receipt.CellAlignLeft(receipt.GetCell(1, 2));
    receipt.CellAlignRight(receipt.GetCell(2, 2));
    receipt.CellAlignCenter(receipt.GetCell(3, 2));
    receipt.SetCellFont(receipt.GetCell(1, 2), "DejaVu Sans", 12, true);
    // Index 19 with bold false and size 0 is expected as fill FFFFCC, not bold and with no
    // alignment.
    receipt.SetColor(receipt.GetCell(1, 3), receipt.GetCell(3, 3), 19, false, false, 0);
    // Draws thin lines on all four sides of each cell in A2:C3 and leaves the title's bottom edge
    // bare.
    receipt.DrawGrid(1, 2, 3, 3);
    receipt.SetCellText(1, 3, "Received with thanks");
    receipt.AutoFitColumn(1);
    receipt.SetColumnWidth(2, 20);
    // The receipt setup puts every margin at 0.1, and SetTopMargin then raises only the top to
    // 0.5. Only the end of the print area is compared.
    receipt.SetupPageReceipt();
    receipt.SetTopMargin(0.5);
    receipt.SetupReceiptPrintArea("$A$1:$C$3");
    receipt.SelectFirstCell();
    receipt.setVisible(true);
    EXPECT_TRUE(receipt.Visible());

    ASSERT_EQ(folder.opened().size(), 1);
    const WorkbookReadBack book(folder.opened()[0]);
    EXPECT_EQ(book.sheet()["merged"].toArray(), QJsonArray{"A1:C1"});
    const QJsonObject title = book.cell("A1");
    EXPECT_EQ(title["value"], "Receipt");
    EXPECT_EQ(title["fill"], "CC99FF");
    EXPECT_TRUE(title["bold"].toBool());
    EXPECT_EQ(title["size"], 16);
    EXPECT_EQ(title["align"], "center");
    const QJsonObject amount = book.cell("A2");
    EXPECT_EQ(amount["font"], "DejaVu Sans");
    EXPECT_EQ(amount["size"], 12);
    EXPECT_TRUE(amount["bold"].toBool());
    EXPECT_EQ(amount["align"], "left");
    EXPECT_EQ(book.cell("B2")["align"], "right");
    EXPECT_EQ(book.cell("C2")["align"], "center");
    const QJsonObject thanks = book.cell("A3");
    EXPECT_EQ(thanks["fill"], "FFFFCC");
    EXPECT_FALSE(thanks["bold"].toBool());
    EXPECT_TRUE(thanks["align"].isNull());
    for (const char* name : {"A2", "B2", "C2", "A3", "B3", "C3"}) {
        for (const char* side : {"left", "right", "top", "bottom"})
            EXPECT_EQ(book.cell(name)[side].toObject()["style"], "thin") << name << " " << side;
    }
    EXPECT_TRUE(book.cell("A1")["bottom"].isNull());
    EXPECT_GE(book.width("A"), 20);
    EXPECT_LT(book.width("A"), 23);
    EXPECT_NEAR(book.width("B"), 20, 1);
    EXPECT_EQ(book.sheet()["selection"], "A1");
    EXPECT_EQ(book.sheet()["paper"], 11);
    EXPECT_EQ(book.sheet()["margins"].toObject(),
              (QJsonObject{{"left", 0.1}, {"right", 0.1}, {"top", 0.5}, {"bottom", 0.1}, {"header", 0.1}, {"footer", 0.1}}));
    EXPECT_TRUE(book.sheet()["printArea"].toString().endsWith("$A$1:$C$3")) << book.sheet()["printArea"].toString().toStdString();
}

TEST(ExcelCls, SetsUpAnA5Page)
{
    WorkbookFolder folder;
    ExcelCls sheet;
    // Uses the same paper code 11 as the receipt but wider margins, and sets no print area.
    sheet.SetupPageA5();
    sheet.setVisible(true);
    ASSERT_EQ(folder.opened().size(), 1);
    const WorkbookReadBack book(folder.opened()[0]);
    EXPECT_EQ(book.sheet()["paper"], 11);
    EXPECT_EQ(book.sheet()["margins"].toObject(),
              (QJsonObject{{"left", 0.75}, {"right", 0.75}, {"top", 1}, {"bottom", 1}, {"header", 0.5}, {"footer", 0.5}}));
    EXPECT_TRUE(book.sheet()["printArea"].isNull());
}

TEST(ExcelCls, SetCellFontLeavesPlainTextWhateverTheCellShowedBefore)
{
    WorkbookFolder folder;
    ExcelCls sheet;
    // Before SetCellFont runs over rows 1 to 3, the fonts of A1 and A2 get strike, a script,
    // outline, shadow, a special underline and colour index 3. Only row 3 is set bold.
    excel::Font dressed = sheet.GetCell(1, 1).Font();
    dressed.setStrikethrough(true);
    dressed.setSuperscript(true);
    dressed.setOutlineFont(true);
    dressed.setShadow(true);
    dressed.setUnderline(excel::xl::UnderlineStyleDouble);
    dressed.setColorIndex(3);
    excel::Font lowered = sheet.GetCell(1, 2).Font();
    lowered.setSubscript(true);
    lowered.setUnderline(excel::xl::UnderlineStyleSingleAccounting);
    for (int row = 1; row <= 3; ++row) {
        sheet.SetCellText(1, row, "text");
        sheet.SetCellFont(sheet.GetCell(1, row), "DejaVu Serif", 11, row == 3);
    }
    sheet.setVisible(true);

    ASSERT_EQ(folder.opened().size(), 1);
    const WorkbookReadBack book(folder.opened()[0]);
    const QJsonObject plain = book.cell("A3");
    EXPECT_EQ(plain["font"], "DejaVu Serif");
    EXPECT_FALSE(plain["strike"].toBool());
    EXPECT_TRUE(plain["underline"].isNull());
    EXPECT_TRUE(plain["script"].isNull());
    EXPECT_NE(plain["fontColour"], "FF0000");
    // A1 and A2 must equal A3 in every listed font property, so SetCellFont replaces earlier
    // effects rather than adding to them, and only bold differs.
    for (const char* cell : {"A1", "A2"}) {
        for (const char* key : {"font", "size", "strike", "script", "outline", "shadow", "underline", "fontColour"})
            EXPECT_EQ(book.cell(cell)[key], plain[key]) << cell << " " << key;
        EXPECT_FALSE(book.cell(cell)["bold"].toBool()) << cell;
    }
}

TEST(ExcelCls, BothPageSetupsPrintPortraitAtFullSizeAndThreeHundredDotsWithoutHeaderTexts)
{
    // Member pointers let one loop check both setups, each with a fresh folder and wrapper.
    const std::pair<const char*, void (ExcelCls::*)()> setups[] = {{"A5", &ExcelCls::SetupPageA5},
                                                                    {"receipt", &ExcelCls::SetupPageReceipt}};
    for (const auto& [name, setup] : setups) {
        SCOPED_TRACE(name);
        WorkbookFolder folder;
        ExcelCls sheet;
        sheet.SetCellText(1, 1, "page");
        (sheet.*setup)();
        sheet.setVisible(true);
        ASSERT_EQ(folder.opened().size(), 1);
        const QJsonObject page = WorkbookReadBack(folder.opened()[0]).sheet();
        EXPECT_EQ(page["orientation"], "portrait");
        EXPECT_EQ(page["quality"].toArray(), (QJsonArray{300, 300}));
        EXPECT_TRUE(page["zoom"].isNull() || page["zoom"] == 100) << "full size";
        const QJsonObject none{{"left", QJsonValue()}, {"center", QJsonValue()}, {"right", QJsonValue()}};
        EXPECT_EQ(page["header"].toObject(), none);
        EXPECT_EQ(page["footer"].toObject(), none);
        EXPECT_EQ(page["paper"], 11);
    }
}

TEST(ExcelClsTest, WithoutATemporaryFolderTheWrapperStartsNothing)
{
    WorkbookFolder folder;
    folder.makeUnwritable();
    try {
        // With the folder unwritable, the constructor itself throws a user-message AppError, and
        // no workbook or file is left.
        ExcelCls wrapper;
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), AppError::UserMessage);
        EXPECT_EQ(error.source(), "GetExcel");
        EXPECT_EQ(error.description(), "Can't load MS Excel");
    }
    EXPECT_TRUE(folder.opened().isEmpty());
    EXPECT_TRUE(folder.files().isEmpty());
}
