/*
 * Tests the class journal: building its grid of live enrolled students, stored marks and daily
 * attendance, saving only changed cells, refusing a save over cells another copy stored later,
 * undoing a save that fails part way, the lookup helpers, and printing the grid to a workbook.
 * Each test stores a class and students through JournalFixture, seeds Exams and Attendance with
 * raw SQL, builds a ClassJournalData with build() and drives its Matrix. Row 0 of the matrix holds
 * the headers and students start at row 1. Statement hooks on the shared connection count or break
 * SQL and are reset to empty before the test reads the tables. The expected rows show the stored
 * attendance options 1 Present, 2 Late, 3 Sick and 4 Absent, and 0 for an unmarked day that has a
 * note.
 */
#include "ActionManager.h"
#include "ActionPrintAttendanceAll.h"
#include "AnotherCopy.h"
#include "AppError.h"
#include "ClassJournalData.h"
#include "Connection.h"
#include "DayNumber.h"
#include "JournalFixture.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperAttendance.h"
#include "QueryRows.h"
#include "RecordValueCases.h"
#include "SelectAttendanceData.h"
#include "WorkbookFolder.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Monday 1 March to Friday 12 March 2010.
const QDate First(2010, 3, 1);
// Last is the second Friday, so a Mon-Wed-Fri class from First to Last has six class days: 1, 3,
// 5, 8, 10 and 12 March.
const QDate Last(2010, 3, 12);

class JournalTest : public JournalFixture {
protected:
    // The ten headers fix the fixed columns the tests read: 2 is the first name, 3 the second
    // name, 5 the mother's phone, and 7, 8 and 9 are Mark 1, Mark 2 and the certificate.
    ClassJournalData build(const std::shared_ptr<Class>& record)
    {
        ClassJournalData journal;
        journal.Build(record, {"No", "ID", "First Name", "Second Name", "Family Name", "Mother's Phone", "Home Phone",
                               "Mark 1", "Mark 2", "Certificate"});
        return journal;
    }
    // Maps the index of a class day to its matrix column, so index 0 is the first class day and
    // index 5 the sixth.
    static qint32 dayColumn(qint32 index) { return ClassJournalData::FixedColumns + index; }
};

// Takes the header text from DayHeader itself, so the tests do not depend on its format beyond
// what the first test pins down.
QString expectedHeader(int day, int month)
{
    return ClassJournalData::DayHeader(DayNumber::FromDate(QDate(2010, month, day)));
}

}

