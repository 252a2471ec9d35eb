/*
 * Checks excel::Application. Making it visible saves each workbook not yet saved as an xlsx file
 * in a private folder under WorkbookFolder's path, then opens it. WorkbookFolder records what was
 * opened and lists the files, and can be made unwritable or made to fail opening. WorkbookReadBack
 * reads a saved file's cells and sheet settings back. Further tests cover the active workbook, the
 * selection, and the error number each refused value raises.
 */
#include "AppError.h"
#include "Excel.h"
#include "WorkbookFolder.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace excel;

TEST(Application, BecomingVisibleSavesAndOpensEachWorkbookOnce)
{
    WorkbookFolder folder;
    Application excel;
    // Worksheets and Cells count from 1, as in Excel.
    excel.Workbooks().Add()->Worksheets(1)->Cells(1, 1).setValue("first");
    excel.Workbooks().Add()->Worksheets(1)->Cells(1, 1).setValue("second");
    EXPECT_FALSE(excel.Visible());
    // Nothing is written until the application becomes visible.
    EXPECT_TRUE(folder.files().isEmpty());

    excel.setVisible(true);
    EXPECT_TRUE(excel.Visible());
    ASSERT_EQ(folder.opened().size(), 2);
    EXPECT_NE(folder.opened()[0], folder.opened()[1]);
    EXPECT_EQ(folder.files().size(), 2);
    // None of these group or other bits may be set, on the folder or on the file.
    const QFile::Permissions groupAndOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    for (qsizetype index = 0; index < 2; ++index) {
        const QFileInfo file(folder.opened()[index]);
        // In a folder of their own inside the temporary folder, that only this user can enter.
        const QFileInfo privateFolder(file.absolutePath());
        // The file's folder must sit directly inside the WorkbookFolder path.
        EXPECT_EQ(privateFolder.absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
        EXPECT_EQ(privateFolder.permissions() & groupAndOthers, QFile::Permissions());
        EXPECT_EQ(file.suffix(), "xlsx");
        EXPECT_EQ(file.permissions() & groupAndOthers, QFile::Permissions());
        // Item counts from 1, and FullName becomes the path the workbook was saved to.
        EXPECT_EQ(excel.Workbooks().Item(index + 1)->FullName(), folder.opened()[index]);
    }
    EXPECT_EQ(WorkbookReadBack(folder.opened()[0]).cell("A1")["value"], "first");
    EXPECT_EQ(WorkbookReadBack(folder.opened()[1]).cell("A1")["value"], "second");

    // Hiding and showing again does not save again; only the newly added third workbook is saved
    // and opened.
    excel.setVisible(false);
    excel.setVisible(true);
    EXPECT_EQ(folder.opened().size(), 2);
    excel.Workbooks().Add();
    excel.setVisible(true);
    EXPECT_EQ(folder.opened().size(), 3);
    EXPECT_EQ(folder.files().size(), 3);
}

TEST(Application, TheActiveWorkbookIsTheLastAddedAndSelectionStartsAtA1)
{
    WorkbookFolder folder;
    Application excel;
    excel.Workbooks().Add();
    const auto second = excel.Workbooks().Add();
    EXPECT_EQ(excel.ActiveWorkbook(), second);
    EXPECT_EQ(excel.ActiveSheet(), second->Worksheets(1));
    // Before any Select, the selection is the single cell A1.
    EXPECT_EQ(excel.Selection().Area(), (CellArea{1, 1, 1, 1}));

    const auto sheet = excel.ActiveSheet();
    // The corners are given bottom-right first, and the selection comes out as B2:C3.
    excel.Range(sheet->Cells(3, 3), sheet->Cells(2, 2)).Select();
    EXPECT_EQ(excel.Selection().Area(), (CellArea{2, 2, 3, 3}));
    // At 72 points to the inch, 0.75 inches is 54 points.
    EXPECT_EQ(excel.InchesToPoints(0.75), 54);
    excel.setVisible(true);
    // The selection is written into the saved sheet.
    EXPECT_EQ(WorkbookReadBack(folder.opened().last()).sheet()["selection"], "B2:C3");
}

TEST(Application, ASaveThatFailsRaisesAndLeavesNoFile)
{
    const std::vector<std::pair<const char*, std::function<void(Application&, WorkbookFolder&)>>> cases = {
        {"temporary folder missing", [](Application&, WorkbookFolder& folder) { folder.makeUnwritable(); }},
        {"text longer than a cell holds",
         [](Application& excel, WorkbookFolder&) {
             // 40000 characters exceed Excel's cell limit of 32767, so the save must fail.
             excel.ActiveSheet()->Cells(1, 1).setValue(QString(40000, QLatin1Char('x')));
         }},
    };
    for (const auto& [name, prepare] : cases) {
        SCOPED_TRACE(name);
        WorkbookFolder folder;
        Application excel;
        excel.Workbooks().Add();
        prepare(excel, folder);
        try {
            excel.setVisible(true);
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), ExcelError::ApplicationDefined);
            EXPECT_FALSE(error.description().isEmpty());
        }
        // A failed save leaves the application hidden, nothing opened or written, and the workbook
        // without a path.
        EXPECT_FALSE(excel.Visible());
        EXPECT_TRUE(folder.opened().isEmpty());
        EXPECT_TRUE(folder.files().isEmpty());
        EXPECT_TRUE(excel.ActiveWorkbook()->FullName().isEmpty());
    }
}

