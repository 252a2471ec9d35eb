/*
 * Checks that loading, saving, unenrolling and deleting one student find its rows by key instead
 * of reading a whole table. The fixture gives all 50 students rows in every table of
 * StudentTables. wholeTableReadsOf records each statement a piece of work runs, asks SQLite for
 * the plan of each, and reports every full scan of those tables, so any unindexed lookup shows up
 * by table and statement.
 */
#include "ActionManager.h"
#include "Class.h"
#include "ClassStudentDataCollection.h"
#include "Connection.h"
#include "DubaiStudent.h"
#include "ModuleActionHelper.h"
#include "ModuleStudentStorage.h"
#include "ParentClass.h"
#include "Recordset.h"
#include "Student.h"
#include "StudentDatabase.h"
#include "StudentListLoading.h"

#include <QRegularExpression>
#include <QStringList>
#include <functional>

namespace {

// The tables that hold rows of one student each, found by the student's id.
const QStringList StudentTables = {"Students", "StudentClass", "EnrolmentForm", "Exams", "Attendance", "ClassChanges",
                                   "T04"};

// A student in two classes with marks, attendance, an enrolment form and a family, among others.
class StudentSchemaTest : public StudentDatabase {
protected:
    // The fixture gives every one of the 50 students rows in both classes and in each student
    // table, so each table holds rows of many students, not only the one the work touches.
    StudentSchemaTest()
    {
        first = addClass("First", 45000, 45100);
        second = addClass("Second", 45000, 45100);
        execute("insert into T03 (id, name) values (1, 'Family')");
        execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 50) "
                "insert into Students (id, firstname, surname) select i, 'First', 'Surname ' || i from n");
        // For each class, all students are enrolled and then get one row each in Exams, Attendance
        // and ClassChanges.
        for (const qint32 classId : {first, second}) {
            execute(QStringLiteral("insert into StudentClass (idstudent, idclass) select id, %1 from Students").arg(classId));
            for (const char* table : {"Exams", "Attendance", "ClassChanges"})
                execute(QStringLiteral("insert into %1 (idstudent, idclass) select id, %2 from Students")
                            .arg(QLatin1String(table))
                            .arg(classId));
        }
        execute("insert into EnrolmentForm (idstudent, ef01) select id, 'S-' || id from Students");
        execute("insert into T04 (ids, idf) select id, 1 from Students");
    }

    // The statements the work runs, each as SQLite plans it: a line per table it reads whole.
    static QStringList wholeTableReadsOf(const std::function<void()>& work)
    {
        QStringList statements;
        ado::Connection& connection = ModuleActionHelper::GetConnection();
        // The hook collects the SQL text of each statement run on this connection while work runs.
        connection.setStatementHook([&](const QString& sql) { statements << sql; });
        work();
        // The hook is cleared before the plans are requested, so the EXPLAIN statements below are
        // not added to the list being walked.
        connection.setStatementHook(nullptr);
        // Matches both "SCAN TABLE x" and "SCAN x", the two wordings SQLite uses in plan details.
        // A SEARCH step, which uses an index, does not match.
        static const QRegularExpression wholeRead(QStringLiteral(R"(^SCAN (?:TABLE )?(\w+))"));
        QStringList scans;
        for (const QString& sql : statements) {
            // EXPLAIN QUERY PLAN returns one row per step, with the step's text in the detail
            // column.
            const auto plan = connection.Execute(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
            for (; !plan->Eof(); plan->MoveNext()) {
                const QRegularExpressionMatch match = wholeRead.match(plan->Value(QStringLiteral("detail")).toText());
                // Table names are compared without case. Each scan is reported together with its
                // statement so a failure names the query at fault.
                if (match.hasMatch() && StudentTables.contains(match.captured(1), Qt::CaseInsensitive))
                    scans << match.captured(1) + ": " + sql;
            }
        }
        return scans;
    }

    qint32 first = 0;
    qint32 second = 0;
};

}

TEST_F(StudentSchemaTest, AStudentsOwnWorkFindsItsRowsWithoutReadingAWholeTable)
{
    // Each work runs on student 20 of the 50 and must produce no full scan.
    const std::pair<const char*, std::function<void()>> works[] = {
        {"reload for a list and open",
         [] {
             // ReadWhole and ClassStudentDataCollection pull in the rest of the student's data, so
             // their statements are planned too.
             const std::shared_ptr<Student> student = StudentListLoading::Reload(20);
             student->ReadWhole();
             student->ClassStudentDataCollection();
         }},
        {"save with every part",
         [] {
             // Every part is touched before the save, so UpdateInDB has each part loaded and
             // changed and writes all of them.
             const std::shared_ptr<Student> student = StudentListLoading::Reload(20);
             student->setFirstName("Saved");
             student->Father()->name = "Father";
             student->setEmSpec("Needs");
             student->setScoreGrammar(3);
             student->DubaiStudent()->m_Note = "Note";
             student->setSNUM("S-20");
             student->setPicture(QByteArray("photo"));
             student->ClassStudentDataCollection();
             student->UpdateInDB(*student);
         }},
        {"unenrol and store marks",
         [this] {
             const std::shared_ptr<Student> student = StudentListLoading::Reload(20);
             // SaveEnrolments is given only the first class, which ends the enrolment in the
             // second. The marks of the remaining class are then stored.
             ModuleStudentStorage::SaveEnrolments(*student, {student->Classes().front()});
             student->setClasses({student->Classes().front()});
             student->ClassStudentDataCollection()->Find(20, first)->Mark1 = 70;
             ModuleStudentStorage::SaveMarks(*student, *student->Classes().front());
         }},
        {"delete",
         [] {
             ActionManager::instance().Execute("Delete Student", Variant::FromObject(StudentListLoading::Reload(20)));
         }},
    };
    for (const auto& [work, run] : works) {
        SCOPED_TRACE(work);
        // The joined list is empty when no statement scanned a student table; otherwise it lists
        // each scanning statement.
        EXPECT_EQ(wholeTableReadsOf(run).join('\n').toStdString(), "");
    }
}