// ClassDays gives the day number of each date from the start to the end, both included, whose
// weekday the days text names. The cases cover a one-day range, a reversed range, no weekdays and
// lower-case weekday names.
TEST_F(JournalTest, ClassDaysRunFromTheFirstToTheLastDayOnTheClassWeekdays)
{
    // Turns a March 2010 day into the day number that the expected vectors hold.
    const auto day = [](int d) { return DayNumber::FromDate(QDate(2010, 3, d)); };
    const struct {
        const char* name;
        QString days;
        QDate first;
        QDate last;
        std::vector<double> expected;
    } cases[] = {
        {"Mon-Wed-Fri over two weeks, the last day included", "Mon-Wed-Fri", First, Last,
         {day(1), day(3), day(5), day(8), day(10), day(12)}},
        {"a one-day class on its weekday", "Mon-Wed-Fri", First, First, {day(1)}},
        {"a one-day class on another weekday", "Tue", First, First, {}},
        {"last day before the first", "Mon-Wed-Fri", Last, First, {}},
        {"no weekdays", "", First, Last, {}},
        {"lower-case weekdays match nothing", "mon-wed", First, Last, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Class record;
        record.setDays(c.days);
        // Start and end are stored as day numbers, so each QDate goes through the fixture's dayOf.
        record.setDateStart(dayOf(c.first));
        record.setDateEnd(dayOf(c.last));
        EXPECT_EQ(ClassJournalData::ClassDays(record), c.expected);
    }
    // The separator is whatever lies between the first two and the last two characters. The next
    // check then holds for any separator but still requires the day first and the month second,
    // each as two digits.
    const QString separator = expectedHeader(1, 3).mid(2, expectedHeader(1, 3).size() - 4);
    EXPECT_EQ(expectedHeader(1, 3), "01" + separator + "03");
}

TEST_F(JournalTest, BuildListsLiveEnrolledStudentsByNameWithTheirStoredResults)
{
    const auto record = storeJournalClass("English 1", "Mon-Wed-Fri", First, Last);
    // Five students are enrolled. Gone's student row and Left's enrolment are deleted next, so
    // only Carl, Amy and Zed are expected in the journal.
    const qint32 gone = enrol(record, "Gone", "Aaron");
    const qint32 zed = enrol(record, "Zed", "Brown");
    const qint32 amy = enrol(record, "Amy", "Brown");
    const qint32 carl = enrol(record, "Carl", "Adams");
    const qint32 left = enrol(record, "Left", "Aaron");
    execute(QStringLiteral("update Students set deleted=true where id=%1").arg(gone));
    execute(QStringLiteral("update StudentClass set deleted=true where idstudent=%1").arg(left));
    // Amy's score2 is NULL and is expected to show as "0", beside score 70 and certificate 9.
    execute(QStringLiteral("insert into Exams (idclass, idstudent, score, score2, sertno) values (%1, %2, 70, NULL, 9)")
                .arg(record->id()).arg(amy));
    // This row is deleted, so Zed's marks are expected to show as 0, as if he had no Exams row.
    execute(QStringLiteral("insert into Exams (idclass, idstudent, score, deleted) values (%1, %2, 99, true)")
                .arg(record->id()).arg(zed));
    // Amy is Sick on 1 March, Late with note "bus" on 3 March, and has a row for 5 March that is
    // deleted on the next line.
    execute(QStringLiteral("insert into Attendance (idstudent, idclass, [date], idoption, [desc]) values "
                           "(%1, %2, %3, 3, ''), (%1, %2, %4, 2, 'bus'), (%1, %2, %5, 4, 'old')")
                .arg(amy).arg(record->id())
                .arg(dayOf(First)).arg(dayOf(QDate(2010, 3, 3))).arg(dayOf(QDate(2010, 3, 5))));
    execute(QStringLiteral("update Attendance set deleted=true where [desc]='old'"));

    // The hook sees every statement the build runs, so the count proves that the students, results
    // and attendance each take a single query.
    int statements = 0;
    ModuleActionHelper::GetConnection().setStatementHook([&](const QString&) { ++statements; });
    const ClassJournalData journal = build(record);
    ModuleActionHelper::GetConnection().setStatementHook({});
    EXPECT_EQ(statements, 3) << "one query each for students, end results and attendance";

    const Matrix& matrix = *journal.matrix();
    // Ten header columns plus six class days make 16 columns; the header row plus three live
    // students make 4 rows.
    ASSERT_EQ(matrix.ColCount(), 16);
    ASSERT_EQ(matrix.RowCount(), 4);
    EXPECT_EQ(matrix.CellValue(dayColumn(0), 0), expectedHeader(1, 3));
    EXPECT_EQ(matrix.CellValue(dayColumn(5), 0), expectedHeader(12, 3));
    // The header cell's tag carries the day, read back here as the date of the last class day.
    EXPECT_EQ(matrix.CellTag(dayColumn(5), 0).toDate(), dayOf(Last));
    EXPECT_EQ(matrix.CellType(dayColumn(5), 0), GridCell::Header);
    const struct {
        qint32 id;
        const char* first;
        const char* marks[3];
    } expected[] = {{carl, "Carl", {"0", "0", "0"}}, {amy, "Amy", {"70", "0", "9"}}, {zed, "Zed", {"0", "0", "0"}}};
    for (qint32 row = 1; row <= 3; ++row) {
        const auto& e = expected[row - 1];
        SCOPED_TRACE(e.first);
        EXPECT_EQ(journal.Students()[row - 1].id, e.id);
        // Column 0 holds the row number with three leading spaces, for example "   1" for the
        // first student.
        EXPECT_EQ(matrix.CellValue(0, row), "   " + QString::number(row));
        EXPECT_EQ(matrix.CellValue(1, row), QString::number(e.id - 1)) << "place among the live students by id";
        EXPECT_EQ(matrix.CellValue(2, row), e.first);
        EXPECT_EQ(matrix.CellValue(3, row), "Mid");
        EXPECT_EQ(matrix.CellValue(5, row), "555");
        EXPECT_EQ(matrix.width(2, row), 1500);
        for (qint32 mark = 0; mark < 3; ++mark)
            EXPECT_EQ(matrix.CellValue(7 + mark, row), e.marks[mark]);
    }
    // Row 2 is Amy, whose attendance was seeded above.
    EXPECT_EQ(matrix.CellType(dayColumn(0), 2), GridCell::Sick);
    EXPECT_EQ(matrix.CellType(dayColumn(1), 2), GridCell::Late);
    EXPECT_EQ(matrix.Description(dayColumn(1), 2), "bus");
    EXPECT_EQ(matrix.CellType(dayColumn(2), 2), GridCell::NotMarked) << "a deleted row is not read";
}

TEST_F(JournalTest, SaveWritesOnlyChangedCellsUpdateElseInsertAndASecondSaveAddsNoRows)
{
    const auto record = storeJournalClass("English 1", "Mon-Wed-Fri", First, Last);
    const qint32 ann = enrol(record, "Ann", "Lee");
    // Ann has a live Present row on 1 March and an Absent row on 3 March, which is deleted on the
    // next line.
    execute(QStringLiteral("insert into Attendance (idstudent, idclass, [date], idoption, [desc]) values "
                           "(%1, %2, %3, 1, 'kept'), (%1, %2, %4, 4, 'gone')")
                .arg(ann).arg(record->id()).arg(dayOf(First)).arg(dayOf(QDate(2010, 3, 3))));
    execute(QStringLiteral("update Attendance set deleted=true where [desc]='gone'"));
    ClassJournalData journal = build(record);
    Matrix& matrix = *journal.matrix();
    matrix.DblClick(dayColumn(0), 1);                    // present -> late, an update
    matrix.setCellType(dayColumn(1), 1, GridCell::Sick); // over a deleted row: a new live row
    matrix.setDescription(dayColumn(2), 1, "called");    // unmarked with a note: state 0 once
    matrix.setCellValue(8, 1, "55");                     // mark 2 without an Exams row
    journal.Save();
    // Ordering by deleted first puts the live rows before the deleted one, each group by date.
    const auto attendance = [&] {
        return rows(QStringLiteral("select [date], idoption, [desc], deleted from Attendance where idstudent=%1 "
                                   "order by deleted, [date]").arg(ann));
    };
    const auto date = [](int d) { return QString::number(DayNumber::FromDate(QDate(2010, 3, d))).toStdString(); };
    // The 1 March row is updated in place to 2 and keeps its note. The 3 March change adds a new
    // live row, state 3 with no note, beside the deleted row. The note on 5 March adds state 0.
    // The deleted row stays as it was.
    const Lines expected = {date(1) + "|2|kept|0", date(3) + "|3||0", date(5) + "|0|called|0", date(3) + "|4|gone|1"};
    EXPECT_EQ(attendance(), expected);
    // The Exams row is created on save, with the unset marks written as 0 next to the 55 typed for
    // mark 2.
    EXPECT_EQ(rows(QStringLiteral("select score, score2, sertno from Exams where idstudent=%1").arg(ann)),
              Lines{"0|55|0"});

    // A second save of a changed note and mark 1 must update the rows already there: the count
    // stays at 4 and the same Exams row gets 80.
    matrix.setDescription(dayColumn(2), 1, "called twice");
    matrix.setCellValue(7, 1, "80");
    journal.Save();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from Attendance where idstudent=%1").arg(ann)), Lines{"4"});
    EXPECT_EQ(rows(QStringLiteral("select score, score2, sertno from Exams where idstudent=%1").arg(ann)),
              Lines{"80|55|0"});

    // A fresh build reads back what was saved. Saving it unchanged must run only its reads,
    // because any write would push the hook's count above 2.
    ClassJournalData reopened = build(record);
    EXPECT_EQ(reopened.matrix()->CellType(dayColumn(0), 1), GridCell::Late);
    EXPECT_EQ(reopened.matrix()->Description(dayColumn(2), 1), "called twice");
    int statements = 0;
    ModuleActionHelper::GetConnection().setStatementHook([&](const QString&) { ++statements; });
    reopened.Save();
    ModuleActionHelper::GetConnection().setStatementHook({});
    EXPECT_EQ(statements, 2) << "nothing changed: the two reads and no write";
}

TEST_F(JournalTest, ASaveNeverOverwritesWhatAnotherCopyStoredAfterTheJournalWasOpened)
{
    const auto record = storeJournalClass("English 1", "Mon-Wed-Fri", First, Last);
    const qint32 ann = enrol(record, "Ann", "Lee");
    // Both journals are built from the same stored state and stand for two copies of the program.
    ClassJournalData mine = build(record);
    ClassJournalData other = build(record);
    other.matrix()->setCellType(dayColumn(0), 1, GridCell::Absent);
    other.matrix()->setCellValue(7, 1, "40");
    // The other copy stores Absent for Ann's first class day and 40 for mark 1.
    other.Save();

    mine.matrix()->setCellType(dayColumn(1), 1, GridCell::Present); // a cell the other copy left alone
    // This save succeeds because it writes only the second day, which the other copy left alone.
    mine.Save();
    mine.matrix()->setCellType(dayColumn(0), 1, GridCell::Late);    // the cell the other copy wrote
    // Changing the first day, which the other copy wrote after this journal was opened, must throw
    // an AppError with number 666 whose description names the class in quotes.
    try {
        mine.Save();
        ADD_FAILURE() << "saved over the other copy";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
        EXPECT_TRUE(error.description().contains("\"English 1\"")) << error.description().toStdString();
    }
    // The stored states stay as the other copy's Absent (4) on day one and this copy's Present (1)
    // on day two.
    EXPECT_EQ(rows(QStringLiteral("select idoption from Attendance where idstudent=%1 order by [date]").arg(ann)),
              (Lines{"4", "1"}));
    EXPECT_EQ(mine.matrix()->CellType(dayColumn(0), 1), GridCell::Absent) << "the refused cell takes the stored state";

    // This journal is built after the other copy stored 40. The other copy then stores 45, so this
    // journal's 50 is refused and 45 remains.
    ClassJournalData marks = build(record);
    other.matrix()->setCellValue(7, 1, "45");
    other.Save();
    marks.matrix()->setCellValue(7, 1, "50");
    EXPECT_THROW(marks.Save(), AppError);
    EXPECT_EQ(rows(QStringLiteral("select score from Exams where idstudent=%1").arg(ann)), Lines{"45"});
}

TEST_F(JournalTest, AfterARefusalTheCellsAnotherCopyChangedShowItsValuesAndTheNextSaveStoresEveryOtherChange)
{
    const auto record = storeJournalClass("English 1", "Mon-Wed-Fri", First, Last);
    enrol(record, "Ann", "Lee");
    enrol(record, "Bob", "Moss");
    ClassJournalData mine = build(record);
    ClassJournalData other = build(record);
    using Change = std::function<void(Matrix&, qint32 col, qint32 row)>;
    const auto state = [](qint32 type) -> Change {
        return [type](Matrix& m, qint32 col, qint32 row) { m.setCellType(col, row, type); };
    };
    const auto mark = [](const char* value) -> Change {
        return [value](Matrix& m, qint32 col, qint32 row) { m.setCellValue(col, row, value); };
    };
    const Change note = [](Matrix& m, qint32 col, qint32 row) { m.setDescription(col, row, "bus"); };
    // Each row names one cell, the edit each copy makes (empty for none), the cell's value and
    // description after the refusal as "value|description", and whether the cell is framed as
    // changed elsewhere. Cells the other copy wrote are framed even when both copies gave the same
    // state.
    const struct {
        const char* what;
        qint32 col;
        qint32 row;
        Change otherCopy;
        Change mine;
        const char* shown; // the cell's text and description after the refusal
        bool marked;
    } cells[] = {
        {"both changed a day", dayColumn(0), 1, state(GridCell::Absent), state(GridCell::Late), "A|", true},
        {"only this copy changed a day", dayColumn(1), 1, {}, state(GridCell::Present), "P|", false},
        {"only the other copy changed a day", dayColumn(2), 1, state(GridCell::Sick), {}, "S|", true},
        {"this copy wrote a description", dayColumn(3), 1, {}, note, "|bus", false},
        {"both gave a day the same state", dayColumn(0), 2, state(GridCell::Present), state(GridCell::Present), "P|",
         true},
        {"both changed mark 1", 7, 1, mark("40"), mark("50"), "40|", true},
        {"only this copy changed mark 2", 8, 1, {}, mark("55"), "55|", false},
        {"only the other copy changed the certificate", 9, 1, mark("7"), {}, "7|", true},
        {"this copy changed the other student's mark", 7, 2, {}, mark("30"), "30|", false},
    };
    const auto text = [](const Matrix& m, qint32 col, qint32 row) {
        return (m.CellValue(col, row) + "|" + m.Description(col, row)).toStdString();
    };
    // All edits go into both copies before either one saves, so every cell the other copy touches
    // is one this journal opened with the old value.
    for (const auto& cell : cells) {
        if (cell.otherCopy)
            cell.otherCopy(*other.matrix(), cell.col, cell.row);
        if (cell.mine)
            cell.mine(*mine.matrix(), cell.col, cell.row);
    }
    other.Save();
    // The refusal is caught and kept for the checks. If the save does not throw, an AppError with
    // number 0 is returned, so the next check fails instead of the test stopping.
    const AppError refusal = [&] {
        try {
            mine.Save();
        } catch (const AppError& error) {
            return error;
        }
        return AppError(0, "", "");
    }();
    EXPECT_EQ(refusal.number(), 666);
    EXPECT_EQ(refusal.description(),
              "Another copy of the program changed cells of the journal of the class \"English 1\" after you opened "
              "it, so nothing was saved. The cells it changed are framed in orange and show what it stored; your "
              "other changes are kept. Check them and save again: close the journal and answer Yes when it asks "
              "whether to save the changes.");
    // After the refusal, cells the other copy wrote show its stored values and are framed, while
    // this copy's other edits stay in place.
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.what);
        EXPECT_EQ(text(*mine.matrix(), cell.col, cell.row), cell.shown);
        EXPECT_EQ(mine.matrix()->ChangedElsewhere(cell.col, cell.row), cell.marked);
    }

    // Now that the refused cells hold the stored values, the save goes through and stores every
    // remaining change, so a fresh build shows the same texts.
    mine.Save();
    const ClassJournalData reopened = build(record);
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.what);
        EXPECT_EQ(text(*reopened.matrix(), cell.col, cell.row), cell.shown);
        EXPECT_FALSE(mine.matrix()->ChangedElsewhere(cell.col, cell.row)) << "a save clears the marks";
    }

    // Two copies that agree on a cell do not refuse each other.
    ClassJournalData third = build(record);
    // Both copies set Late on the same cell, so the stored value matches the one this copy writes
    // and the save is not refused.
    third.matrix()->setCellType(dayColumn(4), 2, GridCell::Late);
    third.Save();
    mine.matrix()->setCellType(dayColumn(4), 2, GridCell::Late);
    EXPECT_NO_THROW(mine.Save());
}

