/*
 * Checks how StudentListLoading reads students for the lists. A listed student holds the columns a
 * list shows and costs no statement to display. Its other columns are read with one statement on
 * first use, by any reader or writer. Saving such a student before that read keeps every stored
 * column. Loading 2000 students with their classes takes two statements, and students in the same
 * class share one Class object. A load stays consistent when another copy saves between its
 * statements, and Reload reads one student the same way.
 */
#include "AnotherCopy.h"
#include "Class.h"
#include "DubaiStudent.h"
#include "ModuleActionHelper.h"
#include "Student.h"
#include "StudentDatabase.h"
#include "StudentListLoading.h"

#include <functional>

namespace {

// Every live student, ordered by id.
const QString AllStudents = "select Students.* from Students where [deleted]=false order by id ";

// Students as the lists read them: each holds what a list shows and reads the rest when used.
class StudentListLoadingTest : public StudentDatabase {
protected:
    // Ann has every own column filled, so a column the lazy read misses would show up as empty or
    // zero in the comparisons.
    StudentListLoadingTest()
    {
        execute("insert into Students (id, firstname, surname, street, postcode, town, email, phonehome, phonemobile, "
                "description, gender, emname, emcontact, dateq, secondname, phonemather, phonefather, fax, fullname, "
                "placementtest, [note], pobox, nationality, dob, snum, fathersjob, howhear) values "
                "(1, 'Ann', 'Lee', '1 High St', 'AB1', 'Town', 'ann@school', '5000', '0700', 'quiet', 0, 'Joe', "
                "'0800', 45001, 'May', '0701', '0702', '0703', 'Ann May Lee', 'B2', 'likes maths', 'PO 9', 'Omani', "
                "38353, 4, 'Pilot', 'Radio')");
    }
    // The student's own columns as stored, save the version.
    static Lines ownColumnsOf(qint32 id)
    {
        // The row comes back as one line that starts with the first name, which lets the save test
        // edit its first characters.
        return rows(QStringLiteral("select firstname, surname, street, postcode, town, email, phonehome, phonemobile, "
                                   "description, gender, emname, emcontact, dateq, secondname, phonemather, "
                                   "phonefather, fax, fullname, placementtest, [note], pobox, nationality, dob, "
                                   "snum, fathersjob, howhear from Students where id=%1")
                        .arg(id));
    }
};

// What a reader of a student gets for each of its own columns.
const std::pair<const char*, std::function<QString(Student&)>> OwnColumns[] = {
    {"first name", [](Student& s) { return s.FirstName(); }},
    {"surname", [](Student& s) { return s.Surname(); }},
    {"street", [](Student& s) { return s.Street(); }},
    {"postcode", [](Student& s) { return s.Postcode(); }},
    {"town", [](Student& s) { return s.Town(); }},
    {"email", [](Student& s) { return s.Email(); }},
    {"home phone", [](Student& s) { return s.PhoneHome(); }},
    {"mobile phone", [](Student& s) { return s.PhoneMobile(); }},
    {"description", [](Student& s) { return s.Description(); }},
    {"gender", [](Student& s) { return s.Gender(); }},
    {"emergency name", [](Student& s) { return s.EmName(); }},
    {"emergency phone", [](Student& s) { return s.EmPhone(); }},
    {"date q", [](Student& s) { return QString::number(s.DateQ().toDate()); }},
    {"second name", [](Student& s) { return s.DubaiStudent()->m_SecondName; }},
    {"full name", [](Student& s) { return s.DubaiStudent()->m_FullName; }},
    {"placement test", [](Student& s) { return s.DubaiStudent()->m_PlacementTest; }},
    {"note", [](Student& s) { return s.DubaiStudent()->m_Note; }},
    {"birthday", [](Student& s) { return QString::number(s.DubaiStudent()->m_DOB); }},
    {"number", [](Student& s) { return QString::number(s.DubaiStudent()->m_SNum); }},
    {"father's job", [](Student& s) { return s.DubaiStudent()->FathersJob; }},
};

// Gives "name=value" for each reader in OwnColumns order, so one comparison covers every column.
QStringList readOwnColumns(Student& student)
{
    QStringList values;
    for (const auto& [name, read] : OwnColumns)
        values << QString::fromUtf8(name) + "=" + read(student);
    return values;
}

}