TEST(Application, WorkbookFilesCanBeMadeOnlyInAWritableFolder)
{
    WorkbookFolder folder;
    // CanSaveWorkbooks tests the folder without leaving a file behind.
    EXPECT_TRUE(Application::CanSaveWorkbooks());
    EXPECT_TRUE(folder.files().isEmpty());
    folder.makeUnwritable();
    EXPECT_FALSE(Application::CanSaveWorkbooks());
}

TEST(Application, MembersRaiseForWhatExcelRefuses)
{
    Application empty;
    Application excel;
    excel.Workbooks().Add();
    const auto sheet = excel.ActiveSheet();
    const auto other = excel.Workbooks().Add()->Worksheets(1);
    const Range cell = sheet->Cells(1, 1);
    // Every call passes one value outside what Excel accepts, each with the error number it must
    // raise. Colour indexes 0 and 57 lie just outside the palette's 1 to 56, and zooms 9 and 401
    // just outside 10 to 400.
    const std::vector<std::tuple<const char*, qint32, std::function<void()>>> cases = {
        {"row 0", ExcelError::ApplicationDefined, [&] { sheet->Cells(0, 1); }},
        {"row past the sheet", ExcelError::ApplicationDefined, [&] { sheet->Cells(xl::MaxRows + 1, 1); }},
        {"column past the sheet", ExcelError::ApplicationDefined, [&] { sheet->Columns(xl::MaxColumns + 1); }},
        {"cells of two sheets", ExcelError::ApplicationDefined, [&] { excel.Range(cell, other->Cells(2, 2)); }},
        {"colour 0", ExcelError::ApplicationDefined, [&] { cell.Interior().setColorIndex(0); }},
        {"colour 57", ExcelError::ApplicationDefined, [&] { cell.Interior().setColorIndex(57); }},
        {"pattern 2", ExcelError::ApplicationDefined, [&] { cell.Interior().setPattern(2); }},
        {"font size 0", ExcelError::ApplicationDefined, [&] { cell.Font().setSize(0); }},
        {"alignment 5", ExcelError::ApplicationDefined, [&] { cell.setHorizontalAlignment(5); }},
        {"border 4", ExcelError::ApplicationDefined, [&] { cell.Borders(4); }},
        {"border 13", ExcelError::ApplicationDefined, [&] { cell.Borders(13); }},
        {"line style 2", ExcelError::ApplicationDefined, [&] { cell.Borders(xl::EdgeTop).setLineStyle(2); }},
        {"weight 3", ExcelError::ApplicationDefined, [&] { cell.Borders(xl::EdgeTop).setWeight(3); }},
        {"border colour none", ExcelError::ApplicationDefined,
         [&] { cell.Borders(xl::EdgeTop).setColorIndex(xl::None); }},
        {"column width 256", ExcelError::ApplicationDefined, [&] { cell.setColumnWidth(256); }},
        {"print area", ExcelError::ApplicationDefined, [&] { sheet->PageSetup().setPrintArea("A1:"); }},
        {"paper 0", ExcelError::ApplicationDefined, [&] { sheet->PageSetup().setPaperSize(0); }},
        {"negative margin", ExcelError::ApplicationDefined, [&] { sheet->PageSetup().setTopMargin(-1); }},
        {"print quality 0", ExcelError::ApplicationDefined, [&] { sheet->PageSetup().setPrintQuality(0); }},
        {"orientation 3", ExcelError::ApplicationDefined, [&] { sheet->PageSetup().setOrientation(3); }},
        {"zoom 9", ExcelError::ApplicationDefined, [&] { sheet->PageSetup().setZoom(9); }},
        {"zoom 401", ExcelError::ApplicationDefined, [&] { sheet->PageSetup().setZoom(401); }},
        {"underline 3", ExcelError::ApplicationDefined, [&] { cell.Font().setUnderline(3); }},
        {"font colour none", ExcelError::ApplicationDefined, [&] { cell.Font().setColorIndex(xl::None); }},
        {"font colour 57", ExcelError::ApplicationDefined, [&] { cell.Font().setColorIndex(57); }},
        {"second sheet", AppError::SubscriptOutOfRange, [&] { excel.ActiveWorkbook()->Worksheets(2); }},
        {"workbook 3", AppError::SubscriptOutOfRange, [&] { excel.Workbooks().Item(3); }},
        {"no workbook", ExcelError::ObjectVariableNotSet, [&] { empty.Selection(); }},
    };
    // Only the number is checked; a call that raises nothing is reported by name.
    for (const auto& [name, number, call] : cases) {
        try {
            call();
            ADD_FAILURE() << name << ": no error";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), number) << name;
        }
    }
}

TEST(Application, AWorkbookThatNoProgramOpensTellsTheUserItsPathAndStaysSaved)
{
    WorkbookFolder folder;
    // Opening will fail, though the save before it still succeeds.
    folder.failOpening();
    Application excel;
    excel.Workbooks().Add()->Worksheets(1)->Cells(1, 1).setValue("kept");
    try {
        excel.setVisible(true);
        ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
        // The path is recorded even though opening failed, and the message quotes it.
        ASSERT_EQ(folder.opened().size(), 1);
        EXPECT_EQ(error.number(), AppError::UserMessage);
        EXPECT_EQ(error.description(), "No program could open the workbook '" + folder.opened()[0] + "'");
    }
    // The workbook stays saved with its content after the failed open.
    EXPECT_EQ(WorkbookReadBack(folder.opened()[0]).cell("A1")["value"], "kept");
}