TEST_F(JournalTest, AFailureMidSaveWritesNothingAndTheChangesStayToSaveAgain)
{
    const auto record = storeJournalClass("English 1", "Mon-Wed-Fri", First, Last);
    enrol(record, "Ann", "Lee");
    enrol(record, "Bob", "Moss");
    ClassJournalData journal = build(record);
    journal.matrix()->setCellType(dayColumn(0), 1, GridCell::Present);
    journal.matrix()->setCellType(dayColumn(0), 2, GridCell::Absent);
    journal.matrix()->setCellValue(7, 2, "66");
    int inserts = 0;
    // There are two changed attendance cells, so there are two inserts. The hook lets the first
    // one run and throws on the second, which means the empty tables checked below show the first
    // insert was undone.
    ModuleActionHelper::GetConnection().setStatementHook([&](const QString& sql) {
        if (sql.startsWith("insert into Attendance") && ++inserts == 2)
            throw AppError(AppError::DatabaseError, "Database", "disk full");
    });
    EXPECT_THROW(journal.Save(), AppError);
    ModuleActionHelper::GetConnection().setStatementHook({});
    EXPECT_EQ(rows("select count(*) from Attendance"), Lines{"0"});
    EXPECT_EQ(rows("select count(*) from Exams"), Lines{"0"});
    // A transaction level of 0 shows that the failed save left no transaction open on the shared
    // connection.
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);

    // With the hook removed, the same journal still holds its three changes and stores them all:
    // Ann's Present (1), Bob's Absent (4) and Bob's 66.
    journal.Save();
    EXPECT_EQ(rows("select idoption from Attendance order by idstudent"), (Lines{"1", "4"}));
    EXPECT_EQ(rows("select score from Exams"), Lines{"66"});
}

