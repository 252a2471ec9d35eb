/*
 * Tests MonthTimetable, which lays out one month as a title row, a date-range row and a row of day
 * headers, then rows of class names under each day the class meets. The Teachers kind puts a name
 * column first and gives each teacher a block of rows, one per live class. The Classes kind starts
 * the days in column A and gives each live class one row. Weekends are filled rose and day headers
 * follow the default locale. The tests set that locale, and the fixture's destructor resets it to
 * C.
 */
#include "AppError.h"
#include "DayNumber.h"
#include "MonthTimetable.h"
#include "ReportsFixture.h"

#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString Lavender = "CC99FF", Ivory = "FFFFCC", LightGreen = "CCFFCC", Rose = "FF99CC";

class MonthTimetableTest : public ReportsFixture {
protected:
    ~MonthTimetableTest() override { QLocale::setDefault(QLocale::c()); }

    // Ann teaches a class all through February 2024 and one from Tuesday 13 to Thursday 22
    // February; Bob teaches nothing; Cid's class names its days in small letters.
    void storeFebruary()
    {
        const qint32 adams = storeTeacher("Ann", "Adams");
        storeTeacher("Bob", "Brown");
        // The last argument is the class's day string, matched against three-letter day names. The
        // true passed for Gone, the 1 passed for Eve and the teacher number 0 for Free keep those
        // out of the Teachers grid.
        storeClass("Level 2", "A12", {2024, 1, 8}, {2024, 3, 29}, adams, "Mon-Wed-Fri");
        storeClass("Late", "L1", {2024, 2, 13}, {2024, 2, 22}, adams, "Tue-Thu");
        storeClass("Gone", "G", {2024, 1, 8}, {2024, 3, 29}, adams, "Mon-Tue-Wed-Thu-Fri", true);
        storeClass("Lower", "W", {2024, 1, 8}, {2024, 3, 29}, storeTeacher("Cid", "Cole"), "mon-tue");
        storeClass("Free", "F", {2024, 2, 1}, {2024, 2, 29}, 0, "Mon");
        storeClass("Staff", "S", {2024, 2, 1}, {2024, 2, 29}, storeTeacher("Eve", "Evans", 1), "Mon");
    }

    WorkbookReadBack build(MonthTimetable::Kind kind, int year, int month)
    {
        // Each build opens a new workbook, so lastWorkbook() is the one just made.
        MonthTimetable(kind).Build(year, month);
        return lastWorkbook();
    }

    static QString column(int number)
    {
        QString name;
        for (; number > 0; number = (number - 1) / 26)
            name.prepend(QChar('A' + (number - 1) % 26));
        return name;
    }
};

}

TEST_F(MonthTimetableTest, LastDayOfMonthAndDayNames)
{
    // February 2024 ends on the 29th and February 2023 on the 28th. December's last day stays in
    // the same year.
    EXPECT_EQ(MonthTimetable::LastDayOfMonth(2024, 2), DayNumber::FromDate({2024, 2, 29}));
    EXPECT_EQ(MonthTimetable::LastDayOfMonth(2023, 2), DayNumber::FromDate({2023, 2, 28}));
    EXPECT_EQ(MonthTimetable::LastDayOfMonth(2023, 12), DayNumber::FromDate({2023, 12, 31}));
    EXPECT_EQ(MonthTimetable::DayName(DayNumber::FromDate({2024, 2, 5})), "Mon");
    EXPECT_EQ(MonthTimetable::DayName(DayNumber::FromDate({2024, 2, 4})), "Sun");
}

