/*
 * Tests the workbook helpers in ModulePrintForms with a WorkbookFolder, which lists the workbook
 * files written and those opened for display during its lifetime. WorkbookReadBack then reads a
 * written book's cells and sheet settings. GetExcel gives a hidden application with no workbooks,
 * ShowExcel makes it visible and opens what it holds, and WriteLabelValueSheet builds and shows a
 * two-column sheet. The failing calls must leave nothing written or opened.
 */
#include "AppError.h"
#include "Excel.h"
#include "ModulePrintForms.h"
#include "WorkbookFolder.h"

#include <QDate>
#include <QLocale>
#include <functional>
#include <gtest/gtest.h>

// Each GetExcel call gives a distinct application, hidden, with no workbooks, and writes no file.
// After a workbook is added, ShowExcel makes the application visible and opens one file whose A1
// holds the value written.
TEST(GetExcel, GivesANewHiddenApplicationWithoutWorkbooksThatShowExcelHandsOver)
{
    WorkbookFolder folder;
    const auto first = ModulePrintForms::GetExcel();
    const auto second = ModulePrintForms::GetExcel();
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->Visible());
    EXPECT_EQ(first->Workbooks().Count(), 0);
    EXPECT_TRUE(folder.files().isEmpty());

    first->Workbooks().Add()->Worksheets(1)->Cells(1, 1).setValue("shown");
    ModulePrintForms::ShowExcel(*first, nullptr);
    EXPECT_TRUE(first->Visible());
    ASSERT_EQ(folder.opened().size(), 1);
    EXPECT_EQ(WorkbookReadBack(folder.opened()[0]).cell("A1")["value"], "shown");
}

// Labels go in column A and values in column B, one pair per row from row 1, all stored as text
// type s. A value beginning with = stays text, 007 keeps its leading zeros, and an empty value
// leaves its B cell absent. No row follows the last label, labels have no bold or fill, and no
// column widths are set.
TEST(WriteLabelValueSheet, WritesOneRowPerLabelAsTextAndShowsIt)
{
    // The dates are passed as locale text already, so the sheet must store that text unchanged.
    const QString start = QLocale().toString(QDate(2024, 9, 2), QLocale::ShortFormat);
    const QString end = QLocale().toString(QDate(2025, 6, 30), QLocale::ShortFormat);
    const QStringList labels = {"College code", "School code", "Date start", "Date end",
                                "Class days",   "Class level", "Teacher"};
    const QStringList values = {"", "007", start, end, "Mon-Wed-Fri", "=English 2", ""};
    WorkbookFolder folder;
    ModulePrintForms::WriteLabelValueSheet(labels, values, nullptr);

    ASSERT_EQ(folder.opened().size(), 1);
    const WorkbookReadBack book(folder.opened()[0]);
    for (qsizetype index = 0; index < labels.size(); ++index) {
        const QString row = QString::number(index + 1);
        const QJsonObject label = book.cell("A" + row);
        EXPECT_EQ(label["value"], labels[index]);
        EXPECT_EQ(label["type"], "s");
        EXPECT_FALSE(label["bold"].toBool());
        EXPECT_TRUE(label["fill"].isNull());
        if (values[index].isEmpty()) {
            EXPECT_FALSE(book.has("B" + row)) << row.toStdString();
        } else {
            EXPECT_EQ(book.cell("B" + row)["value"], values[index]);
            EXPECT_EQ(book.cell("B" + row)["type"], "s");
        }
    }
    EXPECT_FALSE(book.has("A8"));
    EXPECT_TRUE(book.sheet()["widths"].toObject().isEmpty());
}

TEST(ModulePrintForms, FailuresStartNothing)
{
    // Each case gives a trace label, the error number and source expected, and the call that
    // provokes it.
    const std::vector<std::tuple<const char*, qint32, QString, std::function<void(WorkbookFolder&)>>> cases = {
        {"temporary folder not writable", AppError::UserMessage, "GetExcel",
         [](WorkbookFolder& folder) {
             folder.makeUnwritable();
             ModulePrintForms::WriteLabelValueSheet({"Teacher"}, {"Ann Lee"}, nullptr);
         }},
        {"lists of different lengths", AppError::SubscriptOutOfRange, "WriteLabelValueSheet",
         [](WorkbookFolder&) { ModulePrintForms::WriteLabelValueSheet({"Teacher", "Class days"}, {"Ann Lee"}, nullptr); }},
    };
    for (const auto& [name, number, source, run] : cases) {
        SCOPED_TRACE(name);
        WorkbookFolder folder;
        try {
            run(folder);
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), number);
            EXPECT_EQ(error.source(), source);
            // Only the unwritable-folder case carries a fixed description for the user.
            if (number == AppError::UserMessage) {
                EXPECT_EQ(error.description(), "Can't load MS Excel");
            }
        }
        // In both cases no file is written or opened before the error is raised.
        EXPECT_TRUE(folder.opened().isEmpty());
        EXPECT_TRUE(folder.files().isEmpty());
    }
}