TEST_F(JournalTest, LookupsReadLiveRowsWithFixedAnswersWhenThereAreNone)
{
    const auto record = storeJournalClass("English 1", "Mon-Wed-Fri", First, Last);
    const qint32 ann = enrol(record, "Ann", "Lee");
    const qint32 bob = enrol(record, "Bob", "Moss");
    execute(QStringLiteral("insert into Exams (idclass, idstudent, score, score2, sertno) values (%1, %2, 70, NULL, 12)")
                .arg(record->id()).arg(ann));
    execute(QStringLiteral("insert into Exams (idclass, idstudent, score, deleted) values (%1, %2, 90, true)")
                .arg(record->id()).arg(bob));
    execute(QStringLiteral("insert into Attendance (idstudent, idclass, [date], idoption, [desc]) values (%1, %2, %3, 3, '')")
                .arg(ann).arg(record->id()).arg(dayOf(First)));
    using namespace ModuleActionHelper;
    // Ann's NULL score2 reads as 0, next to the stored score 70 and certificate 12.
    EXPECT_EQ(ReadExamScore(ann, record->id()), 70);
    EXPECT_EQ(ReadExamScore2(ann, record->id()), 0);
    EXPECT_EQ(ReadExamSertNo(ann, record->id()), 12);
    EXPECT_EQ(ReadExamScore(bob, record->id()), 0) << "a deleted row counts as none";
    qint32 state = -1;
    QString description = "x";
    // Adding 0.6 puts a time of day on 1 March, and the stored row for that day is still found.
    ReadAttendance(record->id(), ann, dayOf(First) + 0.6, state, description);
    EXPECT_EQ(state, 3);
    EXPECT_EQ(description, "");
    // Bob has no attendance row, so the state comes back as 0.
    ReadAttendance(record->id(), bob, dayOf(First), state, description);
    EXPECT_EQ(state, 0);

    SelectAttendanceData request;
    // setDay drops the time of day: 14:30 on 5 March is kept as the day number of 5 March.
    request.setDay(DayNumber::FromDateTime(QDateTime(QDate(2010, 3, 5), QTime(14, 30))));
    EXPECT_EQ(request.Day(), dayOf(QDate(2010, 3, 5)));
}