TEST_F(MonthTimetableTest, TeachersTimetableOfALeapFebruary)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    storeFebruary();
    const WorkbookReadBack book = build(MonthTimetable::Teachers, 2024, 2);

    EXPECT_EQ(value(book, "A1"), "Teachers' Timetable");
    EXPECT_EQ(value(book, "A2"), "01 Feb 2024 - 29 Feb 2024");
    EXPECT_EQ(value(book, "A3"), "Teacher \\ Days");
    // Day d sits in column d + 1, so 1 February is B and the 29th is AD.
    EXPECT_EQ(value(book, "B3"), "01 Thu");
    EXPECT_EQ(value(book, "AD3"), "29 Thu");
    EXPECT_FALSE(book.has("AE3")) << "29 day columns after the name column";
    for (const char* cell : {"A1", "AD1", "A2", "AD2"}) {
        EXPECT_EQ(book.cell(cell)["fill"], Lavender) << cell;
        EXPECT_TRUE(book.cell(cell)["bold"].toBool()) << cell;
    }
    EXPECT_EQ(book.cell("A3")["fill"], Ivory);
    EXPECT_EQ(book.cell("B3")["align"], "center");
    EXPECT_TRUE(book.cell("A3")["align"].isNull());

    // Ann's block: rows 4 and 5; Bob's single row 6.
    EXPECT_EQ(value(book, "A4"), "Ann Adams");
    EXPECT_TRUE(value(book, "B4").isNull()) << "Thursday 1: Level 2 meets Mon-Wed-Fri only";
    EXPECT_EQ(value(book, "C4"), "Level 2 (A12)");
    EXPECT_EQ(value(book, "F4"), "Level 2 (A12)");
    EXPECT_EQ(value(book, "M4"), "Level 2 (A12)");
    EXPECT_TRUE(value(book, "M5").isNull()) << "Monday 12: Late has not started";
    EXPECT_EQ(value(book, "N5"), "Late (L1)") << "Tuesday 13, its first day";
    EXPECT_EQ(value(book, "W5"), "Late (L1)") << "Thursday 22, its last day";
    EXPECT_TRUE(value(book, "AB5").isNull()) << "Tuesday 27, after its last day";
    // Bob teaches nothing live yet keeps one empty row. Cid keeps a row although his lower-case
    // days never match.
    EXPECT_EQ(value(book, "A6"), "Bob Brown");
    EXPECT_EQ(value(book, "A7"), "Cid Cole");
    EXPECT_TRUE(value(book, "F7").isNull()) << "mon never matches Mon";
    EXPECT_FALSE(book.has("A8"));
    // Scans every cell value so that the excluded classes and Eve appear nowhere.
    for (const QString& cell : book.sheet()["cells"].toObject().keys()) {
        const QString text = value(book, cell).toString();
        EXPECT_FALSE(text.startsWith("Gone") || text.startsWith("Lower") || text.startsWith("Free")
                     || text.startsWith("Staff") || text == "Eve Evans")
            << qPrintable(cell);
    }

    // Saturday 3 and Sunday 4 are columns D and E: rose from the header down, bold in the header.
    for (const char* cell : {"D3", "E3"}) {
        EXPECT_EQ(book.cell(cell)["fill"], Rose) << cell;
        EXPECT_TRUE(book.cell(cell)["bold"].toBool()) << cell;
    }
    // Z is column 26, which is day 25, a Sunday. Weekend fill runs through every teacher row,
    // empty ones included, without bold.
    for (const char* cell : {"D4", "E5", "D6", "Z7"}) {
        EXPECT_EQ(book.cell(cell)["fill"], Rose) << cell;
        EXPECT_FALSE(book.cell(cell)["bold"].toBool()) << cell;
    }
    // The name cell and each day a class meets are light green, while a day without the class has
    // no fill.
    EXPECT_EQ(book.cell("A4")["fill"], LightGreen);
    EXPECT_EQ(book.cell("C4")["fill"], LightGreen);
    EXPECT_TRUE(book.cell("C5")["fill"].isNull());

    // The grid: header row and class rows of the day columns, thin lines; no name column lines.
    for (const char* cell : {"B3", "N5", "AD7", "D4"}) {
        for (const char* side : {"left", "right", "top", "bottom"})
            EXPECT_EQ(book.cell(cell)[side].toObject()["style"], "thin") << cell << " " << side;
        EXPECT_FALSE(book.cell(cell)["diagonalUp"].toBool());
        EXPECT_FALSE(book.cell(cell)["diagonalDown"].toBool());
    }
    // Lines cover only the day columns from the header row down, so the name column and row 2 have
    // none.
    EXPECT_TRUE(book.cell("A4")["left"].isNull());
    EXPECT_TRUE(book.cell("A4")["top"].isNull());
    EXPECT_TRUE(book.cell("B2")["bottom"].isNull());
    EXPECT_GT(book.width("A"), 10);
    EXPECT_EQ(book.sheet()["selection"], "A1");
}

