/*
 * Tests how a student's class enrolments and marks are read and saved. The fixture seeds teacher 1
 * and a deleted teacher 2, students 12 and 13, and a clock fixed at 0.4 of 15 May 2024. listed
 * rebuilds student 12 the way the lists read it, from the enrolment join. Tests change the classes
 * or marks in memory and save them, then compare the raw table rows. They also check the enrolled
 * state against today's date and exercise the marks collection on its own.
 */
#include "ActionGetStudentClassesDB.h"
#include "ActionManager.h"
#include "AppError.h"
#include "Class.h"
#include "ClassStudentDataCollection.h"
#include "Clock.h"
#include "DayNumber.h"
#include "ModuleActionHelperEnrolment.h"
#include "ModuleStudentClass.h"
#include "ScopedSeam.h"
#include "Student.h"
#include "StudentDatabase.h"

#include <QStringList>

namespace {

const double Today = DayNumber::FromDate(QDate(2024, 5, 15));

class EnrolmentTest : public StudentDatabase {
protected:
    EnrolmentTest()
    {
        // Teacher 2 is marked deleted, so a class taught by that teacher must read a blank teacher
        // name.
        execute("insert into Teachers (id, surname, firstname) values (1, 'Lee', 'Ann'), (2, 'Gone', 'Ed')");
        execute("update Teachers set deleted = 1 where id = 2");
        // Student 13 shares classes with 12 so that the tests can check a save for 12 leaves 13's
        // rows alone.
        execute("insert into Students (id, surname) values (12, 'Abe'), (13, 'Other')");
    }

    // The student as the lists read it: its classes out of the enrolment join.
    static std::shared_ptr<Student> listed(qint32 id)
    {
        auto student = std::make_shared<Student>();
        student->setId(id);
        // Only the id and the classes come from the database. The surname is set by hand because
        // the join does not read it here.
        student->setSurname("Abe");
        RecordSetWrapper join = ModuleActionHelper::OpenEnrolmentJoin();
        student->setClasses(ModuleActionHelper::ReadStudentClasses(id, join));
        return student;
    }

    static QStringList classIds(const Student& student)
    {
        QStringList ids;
        for (const auto& studentClass : student.Classes())
            ids << QString::number(studentClass->id());
        return ids;
    }

    // The clock stands at 0.4 of Today, so a class ending on Today still counts as running.
    ScopedSeam<double()> clock{Clock::seam(), [] { return Today + 0.4; }};
};

}

TEST_F(EnrolmentTest, ASaveKeepsAddsAndDropsClassesAndMarksTheDroppedClassesRowsDeleted)
{
    const qint32 dropped = addClass("Dropped", Today - 30, Today + 30, 1);
    const qint32 kept = addClass("Kept", Today - 30, Today + 30, 1);
    const qint32 added = addClass("Added", Today + 7, Today + 60, 1);
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (12, %1), (12, %2), (13, %1)").arg(dropped).arg(kept));
    // A deleted enrolment in the Added class, which listed must not show and a later save must
    // bring back.
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass, deleted) values (12, %1, 1)").arg(added));
    for (const char* table : {"Attendance", "Exams"})
        execute(QStringLiteral("insert into %1 (idstudent, idclass) values (12, %2), (12, %3), (13, %2)")
                    .arg(table).arg(dropped).arg(kept));

    std::shared_ptr<Student> student = listed(12);
    EXPECT_EQ(classIds(*student), (QStringList{QString::number(dropped), QString::number(kept)}));
    // The first class read is Dropped, which is removed from the list.
    student->Classes().erase(student->Classes().begin());
    auto addedClass = std::make_shared<Class>();
    addedClass->setId(added);
    student->AddClass(addedClass);
    student->UpdateInDB(*student);

    const QString d = QString::number(dropped);
    const QString k = QString::number(kept);
    // After the save, 12's Dropped enrolment row is gone, and the old deleted row for Added reads
    // live with no second row beside it. Student 13's row is unchanged.
    EXPECT_EQ(rows("select idstudent, idclass, deleted from StudentClass order by idstudent, rowid"),
              (Lines{"12|" + k.toStdString() + "|0", "12|" + std::to_string(added) + "|0", "13|" + d.toStdString() + "|0"}));
    for (const char* table : {"Attendance", "Exams"}) {
        SCOPED_TRACE(table);
        // In Attendance and Exams, the dropped class's rows for 12 stay but are marked deleted.
        // The kept class's rows and student 13's rows stay live.
        EXPECT_EQ(rows(QStringLiteral("select idstudent, idclass, deleted from %1 order by rowid").arg(table)),
                  (Lines{"12|" + d.toStdString() + "|1", "12|" + k.toStdString() + "|0", "13|" + d.toStdString() + "|0"}));
    }
    EXPECT_EQ(classIds(*listed(12)), (QStringList{k, QString::number(added)}));
}