TEST_F(JournalTest, TheAttendanceWorkbookHoldsTheGridAsItIsWithStateWordsWrittenAsText)
{
    // The class runs only from 1 to 3 March, so it has two class days. Its name starts with "=" so
    // that the title cell can be checked to hold text.
    const auto record = storeJournalClass("=Art", "Mon-Wed-Fri", First, QDate(2010, 3, 3));
    enrol(record, "Ann", "Lee");
    ClassJournalData journal = build(record);
    // The Sick mark is not saved, and the print must still show it, because it prints the grid as
    // it stands.
    journal.matrix()->setCellType(dayColumn(1), 1, GridCell::Sick); // unsaved
    journal.matrix()->setCellValue(7, 1, "75");
    WorkbookFolder folder;
    // The action gets the class and the matrix together as one vector Variant.
    ActionManager::instance().Execute("ActionPrintAttendanceAll",
                                      Variant(std::vector<Variant>{Variant::FromObject(record),
                                                                   Variant::FromObject(journal.matrix())}));
    ASSERT_EQ(folder.opened().size(), 1);
    const WorkbookReadBack book(folder.opened().last());
    // The title goes in A1 and row 2 stays empty. Matrix row 0 is written on row 3 and the
    // students start on row 4, each matrix column one place right: matrix column 7 goes to H and
    // the first class day to K.
    EXPECT_EQ(book.cell("A1")["value"], "=Art - Attendence report");
    EXPECT_FALSE(book.has("A2"));
    EXPECT_EQ(book.cell("C3")["value"], "First Name") << "header texts from the build";
    EXPECT_EQ(book.cell("K3")["value"], expectedHeader(1, 3));
    EXPECT_EQ(book.cell("C4")["value"], "Ann");
    EXPECT_EQ(book.cell("H4")["value"], "75");
    // An unmarked day prints as "--" and Sick prints as the word.
    EXPECT_EQ(book.cell("K4")["value"], "--");
    EXPECT_EQ(book.cell("L4")["value"], "Sick");
    EXPECT_FALSE(book.has("A5"));
    EXPECT_EQ(rows("select count(*) from Attendance"), Lines{"0"}) << "printing writes nothing";

    // Opt2String turns only the exact option text into a word: an unknown option, an empty text, a
    // leading space or a leading zero each give an empty text.
    EXPECT_EQ(ActionPrintAttendanceAll::Opt2String("3"), "Sick");
    for (const char* other : {"5", "", " 1", "01"})
        EXPECT_EQ(ActionPrintAttendanceAll::Opt2String(other), "") << other;
}

