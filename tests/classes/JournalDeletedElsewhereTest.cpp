/*
 * Checks how a journal save answers when another copy of the program has deleted the class,
 * deleted students or taken a student out of the class after the journal was opened. Each case
 * stores a class with three students, opens its journal, edits the grid and lets AnotherCopy mark
 * rows deleted in the same database file. The save must then refuse with error 666 and a message
 * naming what was deleted, store nothing and leave no transaction open. The deleted students'
 * changed cells must show again as they were when opened, framed. A later save then stores the
 * other changes, except for a deleted class, which never takes a save.
 */
#include "AnotherCopy.h"
#include "AppError.h"
#include "ClassJournalData.h"
#include "JournalFixture.h"
#include "ModuleActionHelper.h"

#include <gtest/gtest.h>

namespace {

// Monday 1 March to Friday 5 March 2010: three class days.
const QDate First(2010, 3, 1);
// Only 1, 3 and 5 March fall on Mon-Wed-Fri, so the journal has three day columns. Day1 is 1 March
// and Day2 is 3 March, which liveRows reports as day 2.
const QDate Last(2010, 3, 5);
// The first day column follows the fixed columns, and the mark columns lie before it, which apply
// relies on.
constexpr qint32 Day1 = ClassJournalData::FixedColumns;
constexpr qint32 Day2 = Day1 + 1;
constexpr qint32 Mark1 = ClassJournalData::Mark1Column;
constexpr qint32 Mark2 = Mark1 + 1;
// Grid rows by surname: Lee, Moss, Ng.
constexpr qint32 Ann = 1;
// Rows follow surname order, so Ann Lee is row 1, Bob Moss row 2 and Cy Ng row 3.
constexpr qint32 Bob = 2;
constexpr qint32 Cy = 3;

const char* const ClassDeleted =
    "The class \"English 1\" was deleted in another copy of the program after you opened its journal, so nothing was "
    "saved, and nothing can be stored for it any more. Your changes are still shown: to keep a copy of them, print "
    "the journal; then close it and answer No when it asks whether to save the changes.";

// The message after a student deletion; names lists the students as quoted full names joined by ",
// ".
std::string studentsGone(const char* names)
{
    return std::string("Students deleted, or taken out of the class \"English 1\", in another copy of the program "
                       "after you opened the journal: ") +
           names +
           ". Nothing was saved, and nothing can be stored for them any more: the cells of theirs that you changed "
           "are framed in orange and show again what they held when you opened the journal. Your other changes are "
           "kept; to save them, close the journal and answer Yes when it asks whether to save the changes.";
}

// A change the user makes: a day cell takes the state shown as "P", "L", "S" or "A", a mark cell the number.
struct Edit {
    qint32 col;
    qint32 row;
    const char* value;
};

// A cell after the refusal: its text and whether it is framed as changed elsewhere.
struct Shown {
    qint32 col;
    qint32 row;
    const char* text;
    bool framed;
};

class JournalDeletedElsewhereTest : public JournalFixture {
protected:
    // Ann has a stored day and mark, Bob a stored day; Cy nothing.
    void storeClassWithStudents()
    {
        // This is called once per case, storing a new class and new students each time. liveRows
        // filters by the class id, so rows left by earlier cases do not count.
        record = storeJournalClass("English 1", "Mon-Wed-Fri", First, Last);
        ids = {enrol(record, "Ann", "Lee"), enrol(record, "Bob", "Moss"), enrol(record, "Cy", "Ng")};
        // The placeholders are %1 Ann, %2 Bob, %3 the class and %4 the first day. Ann is present
        // (state 1), and Bob is sick (state 3) with "flu", on 1 March.
        execute(QStringLiteral("insert into Attendance (idstudent, idclass, [date], idoption, [desc]) values "
                               "(%1, %3, %4, 1, ''), (%2, %3, %4, 3, 'flu')")
                    .arg(ids[0]).arg(ids[1]).arg(record->id()).arg(dayOf(First)));
        // Ann gets an end result of 40; score2 and sertno exist once JournalFixture has added
        // them.
        execute(QStringLiteral("insert into Exams (idclass, idstudent, score, score2, sertno) values (%1, %2, 40, 0, 0)")
                    .arg(record->id()).arg(ids[0]));
    }

    ClassJournalData open() const
    {
        ClassJournalData journal;
        journal.Build(record, QStringList());
        return journal;
    }

    // The other copy's statements, "%1" standing for the class, "%2" for Bob and "%3" for Cy.
    void inAnotherCopy(const std::vector<const char*>& statements) const
    {
        // The id placeholders are filled in before the statements reach AnotherCopy::Save, which
        // writes them into the same database file the journal was opened from.
        QStringList completed;
        for (const char* statement : statements)
            completed << QString::fromLatin1(statement)
                             .replace("%1", QString::number(record->id()))
                             .replace("%2", QString::number(ids[1]))
                             .replace("%3", QString::number(ids[2]));
        AnotherCopy::Save(databasePath(), completed);
    }

