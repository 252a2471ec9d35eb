/*
 * Tests ModuleActionHelper::LoadStudentsWithDetails against a seeded database. The tests cover how
 * many statements a large load takes, which detail rows each student picks up, what a Copy of a
 * loaded student shares with it, and what a load returns when another copy of the program saves in
 * the middle of it. fillSchool gives Classes, Students, StudentClass, EnrolmentForm and the family
 * tables T03 and T04 rows in patterns keyed to the student id, so each check can predict a
 * student's classes, form and family from its id alone. Every load shown replaces the contents of
 * the vector it is given rather than appending to them.
 */
#include "AnotherCopy.h"
#include "Class.h"
#include "ClassStudentData.h"
#include "ClassStudentDataCollection.h"
#include "DubaiStudent.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperStudents.h"
#include "ParentClass.h"
#include "Student.h"
#include "StudentDatabase.h"

namespace {

// Only rows not marked deleted are read, in id order. The trailing space lets a test append a
// clause such as "limit 0" straight after the order by.
const QString AllStudents = "select Students.* from Students where [deleted]=false order by id ";

// Fixture over StudentDatabase, which supplies execute and the test database; fillSchool is static
// and writes only through execute.
class StudentLoadingTest : public StudentDatabase {
protected:
    // Students 1 to n; each even one in classes 1 and 2, each third with an enrolment form, each
    // fifth linked to family record 1. Student 2 also has a marked enrolment, form and link.
    static void fillSchool(int n);
};

void StudentLoadingTest::fillSchool(int n)
{
    // Both classes share the same start and end day numbers; only the level text differs, and the
    // tests read it back to tell the two classes apart.
    execute("insert into Classes (id, level, [start], [end]) values (1, 'One', 45000, 45100), "
            "(2, 'Two', 45000, 45100)");
    // Nationality 7 and family 1 are the rows that ef02 in the enrolment forms and idf in T04
    // point at.
    execute("insert into Nationalities (id, name) values (7, 'Omani')");
    execute("insert into T03 (id, name, fpw, mpw) values (1, 'Family', 'f', 'm')");
    // The recursive CTE yields i = 1..n, so ids run from 1 without gaps. Student 1 gets surname
    // "Surname 1", gender 1 and dateq 45001. Every student shares sessionstart 45001, fees 10.5
    // and 20, and balance -9.5.
    execute(QStringLiteral(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
        "insert into Students (id, surname, firstname, gender, emname, dateq, sessionstart, pfee, tfee, balance) "
        "select i, 'Surname ' || i, 'First', i % 2, 'Em', 45000 + i, 45001, 10.5, 20, -9.5 from n").arg(n));
    // union all gives each even student two live enrolment rows, one in class 1 and one in class
    // 2.
    execute("insert into StudentClass (idstudent, idclass) select id, 1 from Students where id % 2 = 0 "
            "union all select id, 2 from Students where id % 2 = 0");
    // Forms carry ef01 'S-<id>', ef02 7, ef27 38353 and ptype 'Evening'. With id % 3 = 0, student
    // 1200 has a form and students 1 and 2 do not.
    execute("insert into EnrolmentForm (idstudent, ef01, ef02, ef27, ptype) "
            "select id, 'S-' || id, 7, 38353, 'Evening' from Students where id % 3 = 0");
    execute("insert into T04 (ids, idf) select id, 1 from Students where id % 5 = 0");
    // These three rows are marked deleted. The checks on student 2 expect the loader to skip them,
    // leaving it with two classes, no SNUM and family id 0.
    execute("insert into StudentClass (idstudent, idclass, deleted) values (2, 1, 1)");
    execute("insert into EnrolmentForm (idstudent, ef01, deleted) values (2, 'Gone', 1)");
    execute("insert into T04 (ids, idf, deleted) values (2, 1, 1)");
}

}