TEST_F(JournalTest, AMarkThatIsNoWholeNumberTheMarksHoldIsRefusedNamingTheStudentAndNothingIsWritten)
{
    const auto record = storeJournalClass("English 1", "Mon-Wed-Fri", First, Last);
    const qint32 ann = enrol(record, "Ann", "Lee");
    enrol(record, "Bob", "Moss");
    const auto stored = [] { return TableRows({"Attendance", "Exams"}); };
    // The refused values are fractions, or whole numbers outside -32768 to 32767, the range whose
    // two ends the second half of the test stores.
    const char* const refused[] = {"3.7", "-0.5", "32768", "-32769", "40000", "1e308"};
    const char* const headers[] = {"Mark 1", "Mark 2", "Certificate"};
    for (qint32 mark = 0; mark < 3; ++mark) {
        for (const char* value : refused) {
            SCOPED_TRACE(std::string(headers[mark]) + " " + value);
            // Each case builds a fresh journal, so no refused edit carries over into the next
            // case.
            ClassJournalData journal = build(record);
            // Ann's changes are sound; Bob's mark (row 2) is not, and keeps the whole save out.
            journal.matrix()->setCellType(dayColumn(0), 1, GridCell::Present);
            journal.matrix()->setCellValue(7, 1, "61");
            journal.matrix()->setCellValue(7 + mark, 2, value);
            // RefusedNaming gets the save, the header of the bad column, a snapshot of both tables
            // and the texts the message must hold: the student's name and the typed value.
            EXPECT_TRUE(RefusedNaming([&] { journal.Save(); }, headers[mark], stored, {"Bob Moss", value}));
            EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
        }
    }

    // The marks' own limits are stored and read back as they were typed; an empty cell is 0.
    ClassJournalData journal = build(record);
    // Bob's 3.7 refuses the first save. Ann's marks at both ends of the range, a certificate
    // padded with spaces and Bob's corrected 4 are then saved together.
    journal.matrix()->setCellValue(7, 2, "3.7");
    EXPECT_THROW(journal.Save(), AppError);
    journal.matrix()->setCellValue(7, 1, "32767");
    journal.matrix()->setCellValue(8, 1, "-32768");
    journal.matrix()->setCellValue(9, 1, " 12 ");
    journal.matrix()->setCellValue(7, 2, "4");
    journal.Save();
    // The padded " 12 " is stored as 12.
    EXPECT_EQ(rows(QStringLiteral("select score, score2, sertno from Exams where idstudent=%1").arg(ann)),
              Lines{"32767|-32768|12"});
    ClassJournalData reopened = build(record);
    EXPECT_EQ(reopened.matrix()->CellValue(7, 1), "32767");
    EXPECT_EQ(reopened.matrix()->CellValue(8, 1), "-32768");
    EXPECT_EQ(reopened.matrix()->CellValue(7, 2), "4");
}