    static void apply(Matrix& matrix, const Edit& edit)
    {
        // Mark cells, left of Day1, take the text as a number. Day cells take the position of the
        // letter in " PLSA": "P" gives 1 and "A" gives 4, while "" gives 0, an unmarked cell.
        if (edit.col < Day1)
            matrix.setCellValue(edit.col, edit.row, edit.value);
        else
            matrix.setCellType(edit.col, edit.row, static_cast<qint32>(QString(" PLSA").indexOf(edit.value)));
    }

    // The class's live rows: attendance as student, class day and state, then end results.
    Lines liveRows() const
    {
        // Each row reads the first name, the day offset from 1 March, the state and the
        // description, joined by "|": "Ann|2|2|" is Ann late on 3 March.
        Lines live = rows(QStringLiteral("select s.firstname, cast(a.[date] - %2 as integer), a.idoption, a.[desc] "
                                         "from Attendance a join Students s on s.id = a.idstudent where "
                                         "a.deleted = false and a.idclass = %1 order by s.firstname, a.[date]")
                              .arg(record->id())
                              .arg(dayOf(First)));
        // End results follow as "marks" lines with score, score2 and sertno, such as "marks
        // Ann|40|0|0".
        for (const std::string& marks :
             rows(QStringLiteral("select s.firstname, e.score, e.score2, e.sertno from Exams e join Students s on "
                                 "s.id = e.idstudent where e.deleted = false and e.idclass = %1 order by s.firstname")
                      .arg(record->id())))
            live.push_back("marks " + marks);
        return live;
    }

    static std::string refusal(ClassJournalData& journal)
    {
        try {
            // Gives "saved" when the save throws nothing; otherwise the error number and
            // description joined by a space.
            journal.Save();
        } catch (const AppError& error) {
            return std::to_string(error.number()) + " " + error.description().toStdString();
        }
        return "saved";
    }

    std::shared_ptr<Class> record;
    std::vector<qint32> ids;
};

// What the other copy's deletions mark, as the class and student deletions and the enrolment rewrite do.
const std::vector<const char*> DeleteClass = {
    "update Attendance set deleted=true where idclass=%1", "update StudentClass set deleted=true where idclass=%1",
    "update Exams set deleted=true where idclass=%1", "update Classes set deleted=true where id=%1"};
const std::vector<const char*> DeleteBob = {
    "update Attendance set deleted=true where idstudent=%2", "update StudentClass set deleted=true where idstudent=%2",
    "update Exams set deleted=true where idstudent=%2", "update Students set deleted=true where id=%2"};
const std::vector<const char*> DeleteBobAndCy = {
    "update Attendance set deleted=true where idstudent in (%2, %3)",
    "update StudentClass set deleted=true where idstudent in (%2, %3)",
    "update Exams set deleted=true where idstudent in (%2, %3)", "update Students set deleted=true where id in (%2, %3)"};
// Taking Bob out touches only this class's rows and leaves his student record live.
const std::vector<const char*> TakeBobOut = {
    "update StudentClass set deleted=true where idstudent=%2 and idclass=%1",
    "update Attendance set deleted=true where idstudent=%2 and idclass=%1",
    "update Exams set deleted=true where idstudent=%2 and idclass=%1"};

}