TEST_F(StudentLoadingTest, TwoThousandStudentsWithTheirDetailsTakeFourQueries)
{
    fillSchool(2000);
    // The one default student already in the vector shows that the load replaces the list: 2000
    // rows come out as exactly 2000 students, not 2001.
    std::vector<std::shared_ptr<Student>> students = {std::make_shared<Student>()};
    {
        // The braces end the watch right after the load, so the count covers that call alone and
        // not the fill above.
        StatementWatch queries;
        ModuleActionHelper::LoadStudentsWithDetails(students, AllStudents);
        // Four statements for 2000 students means the details are read table by table, not student
        // by student.
        EXPECT_EQ(queries.count(), 4);
    }
    ASSERT_EQ(students.size(), 2000u);

    // Student 1 is odd and not a multiple of 3 or 5, so it has no classes, form or family. Gender
    // 1 reads as Male, dateq 45000 + 1 gives 45001, and the empty SNUM and program type come from
    // the missing form.
    const Student& plain = *students[0];
    EXPECT_EQ(plain.id(), 1);
    EXPECT_EQ(plain.Surname(), "Surname 1");
    EXPECT_EQ(plain.Gender(), "Male");
    EXPECT_EQ(plain.EmName(), "Em");
    EXPECT_EQ(plain.DateQ().toDate(), 45001);
    EXPECT_EQ(plain.SessionStart().toDate(), 45001);
    EXPECT_EQ(plain.PayedFee().toDouble(), 10.5);
    EXPECT_EQ(plain.Balance().toDouble(), -9.5);
    EXPECT_TRUE(plain.Classes().empty());
    EXPECT_EQ(plain.SNUM(), "");
    EXPECT_TRUE(plain.ProgramType().isEmpty());
    EXPECT_EQ(plain.FamilyInfo().id, 0);

    // Student 2 has two live enrolments and one deleted one, plus a deleted form and a deleted
    // family link. Two classes, an empty SNUM and family id 0 show the deleted rows were left out.
    const Student& second = *students[1];
    ASSERT_EQ(second.Classes().size(), 2u);
    EXPECT_EQ(second.Classes()[0]->level(), "One");
    EXPECT_EQ(second.Classes()[1]->level(), "Two");
    EXPECT_EQ(second.SNUM(), "");
    EXPECT_EQ(second.FamilyInfo().id, 0);

    // Index 1199 holds id 1200, a multiple of 2, 3 and 5, so it has both classes, a form and a
    // family link.
    const Student& full = *students[1199];
    EXPECT_EQ(full.id(), 1200);
    EXPECT_EQ(full.Classes().size(), 2u);
    EXPECT_EQ(full.SNUM(), "S-1200");
    // NationalityID is ef02 as text, and Nationality is the name of Nationalities row 7.
    EXPECT_EQ(full.NationalityID(), "7");
    EXPECT_EQ(full.Nationality(), "Omani");
    EXPECT_EQ(full.VisaID(), "0") << "a form without a visa";
    EXPECT_EQ(full.DOB(), 38353);
    EXPECT_EQ(full.ProgramType().toText(), "Evening");
    EXPECT_EQ(full.FamilyInfo().name, "Family");
    EXPECT_EQ(full.FamilyInfo().fpw, "f");

    // A query without rows empties the list; a second load gives new objects.
    ModuleActionHelper::LoadStudentsWithDetails(students, AllStudents + "limit 0");
    EXPECT_TRUE(students.empty());
}

// With only a Students row and nothing in the detail tables, each load still returns the student.
// Two loads of the same row give distinct objects.
TEST_F(StudentLoadingTest, ADatabaseWithoutDetailsLoadsStudentsAsNew)
{
    execute("insert into Students (id, surname) values (4, 'Alone')");
    std::vector<std::shared_ptr<Student>> students;
    ModuleActionHelper::LoadStudentsWithDetails(students, AllStudents);
    std::vector<std::shared_ptr<Student>> again;
    ModuleActionHelper::LoadStudentsWithDetails(again, AllStudents);
    ASSERT_EQ(students.size(), 1u);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_NE(students[0], again[0]);
    EXPECT_TRUE(students[0]->Classes().empty());
    // The insert never set dateq, so the Null column reads back as an empty value.
    EXPECT_TRUE(students[0]->DateQ().isEmpty());
    EXPECT_EQ(students[0]->FamilyInfo().id, 0);
}

