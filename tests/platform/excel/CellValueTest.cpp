/*
 * Checks how excel::Range::setValue stores each kind of Variant. Each test writes into a fresh
 * workbook, and WorkbookFolder::show then makes the application visible so that it opens the saved
 * file, which WorkbookReadBack reads back. The first test puts one case per row of column A and
 * compares the type, value and, where given, number format that openpyxl reports. The second
 * checks that a range write fills every cell and that later writes replace earlier ones. The third
 * expects a TypeMismatch error for objects and arrays. A workbook must be added before ActiveSheet
 * is used, and all writes come before show.
 */
#include "AppError.h"
#include "DayNumber.h"
#include "Excel.h"
#include "WorkbookFolder.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct ValueCase {
    const char* name;
    Variant value;
    QString type;         // as openpyxl reads it; empty: the cell holds nothing
    QJsonValue expected;
    QString numberFormat; // empty: not checked
};

}

TEST(CellValues, EachKindIsWrittenAsItsOwnKind)
{
    // Built with the running locale's short date, so the early-date case below expects day number
    // 1 to be written as this text, type "s", rather than as a date cell.
    const QString earlyDate = QLocale().toString(QDate(1899, 12, 31), QLocale::ShortFormat);
    const std::vector<ValueCase> cases = {
        {"text", "Teacher \\ Days", "s", "Teacher \\ Days", ""},
        {"text that looks like a formula", "=SUM(A1:A2)", "s", "=SUM(A1:A2)", ""},
        {"text of digits", "0042", "s", "0042", ""},
        {"text beyond Latin", QString::fromUtf8("Zo\u00eb \u65e5\u672c"), "s", QString::fromUtf8("Zo\u00eb \u65e5\u672c"), ""},
        {"whole number", 42, "n", 42, "General"},
        {"real number", 2.5, "n", 2.5, "General"},
        {"boolean", true, "b", true, ""},
        {"date", Variant::FromDate(DayNumber::FromDate(QDate(2024, 4, 1))), "d", "2024-04-01T00:00:00", "mm-dd-yy"},
        {"date and time", Variant::FromDate(DayNumber::FromDate(QDate(2024, 4, 1)) + 0.5), "d", "2024-04-01T12:00:00",
         "m/d/yy h:mm"},
        {"date before the file format's calendar is right", Variant::FromDate(1), "s", earlyDate, ""},
        {"empty text", "", "", QJsonValue(), ""},
        {"Null", Variant::Null(), "", QJsonValue(), ""},
        {"empty", Variant(), "", QJsonValue(), ""},
    };
    WorkbookFolder folder;
    excel::Application excel;
    excel.Workbooks().Add();
    const auto sheet = excel.ActiveSheet();
    // Case index i goes to row i + 1, so case 0 lands in A1; the A%1 names read back below rely on
    // the same mapping.
    for (std::size_t index = 0; index < cases.size(); ++index)
        sheet->Cells(static_cast<int>(index) + 1, 1).setValue(cases[index].value);

    const WorkbookReadBack book = folder.show(excel);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const ValueCase& expected = cases[index];
        SCOPED_TRACE(expected.name);
        const QString name = QStringLiteral("A%1").arg(index + 1);
        // Empty text, Null and an empty Variant must leave no cell at all, not a blank cell.
        if (expected.type.isEmpty()) {
            EXPECT_FALSE(book.has(name));
            continue;
        }
        const QJsonObject cell = book.cell(name);
        EXPECT_EQ(cell["type"].toString(), expected.type);
        EXPECT_EQ(cell["value"], expected.expected);
        if (!expected.numberFormat.isEmpty()) {
            EXPECT_EQ(cell["format"].toString(), expected.numberFormat);
        }
    }
}

TEST(CellValues, ARangeTakesTheValueInEveryCellAndLaterValuesReplaceEarlierOnes)
{
    WorkbookFolder folder;
    excel::Application excel;
    excel.Workbooks().Add();
    const auto sheet = excel.ActiveSheet();
    // Range(B1, C2) covers B1:C2; C2 is then overwritten, so only B1, C1 and B2 keep the 7.
    sheet->Range(sheet->Cells(1, 2), sheet->Cells(2, 3)).setValue(7);
    sheet->Cells(2, 3).setValue("last");
    sheet->Cells(1, 1).setValue("gone");
    // Writing Null after text clears A1, so the read-back must not contain A1 at all.
    sheet->Cells(1, 1).setValue(Variant::Null());

    const WorkbookReadBack book = folder.show(excel);
    for (const char* name : {"B1", "C1", "B2"})
        EXPECT_EQ(book.cell(name)["value"], 7) << name;
    EXPECT_EQ(book.cell("C2")["value"], "last");
    EXPECT_FALSE(book.has("A1"));
}

TEST(CellValues, AnObjectOrAnArrayIsNoCellValue)
{
    excel::Application excel;
    excel.Workbooks().Add();
    const excel::Range cell = excel.ActiveSheet()->Cells(1, 1);
    // Both an object and a vector of Variants must throw; reaching ADD_FAILURE means setValue
    // returned normally.
    for (const Variant& value : {Variant::FromObject(1), Variant(std::vector<Variant>{1, 2})}) {
        try {
            cell.setValue(value);
            ADD_FAILURE() << "no error";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), AppError::TypeMismatch);
        }
    }
}