TEST_F(StudentListLoadingTest, AListedStudentShowsWithoutAQueryAndReadsTheRestOnceWhenUsed)
{
    const StudentListLoading::Students listed = StudentListLoading::Load(AllStudents);
    ASSERT_EQ(listed.size(), 1u);
    Student& ann = *listed[0];
    {
        // The watch exists only inside the braces, so it counts just what showing the list's
        // columns costs.
        StatementWatch queries;
        EXPECT_EQ(ann.ToString(), "Ann Lee");
        EXPECT_EQ(ann.PhoneHome(), "5000");
        EXPECT_EQ(ann.Email(), "ann@school");
        EXPECT_EQ(ann.Town(), "Town");
        const DubaiStudent& shown = ann.ShownDubaiStudent();
        EXPECT_EQ(shown.m_SecondName + shown.m_PhoneMather + shown.m_PhoneFather + shown.m_Fax + shown.m_POBox
                      + shown.m_Nationality + shown.FathersJob + shown.HowHear,
                  "May070107020703PO 9OmaniPilotRadio");
        EXPECT_EQ(shown.m_DOB, 38353);
        EXPECT_EQ(queries.count(), 0);
    }
    // Read before the watch starts, so this query is not counted.
    const Lines stored = ownColumnsOf(1);
    StatementWatch queries;
    // Street is not a shown column, so its first read runs exactly one statement.
    EXPECT_EQ(ann.Street(), "1 High St");
    EXPECT_EQ(queries.count(), 1);
    EXPECT_EQ(readOwnColumns(ann),
              (QStringList{"first name=Ann", "surname=Lee", "street=1 High St", "postcode=AB1", "town=Town",
                           "email=ann@school", "home phone=5000", "mobile phone=0700", "description=quiet",
                           "gender=Female", "emergency name=Joe", "emergency phone=0800", "date q=45001",
                           "second name=May", "full name=Ann May Lee", "placement test=B2", "note=likes maths",
                           "birthday=38353", "number=4", "father's job=Pilot"}));
    // Every other column, the DubaiStudent ones included, comes from the statement that Street
    // triggered.
    EXPECT_EQ(queries.count(), 1) << "the rest is read once";
    // Reading the rest wrote nothing back.
    EXPECT_EQ(stored, ownColumnsOf(1));
}

TEST_F(StudentListLoadingTest, EveryFirstUseOfTheRestReadsIt)
{
    // Each reader and writer of a column a list leaves out finds the stored rest first, so that
    // nothing the student holds is ever taken for empty.
    const std::pair<const char*, std::function<void(Student&)>> uses[] = {
        {"a copy for the card", [](Student& s) { s.Copy(); }},
        {"the extended data", [](Student& s) { s.DubaiStudent(); }},
        {"setting the street", [](Student& s) { s.setStreet("2 Low St"); }},
        {"setting the gender", [](Student& s) { s.setGender(Variant(1)); }},
        {"reading DateQ", [](Student& s) { s.DateQ(); }},
    };
    for (const auto& [use, run] : uses) {
        SCOPED_TRACE(use);
        // A fresh load for each use, so each use is the student's first.
        const std::shared_ptr<Student> ann = StudentListLoading::Load(AllStudents).at(0);
        run(*ann);
        // The watch starts after the use, so a count of 0 shows the use itself already read the
        // rest.
        StatementWatch queries;
        EXPECT_EQ(ann->Postcode(), "AB1");
        EXPECT_EQ(ann->EmPhone(), "0800");
        EXPECT_EQ(ann->DubaiStudent()->m_Note, "likes maths");
        EXPECT_EQ(queries.count(), 0);
    }
}

TEST_F(StudentListLoadingTest, AListedStudentSavedWithoutBeingOpenedKeepsEveryStoredColumn)
{
    const Lines before = ownColumnsOf(1);
    const std::shared_ptr<Student> ann = StudentListLoading::Load(AllStudents).at(0);
    ann->setFirstName("Anne");
    // The student never read its rest before saving, so the save must first fetch the stored
    // values rather than write empties.
    ann->UpdateInDB(*ann);
    Lines expected = before;
    // The first name leads the line: "Ann" is replaced by "Anne", and every other value must be
    // unchanged.
    expected[0].replace(0, 3, "Anne");
    EXPECT_EQ(ownColumnsOf(1), expected);
}