TEST_F(MonthTimetableTest, TheGridIsTheSameUnderAnotherLocale)
{
    storeFebruary();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QJsonObject english = build(MonthTimetable::Teachers, 2024, 2).sheet()["cells"].toObject();
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const WorkbookReadBack arabic = build(MonthTimetable::Teachers, 2024, 2);
    const QJsonObject cells = arabic.sheet()["cells"].toObject();
    EXPECT_EQ(cells.keys(), english.keys());
    for (const QString& cell : english.keys()) {
        QJsonObject expected = english[cell].toObject();
        QJsonObject actual = cells[cell].toObject();
        // Only the date-range row and the day headers follow the locale.
        const int row = QString(cell).remove(QRegularExpression("[A-Z]")).toInt();
        if (row == 2 || row == 3) {
            expected.remove("value");
            actual.remove("value");
        }
        EXPECT_EQ(actual, expected) << qPrintable(cell);
    }
    // The Arabic day header must really differ, so the comparison above is not vacuous.
    EXPECT_NE(value(arabic, "B3"), english["B3"].toObject()["value"]);
}

TEST_F(MonthTimetableTest, ClassScheduleOfADecemberListsEveryLiveClass)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const qint32 adams = storeTeacher("Ann", "Adams");
    storeClass("Level 2", "A12", {2023, 11, 6}, {2024, 1, 26}, adams, "Mon-Wed-Fri");
    storeClass("Free", "F", {2023, 12, 4}, {2023, 12, 31}, 0, "Sun");
    // December 2023 runs from A (the 1st) to AE (the 31st). Free appears here although it has no
    // teacher.
    const WorkbookReadBack book = build(MonthTimetable::Classes, 2023, 12);
    EXPECT_EQ(value(book, "A1"), "Class Schedule");
    EXPECT_EQ(value(book, "A2"), "01 Dec 2023 - 31 Dec 2023");
    EXPECT_EQ(value(book, "A3"), "01 Fri");
    EXPECT_EQ(value(book, "AE3"), "31 Sun");
    EXPECT_FALSE(book.has("AF3"));
    EXPECT_EQ(value(book, "A4"), "Level 2 (A12)");
    EXPECT_EQ(value(book, "AE5"), "Free (F)") << "Sunday 31, its last day";
    EXPECT_TRUE(value(book, "C5").isNull()) << "Sunday 3, before its first day";
    EXPECT_EQ(book.cell("B3")["fill"], Rose) << "Saturday 2";
    EXPECT_EQ(book.cell("B5")["fill"], Rose);
    // In this kind the first day column is A, so A3 carries the grid's left line.
    EXPECT_EQ(book.cell("A3")["left"].toObject()["style"], "thin");
    EXPECT_EQ(book.width("A"), 0) << "no column is fitted";
}

TEST_F(MonthTimetableTest, WithoutTeachersRowFourIsBorderedAndColoured)
{
    // With no teachers stored, 31 March columns end at AF. Row 4 is still bordered and
    // weekend-filled as one empty row.
    const WorkbookReadBack book = build(MonthTimetable::Teachers, 2024, 3);
    EXPECT_FALSE(book.has("AG3"));
    EXPECT_TRUE(value(book, "A4").isNull());
    EXPECT_EQ(book.cell("C4")["fill"], Rose) << "Saturday 2 March";
    EXPECT_EQ(book.cell("AF4")["bottom"].toObject()["style"], "thin");
    EXPECT_FALSE(book.has("A5"));
}

TEST_F(MonthTimetableTest, YearsAndMonthsNoCalendarHasMakeNothing)
{
    // An out-of-range year or month throws before any workbook opens.
    EXPECT_THROW(MonthTimetable(MonthTimetable::Teachers).Build(10000, 1), AppError);
    EXPECT_THROW(MonthTimetable(MonthTimetable::Classes).Build(2024, 13), AppError);
    EXPECT_TRUE(opened().isEmpty());
    // A two-digit year 24 is expected to build February 2024.
    MonthTimetable(MonthTimetable::Classes).Build(24, 2);
    EXPECT_EQ(value(lastWorkbook(), "A2").toString().right(4), "2024");
}