TEST_F(EnrolmentTest, AClassReadsWithItsTeacherAndAnEnrolmentWhoseClassIsGoneKeepsItsClassId)
{
    const qint32 taught = addClass("Taught", Today - 3, Today + 3, 1);
    const qint32 teacherGone = addClass("Teacher gone", Today + 1, Today + 9, 2);
    const qint32 deletedClass = addClass("Deleted class", Today - 9, Today + 9, 1);
    execute(QStringLiteral("update Classes set deleted = 1 where id = %1").arg(deletedClass));
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (12, %1), (12, %2), (12, %3), (12, 999)")
                .arg(taught).arg(teacherGone).arg(deletedClass));

    std::shared_ptr<Student> student = listed(12);
    // All four enrolments are read, including the one in a deleted class and the one whose class
    // 999 does not exist.
    ASSERT_EQ(student->Classes().size(), 4u);
    const Class& first = *student->Classes()[0];
    EXPECT_EQ(first.level(), "Taught");
    EXPECT_EQ(first.CollegeCode(), "C-Taught");
    EXPECT_EQ(first.SchoolCode(), "S-Taught");
    EXPECT_EQ(first.DateStart(), Today - 3);
    EXPECT_EQ(first.DateEnd(), Today + 3);
    EXPECT_EQ(first.Days(), "Mon-Wed");
    EXPECT_EQ(first.TeacherName(), "Ann Lee");
    EXPECT_EQ(student->Classes()[1]->TeacherID(), 2);
    // The deleted teacher's name joins as a single space, an empty first name and surname around
    // the separator.
    EXPECT_EQ(student->Classes()[1]->TeacherName(), " ");
    for (std::size_t i : {2u, 3u}) {
        const Class& gone = *student->Classes()[i];
        EXPECT_EQ(gone.level(), "");
        // A class that is deleted or missing reads with an empty level and the Finished image, yet
        // keeps its id so that a save does not lose the enrolment.
        EXPECT_EQ(gone.Image(), Class::Finished);
    }
    EXPECT_EQ(classIds(*student), (QStringList{QString::number(taught), QString::number(teacherGone),
                                              QString::number(deletedClass), "999"}));

    student->UpdateInDB(*student);
    EXPECT_EQ(rows("select idclass from StudentClass where deleted = 0 order by rowid"),
              (Lines{std::to_string(taught), std::to_string(teacherGone), std::to_string(deletedClass), "999"}));

    // The command reads only the live classes, by their dates.
    ActionManager::instance().Execute("Get Student's classes", Variant::FromObject(student));
    // The command's result is read back by fetching the registered command under the same name.
    auto* command = dynamic_cast<ActionGetStudentClassesDB*>(ActionManager::instance().action("Get Student's classes"));
    QStringList commandIds;
    for (const auto& studentClass : command->Classes())
        commandIds << QString::number(studentClass->id()) + " " + studentClass->TeacherName();
    // The second entry's extra space comes from the separator before the deleted teacher's name,
    // which is itself a single space.
    EXPECT_EQ(commandIds, (QStringList{QString::number(taught) + " Ann Lee", QString::number(teacherGone) + "  "}));
}