TEST_F(StudentListLoadingTest, ManyStudentsTakeTwoQueriesAndShareTheRecordOfEachClass)
{
    execute("insert into Teachers (id, firstname, surname) values (7, 'Tom', 'Teach')");
    const qint32 first = addClass("First", 45000, 45100, 7);
    const qint32 second = addClass("Second", 45010, 45200, 7);
    const qint32 gone = addClass("Gone", 44000, 44100, 7);
    execute(QStringLiteral("update Classes set [deleted]=true where id=%1").arg(gone));
    // Adds students 2 to 2000, so with Ann the query lists 2000 students: listed[1] is student 2,
    // listed[2] is 3, listed[4] is 5, and listed[1999] is 2000.
    execute("with recursive n(i) as (select 2 union all select i + 1 from n where i < 2000) "
            "insert into Students (id, firstname, surname) select i, 'First ' || i, 'Surname' from n");
    // Even students in the second class and then the first; student 3 also in the deleted class;
    // a deleted enrolment of student 5.
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass) select id, %1 from Students where id % 2 = 0 "
                           "union all select id, %2 from Students where id % 2 = 0 order by 1")
                .arg(second)
                .arg(first));
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (3, %1)").arg(gone));
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass, deleted) values (5, %1, 1)").arg(first));

    StatementWatch queries;
    const StudentListLoading::Students listed = StudentListLoading::Load(AllStudents);
    // Two statements for 2000 students, so classes are not read student by student.
    EXPECT_EQ(queries.count(), 2);
    ASSERT_EQ(listed.size(), 2000u);
    const auto levels = [](const Student& student) {
        QStringList titles;
        for (const auto& studentClass : student.Classes())
            titles << studentClass->level() + "/" + studentClass->TeacherName();
        return titles;
    };
    EXPECT_EQ(levels(*listed[0]), QStringList());
    // The teacher name comes from Teachers row 7 in the same load.
    EXPECT_EQ(levels(*listed[1]), (QStringList{"Second/Tom Teach", "First/Tom Teach"}));
    EXPECT_EQ(levels(*listed[1999]), (QStringList{"Second/Tom Teach", "First/Tom Teach"}));
    EXPECT_EQ(levels(*listed[4]), QStringList()) << "a deleted enrolment";
    ASSERT_EQ(listed[2]->Classes().size(), 1u);
    EXPECT_EQ(listed[2]->Classes()[0]->id(), gone) << "a deleted class keeps its id, so a save keeps the enrolment";
    EXPECT_EQ(listed[2]->Classes()[0]->level(), "");
    // Both students hold the same pointer, so each class id gets one Class object.
    EXPECT_EQ(listed[1]->Classes()[0], listed[1999]->Classes()[0]);
    // Reading levels and teacher names ran no further statement.
    EXPECT_EQ(queries.count(), 2);
}

TEST_F(StudentListLoadingTest, AStudentListedTwiceByItsQueryHasItsClassesInBothRows)
{
    const qint32 only = addClass("Only", 45000, 45100);
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (1, %1)").arg(only));
    // Joining a two-row constant lists Ann twice, with the bound "1" as her id.
    const StudentListLoading::Students listed =
        StudentListLoading::Load("select Students.* from Students, (select 1 union all select 2) where id = ?", {"1"});
    ASSERT_EQ(listed.size(), 2u);
    // Each row of the query becomes its own Student object.
    EXPECT_NE(listed[0], listed[1]);
    for (const auto& student : listed) {
        // Classes are attached to every row of a student, not only to the first.
        ASSERT_EQ(student->Classes().size(), 1u);
        EXPECT_EQ(student->Classes()[0]->level(), "Only");
    }
}

TEST_F(StudentListLoadingTest, AStudentReloadedAfterASaveIsReadAsTheListReadsIt)
{
    const qint32 only = addClass("Only", 45000, 45100);
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (1, %1)").arg(only));
    // Reload reads Ann's classes at once and leaves the columns a list omits for first use, as a
    // list load does.
    const std::shared_ptr<Student> ann = StudentListLoading::Reload(1);
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->Classes().size(), 1u);
    StatementWatch queries;
    EXPECT_EQ(ann->Postcode(), "AB1");
    EXPECT_EQ(queries.count(), 1);
    execute("update Students set [deleted]=true where id=1");
    // A deleted student reloads as null.
    EXPECT_FALSE(StudentListLoading::Reload(1));
}

TEST_F(StudentListLoadingTest, AnotherCopysSaveBetweenTheQueriesNeverMixesIntoOneLoad)
{
    const qint32 only = addClass("Only", 45000, 45100);
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (1, %1)").arg(only));
    // The list load and Reload are both checked against the same concurrent save.
    const std::pair<const char*, std::function<std::shared_ptr<Student>()>> loads[] = {
        {"the list", [] { return StudentListLoading::Load(AllStudents).at(0); }},
        {"a reload", [] { return StudentListLoading::Reload(1); }},
    };
    for (const auto& [name, load] : loads) {
        SCOPED_TRACE(name);
        // The previous pass's other copy renamed Ann and ended her enrolment, so both are restored
        // first.
        execute("update Students set firstname='Ann' where id=1");
        execute("update StudentClass set deleted=false where idstudent=1");
        // The other copy renames Ann and takes her out of her class in one save, after she was read
        // and before her classes are: the load gives her as she was before that save.
        std::shared_ptr<Student> ann;
        AnotherCopy::SaveBetweenParts(ModuleActionHelper::GetConnection(), databasePath(), "StudentClass",
                                      {"update Students set firstname='Anne', rowversion=rowversion+1 where id=1",
                                       "update StudentClass set deleted=true where idstudent=1"},
                                      [&] { ann = load(); });
        ASSERT_TRUE(ann);
        EXPECT_EQ(ann->FirstName(), "Ann");
        EXPECT_EQ(ann->Classes().size(), 1u);
        // The load leaves no transaction open on the shared connection.
        EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);

        // A load after the save sees the rename and the ended enrolment together.
        const std::shared_ptr<Student> again = load();
        EXPECT_EQ(again->FirstName(), "Anne");
        EXPECT_TRUE(again->Classes().empty());
    }
}
