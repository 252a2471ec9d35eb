/*
 * Checks the students information report. It gives one row per live student with contact columns,
 * then one column per class carrying its marks. A class as the parameter limits the rows to that
 * class's live enrolments. A save by another copy between the reads never mixes old and new data
 * into one workbook. Headers come from the language file or the built-in texts, and any other
 * parameter is refused. storeStudents builds the shared data, and run executes the action with the
 * given parameter.
 */
#include "ActionReportStudentsInfo.h"
#include "AnotherCopy.h"
#include "AppError.h"
#include "Class.h"
#include "Connection.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"
#include "ReportsFixture.h"
#include "Settings.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class StudentsInfoReportTest : public ReportsFixture {
protected:
    // Ann has two classes, one with marks; Bob none; Cid is deleted.
    void storeStudents()
    {
        ann = storeStudent("Ann", "Adams");
        // Every optional column of Ann gets a value so each cell of row 2 can be checked; the date
        // of birth is stored as a day number.
        execute(QStringLiteral("update Students set secondname='Beth', phonemather='5551', phonefather='5552', "
                               "pobox='PO 9', fax='5553', nationality='Irish', town='Cork', email='a@b.ie', "
                               "phonehome='5550', dob=%1 where id=%2")
                    .arg(DayNumber::FromDate({2010, 3, 7}))
                    .arg(ann));
        bob = storeStudent("Bob", "Brown");
        // Cid is stored and marked deleted in one step; no row may show him.
        execute(QStringLiteral("update Students set deleted=1 where id=%1").arg(storeStudent("Cid", "Cole")));
        // Teacher id 0 stores both classes without a teacher.
        level2 = storeClass("Level 2", "A12", {2024, 1, 8}, {2024, 6, 28}, 0);
        level3 = storeClass("Level 3", "A13", {2024, 1, 8}, {2024, 6, 28}, 0);
        enrol(ann, level2);
        enrol(ann, level3);
        // Bob's only enrolment is deleted, so he gets no class columns and is left out of Level
        // 3's list.
        enrol(bob, level3, true);
        // Only Level 2 gets an exam row, so Ann's Level 3 column reads "0/0 sn 0".
        execute(QStringLiteral("insert into Exams (idclass, idstudent, score, score2, sertno) values (%1, %2, 80, 75, 1234)")
                    .arg(level2)
                    .arg(ann));
    }

    void run(const Variant& par = Variant()) { ActionReportStudentsInfo().Execute(par); }

    qint32 ann = 0, bob = 0, level2 = 0, level3 = 0;
};

}

TEST_F(StudentsInfoReportTest, OneRowPerLiveStudentWithClassColumnsAndMarks)
{
    storeStudents();
    run();
    const WorkbookReadBack book = lastWorkbook();
    const std::pair<const char*, QJsonValue> cells[] = {
        {"A2", ann},       {"B2", "Ann"},      {"C2", "Beth"},    {"D2", "Adams"},    {"E2", "5550"},
        {"F2", "5551"},    {"H2", "5551"},     {"I2", "5552"},    {"K2", "5552"},     {"L2", "a@b.ie"},
        {"M2", "PO 9"},    {"N2", "5553"},     {"O2", "Irish"},   {"P2", "2010-03-07T00:00:00"},
        {"Q2", "Cork"},    {"R2", "Level 2 80/75 sn 1234"},       {"S2", "Level 3 0/0 sn 0"},
        {"A3", bob},       {"B3", "Bob"},      {"D3", "Brown"},
    };
    for (const auto& [cell, expected] : cells)
        EXPECT_EQ(value(book, cell), expected) << cell;
    EXPECT_EQ(book.cell("A2")["type"], "n");
    EXPECT_EQ(book.cell("E2")["type"], "s") << "phone numbers stay text";
    EXPECT_EQ(book.cell("P2")["format"], "dd mmm yyyy");
    EXPECT_TRUE(value(book, "P3").isNull()) << "no date of birth, no birthday";
    // Column Q is the 17th, the last fixed column.
    EXPECT_FALSE(book.has("R3")) << "a student without classes ends at column 17";
    EXPECT_FALSE(book.has("A4")) << "the deleted student is not listed";
    EXPECT_GT(book.width("R"), 15);
    // A width of 0 in the read-back means the column kept the standard width, so only R was
    // widened.
    EXPECT_EQ(book.width("A"), 0);
}