TEST_F(EnrolmentTest, EnrolmentStateFollowsTodaysDate)
{
    const struct {
        const char* name;
        std::vector<std::pair<double, double>> classes;
        bool enrolled;
        bool wasEnrolled;
    } cases[] = {
        {"no class", {}, false, false},
        {"running", {{Today - 5, Today}}, true, false},
        {"starting next week", {{Today + 7, Today + 30}}, true, false},
        {"finished", {{Today - 30, Today - 1}}, false, true},
        {"finished and running", {{Today - 30, Today - 1}, {Today, Today}}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Student student;
        for (const auto& [start, end] : c.classes) {
            auto record = std::make_shared<Class>();
            // Ids are numbered from 1 by the list's current size, so each record has its own id.
            record->setId(static_cast<qint32>(student.Classes().size()) + 1);
            record->setDateStart(start);
            record->setDateEnd(end);
            student.AddClass(record);
        }
        EXPECT_EQ(ModuleActionHelper::IsEnrolled(student), c.enrolled);
        EXPECT_EQ(ModuleActionHelper::WasEnrolled(student), c.wasEnrolled);
    }
}

TEST_F(EnrolmentTest, MarksGoToEveryClassTheStudentHasAndToNoOther)
{
    const qint32 first = addClass("First", Today - 30, Today + 30, 1);
    const qint32 later = addClass("Later", Today, Today + 30, 1);
    const qint32 left = addClass("Left", Today - 30, Today + 30, 1);
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (12, %1), (12, %2)").arg(first).arg(left));
    execute(QStringLiteral("insert into Exams (idstudent, idclass, score, score2, sertno, notes) values "
                           "(12, %1, 70, 71, 7, 'First''s note'), (12, %2, 50, 0, 0, 'Left')").arg(first).arg(left));

    std::shared_ptr<Student> student = listed(12);
    const auto marks = student->ClassStudentDataCollection();
    EXPECT_EQ(marks->count(), 2);
    EXPECT_EQ(marks->GetNotes(12, first), "First's note");
    EXPECT_EQ(marks->GetMark2(12, first), 71);

    // Enrolled after the marks were read, left after them.
    auto laterClass = std::make_shared<Class>();
    laterClass->setId(later);
    student->AddClass(laterClass);
    // After the Later class is added, index 1 holds Left, so this removes the Left class.
    student->Classes().erase(student->Classes().begin() + 1);
    student->UpdateInDB(*student);

    const auto laterMarks = student->ClassStudentDataCollection()->Find(12, later);
    laterMarks->Mark1 = 90;
    laterMarks->CertNo = 4711;
    laterMarks->Notes = "Élève modèle";
    // The 99 given to the class the student left is never written: that Exams row keeps its 50 and
    // is marked deleted.
    student->ClassStudentDataCollection()->Find(12, left)->Mark1 = 99;
    ModuleStudentClass::SaveStudentMarks(*student);

    // Later gets a new row carrying the marks, certificate and non-Latin note that were set. The
    // First row is unchanged.
    EXPECT_EQ(rows("select idclass, score, score2, sertno, notes, deleted from Exams order by rowid"),
              (Lines{std::to_string(first) + "|70|71|7|First's note|0", std::to_string(left) + "|50|0|0|Left|1",
                     std::to_string(later) + "|90|0|4711|Élève modèle|0"}));

    // A second save updates the same rows.
    ModuleStudentClass::SaveStudentMarks(*student);
    EXPECT_EQ(rows("select count(*) from Exams"), Lines{"3"});
}

TEST_F(EnrolmentTest, TheMarksListFindsAndAddsByBothIds)
{
    ClassStudentDataCollection marks;
    // Add2 takes both ids and the marks directly. An Add with the same student and class ids
    // leaves the count at 1, and the first marks (80) stay.
    marks.Add2(12, 5, 80, 81, 3);
    auto second = std::make_shared<ClassStudentData>();
    second->sid = 12;
    second->cid = 5;
    second->Mark1 = 1;
    marks.Add(second);
    EXPECT_EQ(marks.count(), 1);
    EXPECT_EQ(marks.GetMark1(12, 5), 80);
    EXPECT_EQ(marks.GetCertNo(12, 5), 3);
    // Item counts from 1, so Item(1) is the only entry and Item(2) throws.
    EXPECT_EQ(marks.Find(12, 5), marks.Item(1));

    // Find for a pair that is not there returns a new entry carrying those ids without adding it.
    // The count stays 1 and Contain is false.
    const auto missing = marks.Find(70000, 6);
    EXPECT_EQ(missing->sid, 70000);
    EXPECT_EQ(missing->cid, 6);
    EXPECT_EQ(marks.count(), 1);
    EXPECT_EQ(marks.GetMark1(70000, 6), 0);
    EXPECT_FALSE(marks.Contain(70000, 6));
    EXPECT_THROW(marks.Item(2), AppError);
    marks.Clear();
    EXPECT_EQ(marks.count(), 0);
}