// Copy must give the copy its own parents, extended data, marks collection and class list. Every
// edit made on the copy is checked against the original afterwards.
TEST_F(StudentLoadingTest, ACopyForAnEditorOwnsItsPartsSoEditingItLeavesTheStudentAsItWas)
{
    fillSchool(2);
    std::vector<std::shared_ptr<Student>> students;
    ModuleActionHelper::LoadStudentsWithDetails(students, AllStudents);
    Student& listed = *students.at(1);
    // These in-memory edits (father's name, row version, a mark) are never saved. They show that
    // Copy takes the object's current state, not the stored one.
    listed.Father()->name = "Father";
    listed.setRowVersion(4);
    ASSERT_EQ(listed.Classes().size(), 2u);
    // Find(2, 1) is the marks entry of student 2 in class 1, which exists because student 2 is
    // enrolled there.
    const auto marksOf = [](Student& student) { return student.ClassStudentDataCollection()->Find(2, 1); };
    marksOf(listed)->Mark1 = 40;

    const std::shared_ptr<Student> copy = listed.Copy();
    EXPECT_EQ(copy->RowVersion(), 4);
    EXPECT_EQ(copy->Father()->name, "Father");
    EXPECT_EQ(marksOf(*copy)->Mark1, 40);
    copy->Father()->name = "Edited";
    // The mother and the extended data were never edited on the original, yet the original still
    // reads empty afterwards. So the copy holds separate objects even for parts the original left
    // untouched.
    copy->Mother()->name = "Edited";
    copy->DubaiStudent()->m_Note = "Edited";
    marksOf(*copy)->Mark1 = 90;
    // Erasing through Classes() compiles only because it returns a mutable reference; the original
    // must still hold both classes.
    copy->Classes().erase(copy->Classes().begin());

    EXPECT_EQ(listed.Father()->name, "Father");
    EXPECT_EQ(listed.Mother()->name, "");
    EXPECT_EQ(listed.DubaiStudent()->m_Note, "");
    EXPECT_EQ(marksOf(listed)->Mark1, 40);
    EXPECT_EQ(listed.Classes().size(), 2u);
}

TEST_F(StudentLoadingTest, EachStudentGetsItsFirstFormAndFamilyAlsoWhenTheQueryListsItTwice)
{
    fillSchool(6);
    // These rows are inserted after fillSchool's, so student 6 has two forms and student 5 has two
    // family links. The checks expect the earlier ones: S-6 and "Family".
    execute("insert into EnrolmentForm (idstudent, ef01) values (6, 'Second form')");
    execute("insert into T03 (id, name) values (2, 'Other family')");
    execute("insert into T04 (ids, idf) values (5, 2)");
    std::vector<std::shared_ptr<Student>> students;
    // The cross join with a two-row subquery lists students 5 and 6 twice each, giving four
    // entries in id order.
    ModuleActionHelper::LoadStudentsWithDetails(
        students, "select Students.* from Students, (select 1 union all select 2) where id in (5, 6) order by id");
    ASSERT_EQ(students.size(), 4u);
    for (const auto& student : students) {
        SCOPED_TRACE(student->id());
        if (student->id() == 6) {
            EXPECT_EQ(student->SNUM(), "S-6");
            EXPECT_EQ(student->Classes().size(), 2u);
        } else {
            EXPECT_EQ(student->FamilyInfo().name, "Family");
            EXPECT_TRUE(student->Classes().empty());
        }
    }
    // The two entries for student 5 are separate objects, not one object listed twice.
    EXPECT_NE(students[0], students[1]);
}

TEST_F(StudentLoadingTest, AnotherCopysSaveBetweenTheQueriesNeverMixesIntoOneLoad)
{
    fillSchool(6);
    std::vector<std::shared_ptr<Student>> students;
    // The other copy takes student 6 out of its classes and renumbers its form while the students
    // are read: the load gives all of the student as it was before that save, none of it after.
    AnotherCopy::SaveBetweenParts(
        ModuleActionHelper::GetConnection(), databasePath(), "StudentClass",
        {"update Students set firstname='Saved', rowversion=rowversion+1 where id=6",
         "update StudentClass set deleted=1 where idstudent=6", "update EnrolmentForm set ef01='S-saved' where idstudent=6"},
        [&] { ModuleActionHelper::LoadStudentsWithDetails(students, AllStudents); });
    // Six students come back, and student 6 is whole as it stood before the other copy's save: old
    // first name, both classes and old form number.
    ASSERT_EQ(students.size(), 6u);
    const Student& six = *students[5];
    EXPECT_EQ(six.FirstName(), "First");
    EXPECT_EQ(six.Classes().size(), 2u);
    EXPECT_EQ(six.SNUM(), "S-6");
    // Level 0 shows the load leaves no transaction open once it returns.
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
    // The other copy's commit is in the file all the same; the load just did not see any of it.
    EXPECT_EQ(rows("select firstname from Students where id=6"), Lines{"Saved"}) << "the other copy's save went in after";

    // A load after the commit picks up all of it: the new name, no classes (the StudentClass rows
    // are now marked deleted) and the new form number.
    ModuleActionHelper::LoadStudentsWithDetails(students, AllStudents);
    EXPECT_EQ(students[5]->FirstName(), "Saved");
    EXPECT_TRUE(students[5]->Classes().empty());
    EXPECT_EQ(students[5]->SNUM(), "S-saved");
}