TEST_F(StudentsInfoReportTest, OneClassListsItsEnrolledStudentsWithAllTheirClasses)
{
    storeStudents();
    // The Class object carries only the id; the report picks the class by it.
    auto level3Class = std::make_shared<Class>();
    level3Class->setId(level3);
    run(Variant::FromObject(level3Class));
    const WorkbookReadBack book = lastWorkbook();
    EXPECT_EQ(value(book, "A2"), ann);
    // Ann's row still lists Level 2 although Level 3 was chosen: a listed student shows all her
    // classes.
    EXPECT_EQ(value(book, "R2"), "Level 2 80/75 sn 1234");
    EXPECT_FALSE(book.has("A3")) << "Bob's enrolment is deleted";
}

TEST_F(StudentsInfoReportTest, AnotherCopysSaveBetweenTheReadsNeverMixesIntoOneWorkbook)
{
    storeStudents();
    // The other copy renames Ann, gives her mother a new phone and raises her mark in one save,
    // after the students were read and before their extended data and marks are.
    AnotherCopy::SaveBetweenParts(
        ModuleActionHelper::GetConnection(), databasePath(), "phonemather",
        {QStringLiteral("update Students set firstname='Anne', phonemather='5559', rowversion=rowversion+1 where id=%1")
             .arg(ann),
         QStringLiteral("update Exams set score=90 where idstudent=%1").arg(ann)},
        [&] { run(); });
    const WorkbookReadBack before = lastWorkbook();
    EXPECT_EQ(value(before, "B2"), "Ann");
    EXPECT_EQ(value(before, "F2"), "5551");
    EXPECT_EQ(value(before, "R2"), "Level 2 80/75 sn 1234");
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);

    run();
    const WorkbookReadBack after = lastWorkbook();
    EXPECT_EQ(value(after, "B2"), "Anne");
    EXPECT_EQ(value(after, "F2"), "5559");
    EXPECT_EQ(value(after, "R2"), "Level 2 90/75 sn 1234");
}

TEST_F(StudentsInfoReportTest, HeadersComeFromTheLanguageFileOrTheBuiltInTexts)
{
    // With no students and no language file, only the header row with built-in English texts is
    // written.
    run();
    const WorkbookReadBack builtIn = lastWorkbook();
    const std::pair<const char*, const char*> english[] = {
        {"A1", "ID"},          {"C1", "Second Name"}, {"F1", "Mother Phone"}, {"H1", "Mother Phone"},
        {"K1", "Father Phone"}, {"P1", "Birthday Date"}, {"Q1", "Town"},       {"R1", "Classes"},
    };
    for (const auto& [cell, text] : english)
        EXPECT_EQ(value(builtIn, cell), text) << cell;
    EXPECT_FALSE(builtIn.has("A2")) << "no students: the header row only";

    // The file is written into the program folder under lang, and setting the language to Arabic
    // makes the report read it. The one motherphone key serves both F1 and H1.
    QFile file(filePath("lang/students.ara"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[List]\nid=Number\nmotherphone=Mum\n[Classes]\nclasses=Courses\n");
    file.close();
    Settings::instance().setLanguageUsed("Arabic");
    run();
    const WorkbookReadBack translated = lastWorkbook();
    EXPECT_EQ(value(translated, "A1"), "Number");
    EXPECT_EQ(value(translated, "F1"), "Mum");
    EXPECT_EQ(value(translated, "H1"), "Mum");
    EXPECT_EQ(value(translated, "R1"), "Courses");
    EXPECT_EQ(value(translated, "B1"), "First Name") << "a missing key keeps its built-in text";
}

TEST_F(StudentsInfoReportTest, AnythingButAClassIsRefusedBeforeAWorkbookIsMade)
{
    // A plain text parameter is refused with AppError, and nothing is opened, so the check comes
    // before any workbook exists.
    EXPECT_THROW(run(Variant("Level 2")), AppError);
    EXPECT_TRUE(opened().isEmpty());
}
