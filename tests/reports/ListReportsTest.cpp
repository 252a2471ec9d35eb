/*
 * Tests the list-style reports against a ReportsFixture database. Each report runs on rows stored
 * through the fixture's helpers or raw SQL, and the workbook it last opened is read back cell by
 * cell. The fixture's opened() shows whether a report opened any workbook at all.
 */
#include "ActionPrintTranscript.h"
#include "ActionReportCanceledSessions.h"
#include "ActionReportScore.h"
#include "ActionReportTempTutors.h"
#include "AppError.h"
#include "Class.h"
#include "ModulePF.h"
#include "ReportsFixture.h"
#include "Student.h"

#include <gtest/gtest.h>

namespace {

class ListReportsTest : public ReportsFixture {};

}

TEST_F(ListReportsTest, StatisticsCountEnrolledStudentsByGenderNationalityAndClass)
{
    // The statistics views read the real date, as any SQLite tool reading them would.
    const QDate today = QDate::currentDate();
    // Only the class whose dates span today is running; the other ended 100 days ago.
    const qint32 running = storeClass("Level 2", "A12", today.addDays(-30), today.addDays(30), 0);
    const qint32 finished = storeClass("Level 1", "A11", today.addDays(-200), today.addDays(-100), 0);
    const qint32 ann = storeStudent("Ann", "Adams", 0);
    const qint32 bob = storeStudent("Bob", "Brown", 1);
    const qint32 cid = storeStudent("Cid", "Cole", 1);
    enrol(ann, running);
    enrol(bob, running);
    // Cid is enrolled only in the finished class, so the enrolled totals cover Ann and Bob. That
    // gives 2 in all and 1 for each gender value.
    enrol(cid, finished);
    execute("insert into Nationalities (name) values ('Irish')");
    // Links Ann's enrolment form to the Irish row, leaving Bob and Cid with no nationality.
    execute(QStringLiteral("insert into EnrolmentForm (idstudent, ef02) values (%1, 1)").arg(ann));

    ModulePF::PrintStatistics();

    const WorkbookReadBack book = lastWorkbook();
    const std::pair<const char*, QJsonValue> cells[] = {
        {"A1", "Statistics Report"},
        {"A3", "Total Number of Enrolled Students"}, {"B3", "2"},
        {"A4", "Total Number of Enrolled Females"}, {"B4", "1"},
        {"A5", "Total Number of Enrolled Males"}, {"B5", "1"},
        {"A7", "Nationalities"},
    };
    for (const auto& [cell, expected] : cells)
        EXPECT_EQ(value(book, cell), expected) << cell;
    // The three totals are written as text, while counts copied from the statistics views stay
    // numbers.
    for (const char* count : {"B3", "B4", "B5"})
        EXPECT_EQ(book.cell(count)["type"], "s") << count << " is written as text";
    EXPECT_EQ(book.cell("B9")["type"], "n") << "the view's counts stay numbers";
    // Two nationality rows (no nationality: 2 students; Irish: 1) in the view's order.
    QMap<QString, int> nationalities;
    // Rows are gathered into maps because their order comes from the views. Both lists count all
    // three students, Cid in the finished class included.
    for (const char* row : {"9", "10"})
        nationalities[value(book, QString("A") + row).toString()] = value(book, QString("B") + row).toInt();
    EXPECT_EQ(nationalities, (QMap<QString, int>{{"Not specified", 2}, {"Irish", 1}}));
    EXPECT_EQ(value(book, "A12"), "Classes");
    QMap<QString, int> classes;
    for (const char* row : {"14", "15"})
        classes[value(book, QString("A") + row).toString()] = value(book, QString("B") + row).toInt();
    EXPECT_EQ(classes, (QMap<QString, int>{{"Level 2", 2}, {"Level 1", 1}}));
}

TEST_F(ListReportsTest, ClassListShowsNameTeacherAndLiveStudentsBySurname)
{
    const qint32 level2 = storeClass("Level 2", "A12", {2024, 5, 1}, {2024, 6, 28}, 0);
    enrol(storeStudent("Zoe", "Young"), level2);
    enrol(storeStudent("Ann", "Adams"), level2);
    // Bob's enrolment passes true, and he is left out of the list.
    enrol(storeStudent("Bob", "Brown"), level2, true);
    auto chosen = std::make_shared<Class>();
    chosen->setId(level2);
    chosen->setLevel("Level 2");
    chosen->setTeacherName("Tom Teach");

    ModulePF::PrintClassList(nullptr);
    EXPECT_TRUE(opened().isEmpty()) << "no class chosen: nothing";

    ModulePF::PrintClassList(chosen);
    const WorkbookReadBack book = lastWorkbook();
    EXPECT_EQ(value(book, "A1"), "Level 2");
    EXPECT_EQ(value(book, "A2"), "Tom Teach");
    // Students start at row 4, sorted by surname, so Adams comes before Young and row 6 stays
    // empty.
    EXPECT_EQ(value(book, "A4"), "Ann");
    EXPECT_EQ(value(book, "B4"), "Adams");
    EXPECT_EQ(value(book, "B5"), "Young");
    EXPECT_FALSE(book.has("A6"));
}

TEST_F(ListReportsTest, ListCommandsWriteTheirHeadersAndOneRowPerRecord)
{
    ActionReportTempTutors().Execute(Variant());
    const WorkbookReadBack tutors = lastWorkbook();
    EXPECT_EQ(value(tutors, "A1"), "Venue");
    EXPECT_EQ(value(tutors, "K1"), "Signing date");
    // With no tutor rows, the report still writes its header from A1 to K1.
    EXPECT_FALSE(tutors.has("A2")) << "no rows: the header only";

    execute("insert into CancelSessions (subject, venue, name, code, [from], [to], reason, name2, [date]) "
            "values ('Maths', 'Room 1', 'Tom', 'M1', 2, 3, 'Ill', 'Head', 45000)");
    ActionReportCanceledSessions().Execute(Variant());
    const WorkbookReadBack sessions = lastWorkbook();
    EXPECT_EQ(value(sessions, "A1"), "Subject");
    EXPECT_EQ(value(sessions, "I1"), "Signing date");
    EXPECT_EQ(value(sessions, "A2"), "Maths");
    // Numeric columns such as the session's from value stay numbers in the sheet.
    EXPECT_EQ(value(sessions, "E2"), 2);

    storeStudent("Ann", "Adams");
    execute("update Students set score=71");
    ActionReportScore().Execute(Variant());
    const WorkbookReadBack scores = lastWorkbook();
    EXPECT_EQ(value(scores, "C1"), "Score");
    EXPECT_EQ(value(scores, "B2"), "Adams");
    EXPECT_EQ(value(scores, "C2"), 71);
}

TEST_F(ListReportsTest, TheTranscriptTakesOnlyAStudent)
{
    ActionPrintTranscript transcript;
    EXPECT_EQ(transcript.name(), "ActionPrintTranscript");
    // A Student object runs without throwing, while an empty Variant raises AppError. Neither call
    // opens a workbook.
    EXPECT_NO_THROW(transcript.Execute(Variant::FromObject(std::make_shared<Student>())));
    EXPECT_THROW(transcript.Execute(Variant()), AppError);
    EXPECT_TRUE(opened().isEmpty());
}