TEST_F(JournalTest, AnotherCopysSaveBetweenTheQueriesNeverMixesIntoOneJournal)
{
    const auto record = storeJournalClass("English 1", "Mon-Wed-Fri", First, Last);
    const qint32 ann = enrol(record, "Ann", "Lee");
    execute(QStringLiteral("insert into Exams (idclass, idstudent, score) values (%1, %2, 40)").arg(record->id()).arg(ann));
    execute(QStringLiteral("insert into Attendance (idstudent, idclass, [date], idoption, [desc]) values (%1, %2, %3, 4, '')")
                .arg(ann).arg(record->id()).arg(dayOf(First)));
    // The other copy's journal save changes the mark and the attendance of the first day together,
    // after the marks were read and before the attendance is.
    std::unique_ptr<ClassJournalData> journal;
    // The helper is given the shared connection, the database path, the text "from Attendance",
    // the other copy's two updates and the build to run. The updates change the mark and the first
    // day's attendance together.
    AnotherCopy::SaveBetweenParts(ModuleActionHelper::GetConnection(), databasePath(), "from Attendance",
                                  {QStringLiteral("update Exams set score=45 where idstudent=%1").arg(ann),
                                   QStringLiteral("update Attendance set idoption=2 where idstudent=%1").arg(ann)},
                                  [&] { journal = std::make_unique<ClassJournalData>(build(record)); });
    // The journal shows the old mark 40 and the old Absent together, never one old value and one
    // new one.
    EXPECT_EQ(journal->matrix()->CellValue(7, 1), "40");
    EXPECT_EQ(journal->matrix()->CellType(dayColumn(0), 1), GridCell::Absent);
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);

    // A build after the other copy's save shows both of its changes: 45 and Late.
    const ClassJournalData again = build(record);
    EXPECT_EQ(again.matrix()->CellValue(7, 1), "45");
    EXPECT_EQ(again.matrix()->CellType(dayColumn(0), 1), GridCell::Late);
}
