/*
 * Tests the attendance-reading command against the seeded student database. Helpers insert
 * students, enrolments and attendance rows with plain SQL. The command is then run with a
 * SelectAttendanceData request naming one class and one day. Each student it read is flattened
 * into a sorted text line so that a whole result can be compared at once. The tests also check
 * that a single statement serves the whole read, that a later run replaces the earlier result, and
 * that a teacher login is refused.
 */
#include "ActionAttendanceSelectDB.h"
#include "AppError.h"
#include "DayNumber.h"
#include "ScriptedLogin.h"
#include "SelectAttendanceData.h"
#include "Student.h"
#include "StudentDatabase.h"

#include <QDate>
#include <QDateTime>

namespace {

// Friday 5 March 2010, one of the class's days.
const double Friday = DayNumber::FromDate(QDate(2010, 3, 5));

class AttendanceSelectTest : public StudentDatabase {
protected:
    // The new student's id is taken as max(id), which is only right while ids grow with each
    // insert. The town is always Oslo.
    static qint32 addStudent(const QString& firstName, const QString& surname)
    {
        execute(QStringLiteral("insert into Students (firstname, surname, town) values ('%1', '%2', 'Oslo')")
                    .arg(firstName, surname));
        return std::stoi(rows(QStringLiteral("select max(id) from Students")).at(0));
    }
    static void enrol(qint32 student, qint32 classId, bool deleted = false)
    {
        execute(QStringLiteral("insert into StudentClass (idstudent, idclass, deleted) values (%1, %2, %3)")
                    .arg(student)
                    .arg(classId)
                    .arg(deleted ? 1 : 0));
    }
    // The note goes into the SQL unquoted-escaped, so a note must not contain a single quote.
    static void attend(qint32 student, qint32 classId, double day, int state, const QString& note, bool checked)
    {
        execute(QStringLiteral("insert into Attendance (idstudent, idclass, [date], idoption, [desc], checked) "
                               "values (%1, %2, %3, %4, '%5', %6)")
                    .arg(student)
                    .arg(classId)
                    .arg(day)
                    .arg(state)
                    .arg(note)
                    .arg(checked ? 1 : 0));
    }

    // Each student the command read, with its attendance record.
    static QStringList read(const ActionAttendanceSelectDB& command)
    {
        QStringList lines;
        for (const std::shared_ptr<Student>& student : command.Students()) {
            const SelectAttendanceData& attendance = *student->Attendance();
            // Each line reads "first surname town|class|day is Friday|checked|option id|option
            // name|note". For example, Bob gives "Bob Ray Oslo|<art>|1|0|0||".
            lines << QStringLiteral("%1 %2 %3|%4|%5|%6|%7|%8|%9")
                         .arg(student->FirstName(), student->Surname(), student->Town())
                         .arg(attendance.ClassID)
                         .arg(int(attendance.Day() == Friday))
                         .arg(int(attendance.Checked))
                         .arg(attendance.OptID)
                         .arg(attendance.OptName, attendance.Description);
        }
        // The lines are sorted because the test does not rely on the order in which the command
        // returns students.
        lines.sort();
        return lines;
    }
};

}

TEST_F(AttendanceSelectTest, EveryEnrolmentOfTheClassComesWithThatDaysAttendanceInOneQuery)
{
    const qint32 art = addClass("Art", Friday - 4, Friday + 30);
    const qint32 music = addClass("Music", Friday - 4, Friday + 30);
    const qint32 ann = addStudent("Ann", "Lee");
    const qint32 bob = addStudent("Bob", "Ray");
    const qint32 cid = addStudent("Cid", "Moe");
    const qint32 dan = addStudent("Dan", "Fox");
    enrol(ann, art);
    enrol(ann, music);
    enrol(bob, art);
    enrol(cid, art, true);
    enrol(dan, music);
    // Ann's Music row and Dan's Music enrolment must not show up in the Art reading.
    attend(ann, art, Friday, 3, "flu", true);
    attend(ann, music, Friday, 4, "away", false);
    // Bob's only row is two days before Friday, so on Friday he reads as option 0 with an empty
    // name and note.
    attend(bob, art, Friday - 2, 1, "", true);
    attend(cid, art, Friday, 2, "", false);

    ActionAttendanceSelectDB command;
    EXPECT_TRUE(command.Students().empty());
    auto request = std::make_shared<SelectAttendanceData>();
    request->ClassID = art;
    request->setDay(DayNumber::FromDateTime(QDateTime(QDate(2010, 3, 5), QTime(14, 30))));
    {
        // The watch counts statements only inside this block. A count of 1 shows that there is no
        // separate query for each student.
        StatementWatch watch;
        command.Execute(Variant::FromObject(request));
        EXPECT_EQ(watch.count(), 1);
    }
    // The enrolment marked deleted counts too; a student without a row that day reads state 0.
    EXPECT_EQ(read(command), (QStringList{QStringLiteral("Ann Lee Oslo|%1|1|1|3|Sick|flu").arg(art),
                                          QStringLiteral("Bob Ray Oslo|%1|1|0|0||").arg(art),
                                          QStringLiteral("Cid Moe Oslo|%1|1|0|2|Late|").arg(art)}));

    // A new class with no enrolments, which must leave Students() empty rather than keep Ann, Bob
    // and Cid.
    request->ClassID = addClass("Empty", Friday, Friday + 7);
    command.Execute(Variant::FromObject(request));
    EXPECT_TRUE(command.Students().empty()) << "the last reading replaces the one before";
}

TEST_F(AttendanceSelectTest, AUserBelowTheSecretariesIsRefused)
{
    // The fixture gave the teacher account level 2, one below the office account's level 3.
    ASSERT_TRUE(ScriptedLogin::LogIn("teacher", "chalk"));
    auto request = std::make_shared<SelectAttendanceData>();
    ActionAttendanceSelectDB command;
    try {
        command.Execute(Variant::FromObject(request));
        ADD_FAILURE() << "a teacher read the attendance";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), AppError::UserMessage);
        EXPECT_EQ(error.description(), "Access denied");
    }
}
