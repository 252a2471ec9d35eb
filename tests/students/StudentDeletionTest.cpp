/*
 * Checks the "Delete Student" command against two students, 12 and 13, who have rows in the same
 * dependent tables and share one T03 row through T04. Deleting 12 must set the deleted mark on
 * 12's Students row and on each of 12's dependent rows. It must leave 13's rows and the shared T03
 * row unmarked. Deleting again, or deleting an unknown id, must fail with a user message. A
 * failure in the T04 update must leave every row as it was, and a logged-in teacher must be
 * refused every student storage command.
 */
#include "ActionManager.h"
#include "AppError.h"
#include "PictureHolder.h"
#include "ScriptedLogin.h"
#include "SecurityManager.h"
#include "Student.h"
#include "StudentDatabase.h"

namespace {

// Students 12 and 13 get one row each in every dependent table, so a mark on the wrong student's
// row shows in the marks() lines.
class StudentDeletionTest : public StudentDatabase {
protected:
    StudentDeletionTest()
    {
        execute("insert into T03 (id, name) values (1, 'Family')");
        execute("insert into Students (id, surname) values (12, 'Leaving'), (13, 'Staying')");
        for (const char* table : {"Attendance", "ClassChanges", "StudentClass", "EnrolmentForm", "Exams"})
            execute(QStringLiteral("insert into %1 (idstudent) values (12), (13)").arg(table));
        execute("insert into T04 (ids, idf) values (12, 1), (13, 1)");
    }

    // The Student carries only its id; the command looks the student up by that id alone.
    static void deleteStudent(qint32 id)
    {
        auto student = std::make_shared<Student>();
        student->setId(id);
        ActionManager::instance().Execute("Delete Student", Variant::FromObject(student));
    }

    // The deletion marks of every table, student 12's and student 13's.
    static Lines marks()
    {
        // Each line is a table name and its deleted marks in ascending student order, so "1,0"
        // means 12 is marked and 13 is not; T03 has one row, so one value.
        Lines all;
        for (const char* table : {"Attendance", "ClassChanges", "StudentClass", "EnrolmentForm", "Exams"})
            all.push_back(table + (":" + rows(QStringLiteral("select group_concat(deleted) from "
                                                              "(select deleted from %1 order by idstudent)").arg(table)).front()));
        all.push_back("Students:" + rows("select group_concat(deleted) from (select deleted from Students order by id)").front());
        all.push_back("T04:" + rows("select group_concat(deleted) from (select deleted from T04 order by ids)").front());
        all.push_back("T03:" + rows("select group_concat(deleted) from T03").front());
        return all;
    }
};

}

TEST_F(StudentDeletionTest, DeletionMarksTheStudentAndEveryDependentRowOfItsOwn)
{
    deleteStudent(12);
    // "T03:0": the T03 row 12 shares with 13 is not marked.
    const Lines deleted = {"Attendance:1,0", "ClassChanges:1,0", "StudentClass:1,0", "EnrolmentForm:1,0",
                           "Exams:1,0", "Students:1,0", "T04:1,0", "T03:0"};
    EXPECT_EQ(marks(), deleted);
    // The deletion raised the version, so a copy still holding the student can no longer save it.
    EXPECT_EQ(rows("select rowversion from Students order by id"), (Lines{"1", "0"}));
    // A student already deleted (12) and one never stored (99) both get the same user message.
    for (const qint32 gone : {12, 99}) {
        try {
            deleteStudent(gone);
            ADD_FAILURE() << gone << " was deleted again";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), AppError::UserMessage);
            EXPECT_EQ(error.description(), "The student \"\" no longer exists; it may have been deleted.");
        }
    }
    // The refused deletions changed no mark.
    EXPECT_EQ(marks(), deleted);
}

TEST_F(StudentDeletionTest, AFailingLastStepLeavesEveryRowUnmarked)
{
    // The trigger aborts any update of T04, and its text comes back as the error's description.
    execute("CREATE TRIGGER failing BEFORE UPDATE ON T04 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const Lines before = snapshot();
    try {
        deleteStudent(12);
        ADD_FAILURE() << "the deletion went through";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), AppError::DatabaseError);
        EXPECT_EQ(error.description(), "disk full");
    }
    // An equal snapshot shows the marks set before the T04 update were undone as well.
    EXPECT_EQ(snapshot(), before);
    // An argument that holds no Student is rejected with an AppError too.
    EXPECT_THROW(ActionManager::instance().Execute("Delete Student", Variant("not a student")), AppError);
}

TEST_F(StudentDeletionTest, TheStorageCommandsAreForSecretaries)
{
    // Ends the secretary's session so that the teacher's login replaces it.
    SecurityManager::Destroy();
    ASSERT_TRUE(ScriptedLogin::LogIn("teacher", "chalk"));
    const Lines before = snapshot();
    auto student = std::make_shared<Student>();
    student->setId(12);
    student->setSurname("Leaving");
    auto picture = std::make_shared<PictureHolder>();
    picture->picture = QByteArray("photo");
    // Each of the six commands gets an argument of the kind it takes, so only the access check can
    // stop it.
    const std::pair<const char*, Variant> commands[] = {
        {"New Student DB", Variant::FromObject(student)},  {"Old Student DB", Variant::FromObject(student)},
        {"Save Picture", Variant::FromObject(picture)},    {"Load Picture", Variant::FromObject(picture)},
        {"Get Student's classes", Variant::FromObject(student)}, {"Delete Student", Variant::FromObject(student)},
    };
    for (const auto& [name, argument] : commands) {
        try {
            ActionManager::instance().Execute(name, argument);
            ADD_FAILURE() << name << " ran for a teacher";
        } catch (const AppError& error) {
            EXPECT_EQ(error.description(), "Access denied") << name;
        }
    }
    EXPECT_EQ(snapshot(), before);
    // Load Picture did not overwrite the holder's photo.
    EXPECT_EQ(picture->picture, QByteArray("photo"));
}
