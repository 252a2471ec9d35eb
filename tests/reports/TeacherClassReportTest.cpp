/*
 * Checks the teacher and class report. It covers the layout of teachers with their classes, the
 * classes without a teacher, the closing totals and each cell's fill and boldness. With no
 * teachers, the classes without teacher follow the header directly. A failure part-way leaves what
 * was written open and rethrows the error. When no workbook can be made, the error is 666 with a
 * fixed text. Fills are compared as RGB hex text as the read-back gives them.
 */
#include "ActionSlassTeacherReport.h"
#include "AppError.h"
#include "ReportsFixture.h"

#include <gtest/gtest.h>

namespace {

class TeacherClassReportTest : public ReportsFixture {};

const QString Lavender = "CC99FF", LightGreen = "CCFFCC", Turquoise = "CCFFFF", Yellow = "FFFF00", Red = "FF0000";

// One expected cell: its value, its fill and whether it is bold.
struct Expected {
    const char* cell;
    QJsonValue value;
    QString fill; // empty: no fill
    bool bold;
};

}

TEST_F(TeacherClassReportTest, ListsTeachersTheirClassesClassesWithoutTeacherAndTotals)
{
    // Adams has two live classes and one deleted class, and Brown has none. Cole is deleted and
    // Evans has tflag 1, and each of them has one class. One class has teacher 0.
    const qint32 adams = storeTeacher("Ann", "Adams");
    storeTeacher("Bob", "Brown");
    const qint32 gone = storeTeacher("Carl", "Cole", 0, true);
    const qint32 employee = storeTeacher("Eve", "Evans", 1);
    storeClass("Level 3", "A13", {2024, 4, 1}, {2024, 6, 28}, adams);
    storeClass("Level 2", "A12", {2024, 1, 8}, {2024, 3, 29}, adams);
    storeClass("Dropped", "X", {2024, 1, 8}, {2024, 3, 29}, adams, "Mon", true);
    storeClass("Level 1", "", {2024, 2, 1}, {2024, 2, 29}, gone);
    storeClass("Level 9", "E9", {2024, 2, 1}, {2024, 2, 29}, employee);
    storeClass("Level 5", "C1", {2024, 3, 4}, {2024, 5, 31}, 0);

    ActionSlassTeacherReport().Execute(Variant());

    const WorkbookReadBack book = lastWorkbook();
    // Adams's classes appear in start order, Level 2 before Level 3, though Level 3 was stored
    // first. Each teacher block ends in a Total row counting the classes, followed by a blank row.
    // Only Adams and Brown count as teachers. Cole's class is listed among the classes without
    // teacher with an empty code as "()". Evans's class is left out of the lists but counted in
    // the 5 total classes, and the deleted class is not counted. Brown's zero total and the two
    // "without" counts are red.
    const Expected cells[] = {
        {"A1", "Teacher", Lavender, true},
        {"B1", "Class", Lavender, true},
        {"D1", "End", Lavender, true},
        {"A2", "Ann Adams", LightGreen, false},
        {"D2", QJsonValue(), LightGreen, false},
        {"B3", "Level 2 (A12)", "", false},
        {"C3", "2024-01-08T00:00:00", "", false},
        {"D3", "2024-03-29T00:00:00", "", false},
        {"B4", "Level 3 (A13)", "", false},
        {"B5", "Total", Turquoise, true},
        {"C5", QJsonValue(), Turquoise, true},
        {"D5", 2, Turquoise, true},
        {"A7", "Bob Brown", LightGreen, false},
        {"B8", "Total", Turquoise, true},
        {"D8", 0, Red, true},
        {"A10", "Classes without teacher", LightGreen, false},
        {"B11", "Level 1 ()", "", false},
        {"B12", "Level 5 (C1)", "", false},
        {"C12", "2024-03-04T00:00:00", "", false},
        {"A14", "Total Teachers", Yellow, false},
        {"D14", 2, Yellow, false},
        {"A15", "Total Classes", Yellow, false},
        {"D15", 5, Yellow, false},
        {"A16", "Classes without teachers", Yellow, false},
        {"D16", 2, Red, false},
        {"A17", "Teachers without classes", Yellow, false},
        {"D17", 1, Red, false},
    };
    for (const Expected& expected : cells) {
        SCOPED_TRACE(expected.cell);
        const QJsonObject cell = book.cell(expected.cell);
        EXPECT_EQ(cell["value"], expected.value);
        EXPECT_EQ(cell["fill"].toString(), expected.fill);
        EXPECT_EQ(cell["bold"].toBool(), expected.bold);
    }
    EXPECT_EQ(book.cell("C3")["format"], "dd mmm yyyy");
    // These are the blank rows that separate the blocks and end the sheet.
    for (const char* empty : {"A6", "A9", "B13", "A13", "A18", "B18"})
        EXPECT_TRUE(book.cell(empty)["value"].isNull()) << empty;
    // Columns 1, 3 and 4 fit their contents; column 2 keeps the standard width.
    EXPECT_GT(book.width("A"), 20);
    EXPECT_GT(book.width("C"), 10);
    EXPECT_GT(book.width("D"), 10);
    // A width of 0 means column B was not resized.
    EXPECT_EQ(book.width("B"), 0);
    EXPECT_EQ(book.sheet()["selection"], "A1");
}

TEST_F(TeacherClassReportTest, WithoutTeachersTheHeaderIsFollowedByTheClassesWithoutTeacher)
{
    // With only a teacherless class, its section starts at row 2, and the totals follow a blank
    // row 4.
    storeClass("Level 5", "C1", {2024, 3, 4}, {2024, 5, 31}, 0);
    ActionSlassTeacherReport().Execute(Variant());
    const WorkbookReadBack book = lastWorkbook();
    EXPECT_EQ(value(book, "A2"), "Classes without teacher");
    EXPECT_EQ(value(book, "B3"), "Level 5 (C1)");
    EXPECT_TRUE(value(book, "A4").isNull());
    EXPECT_EQ(value(book, "A5"), "Total Teachers");
    EXPECT_EQ(value(book, "D5"), 0);
}

TEST_F(TeacherClassReportTest, AFailureShowsWhatWasWrittenAndRaisesTheSameError)
{
    storeTeacher("Ann", "Adams");
    // Dropping Classes makes the report fail after the header and Ann's row are written. The
    // caught error must carry a nonzero number, and the workbook stays readable with those rows.
    execute("drop table Classes");
    try {
        ActionSlassTeacherReport().Execute(Variant());
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_NE(error.number(), 0);
    }
    const WorkbookReadBack book = lastWorkbook();
    EXPECT_EQ(value(book, "A1"), "Teacher");
    EXPECT_EQ(value(book, "A2"), "Ann Adams");
}

TEST_F(TeacherClassReportTest, NoWorkbookCanBeMadeGivesTheDesignedMessage)
{
    // With the folder unwritable no workbook is made, so the error is the fixed 666 message and
    // nothing is opened.
    workbooks.makeUnwritable();
    try {
        ActionSlassTeacherReport().Execute(Variant());
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
        EXPECT_EQ(error.description(), "Can't load MS Excel");
    }
    EXPECT_TRUE(opened().isEmpty());
}