TEST_F(JournalDeletedElsewhereTest, NothingIsStoredForAClassOrStudentAnotherCopyDeletedAndTheOtherChangesAreKept)
{
    const struct {
        const char* name;
        std::vector<const char*> anotherCopy;
        std::vector<Edit> mine;
        std::string words;
        std::vector<Shown> shown;
        // What the next save stores, when it is not refused again.
        Lines liveAfterSavingAgain;
    } cases[] = {
        {"class deleted, an attendance cell changed", DeleteClass, {{Day2, Ann, "L"}}, ClassDeleted,
         {{Day2, Ann, "L", false}, {Day1, Ann, "P", false}}, {}},
        {"class deleted, an end result changed", DeleteClass, {{Mark2, Cy, "7"}}, ClassDeleted,
         {{Mark2, Cy, "7", false}}, {}},
        {"student deleted, their cells and another student's changed", DeleteBob,
         {{Day2, Bob, "A"}, {Mark2, Bob, "7"}, {Day2, Ann, "L"}, {Mark1, Ann, "45"}},
         studentsGone("\"Bob Moss\""),
         {{Day2, Bob, "", true}, {Mark2, Bob, "0", true}, {Day1, Bob, "S", false}, {Day2, Ann, "L", false},
          {Mark1, Ann, "45", false}},
         {"Ann|0|1|", "Ann|2|2|", "marks Ann|45|0|0"}},
        {"two students deleted, only their cells changed", DeleteBobAndCy,
         {{Day1, Bob, "P"}, {Day2, Cy, "A"}},
         studentsGone("\"Bob Moss\", \"Cy Ng\""),
         {{Day1, Bob, "S", true}, {Day2, Cy, "", true}},
         {"Ann|0|1|", "marks Ann|40|0|0"}},
        {"student taken out of the class, their end result and another student's cell changed", TakeBobOut,
         {{Mark1, Bob, "60"}, {Day2, Cy, "P"}},
         studentsGone("\"Bob Moss\""),
         {{Mark1, Bob, "0", true}, {Day2, Cy, "P", false}},
         {"Ann|0|1|", "Cy|2|1|", "marks Ann|40|0|0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeClassWithStudents();
        ClassJournalData journal = open();
        for (const Edit& edit : c.mine)
            apply(*journal.matrix(), edit);
        inAnotherCopy(c.anotherCopy);
        // The snapshot is taken after the other copy's deletions, so it shows exactly what the
        // refused save must leave untouched.
        const Lines before = TableRows({"Attendance", "Exams"});

        EXPECT_EQ(refusal(journal), "666 " + c.words);
        EXPECT_EQ(TableRows({"Attendance", "Exams"}), before) << "the refused save stored nothing";
        // A refusal raised inside the save must not leave a transaction begun on the shared
        // connection.
        EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
        const Matrix& grid = *journal.matrix();
        for (const Shown& cell : c.shown) {
            SCOPED_TRACE(std::to_string(cell.col) + "," + std::to_string(cell.row));
            // A deleted student's changed cell shows its opened text and is framed. For example,
            // Bob's Day2 goes back from "A" to "" and his Mark2 to "0", while his untouched Day1
            // keeps "S" unframed; other students' edits stay as made.
            EXPECT_EQ(grid.CellValue(cell.col, cell.row), QString::fromUtf8(cell.text));
            EXPECT_EQ(grid.ChangedElsewhere(cell.col, cell.row), cell.framed);
        }

        // A class deletion refuses every later save too. After a student deletion, the next save
        // stores the remaining changes.
        if (c.words == ClassDeleted) {
            EXPECT_EQ(refusal(journal), "666 " + c.words) << "a deleted class never takes a save";
            EXPECT_EQ(TableRows({"Attendance", "Exams"}), before);
        } else {
            EXPECT_EQ(refusal(journal), "saved");
            for (const Shown& cell : c.shown)
                EXPECT_FALSE(grid.ChangedElsewhere(cell.col, cell.row)) << "a save clears the frames";
        }
        // For a deleted class nothing is live any more, so the expected list is empty.
        EXPECT_EQ(liveRows(), c.liveAfterSavingAgain);
    }
}

TEST_F(JournalDeletedElsewhereTest, AChangeMadeAgainInADeletedStudentsRowIsRefusedAgainAndNeverStored)
{
    storeClassWithStudents();
    ClassJournalData journal = open();
    // Cy's cell is changed before the deletion and again after the first refusal, together with a
    // change for Ann.
    journal.matrix()->setCellType(Day2, Cy, GridCell::Late);
    inAnotherCopy({"update Students set deleted=true where id=%3"});
    EXPECT_EQ(refusal(journal), "666 " + studentsGone("\"Cy Ng\""));
    journal.matrix()->setCellType(Day2, Cy, GridCell::Absent);
    journal.matrix()->setCellType(Day2, Ann, GridCell::Present);
    // The second change in Cy's row is refused as well, and Ann's change stays shown rather than
    // being lost.
    EXPECT_EQ(refusal(journal), "666 " + studentsGone("\"Cy Ng\""));
    EXPECT_EQ(journal.matrix()->CellValue(Day2, Ann), "P");
    EXPECT_EQ(refusal(journal), "saved");
    // Bob was not deleted here, so his sick day with "flu" is still live; Cy's changes were never
    // stored.
    EXPECT_EQ(liveRows(), (Lines{"Ann|0|1|", "Ann|2|1|", "Bob|0|3|flu", "marks Ann|40|0|0"}));
}

TEST_F(JournalDeletedElsewhereTest, ADeletedStudentsDayShowsItsDescriptionAgainSoTheOtherChangesCanBeStored)
{
    const struct {
        const char* what;
        qint32 day;
        qint32 state;
        const char* description;
    } cases[] = {
        {"state and description", Day1, GridCell::Absent, "away"},
        {"description alone", Day1, GridCell::Sick, "doctor"},
        {"a new day with a description", Day2, GridCell::Late, "bus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        storeClassWithStudents();
        ClassJournalData journal = open();
        // Bob's day gets a state and a description before the other copy deletes him, along with a
        // change for Ann that must still be stored.
        journal.matrix()->setCellType(c.day, Bob, c.state);
        journal.matrix()->setDescription(c.day, Bob, c.description);
        journal.matrix()->setCellType(Day2, Ann, GridCell::Present);
        inAnotherCopy(DeleteBob);
        EXPECT_EQ(refusal(journal), "666 " + studentsGone("\"Bob Moss\""));
        // After the refusal the description goes back to what was stored on opening. That is Bob's
        // "flu" on Day1, and nothing on Day2, where he had no stored day.
        EXPECT_EQ(journal.matrix()->Description(c.day, Bob).toStdString(), c.day == Day1 ? "flu" : "");
        // With Bob's cells restored, Ann's change saves.
        EXPECT_EQ(refusal(journal), "saved");
    }
}
