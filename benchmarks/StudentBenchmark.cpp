// Loads 10,000 students with their classes and details, and saves one student with all its parts,
// on a database file brought up by the schema upgrade; prints the times and the core count.

#include "ActionManager.h"
#include "BenchmarkDatabase.h"
#include "Connection.h"
#include "DubaiStudent.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperStudents.h"
#include "ParentClass.h"
#include "ProgramFolder.h"
#include "Student.h"
#include "StudentCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Students = 10000;
constexpr int Rounds = 7;

void execute(const QString& sql)
{
    ModuleActionHelper::GetConnection().Execute(sql);
}

// 10,000 students, 200 classes of 20 teachers; each student in two classes with marks and
// attendance, with an enrolment form, and every fourth linked to a family record.
void fillSchool()
{
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    connection.BeginTrans();
    execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 20) "
            "insert into Teachers (id, surname, firstname) select i, 'Teacher ' || i, 'T' from n");
    execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 200) "
            "insert into Classes (id, level, codecollege, codeschool, [start], [end], idteacher, days) "
            "select i, 'Course ' || i, 'C' || i, 'S' || i, 45000 + i, 45100 + i, 1 + i % 20, 'Mon-Wed' from n");
    execute(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into Students (id, surname, firstname, street, town, phonehome, gender, emname, "
                           "dateq, secondname, dob, snum) select i, 'Surname ' || i, 'First ' || i, 'Street ' || i, "
                           "'Town', '0123456', i % 2, 'Contact', 45000, 'Second', 38000 + i % 3000, i from n")
                .arg(Students));
    execute("insert into StudentClass (idstudent, idclass) select id, 1 + id % 200 from Students "
            "union all select id, 1 + (id + 77) % 200 from Students");
    execute("insert into Exams (idstudent, idclass, score, score2, sertno) select idstudent, idclass, 70, 80, idstudent "
            "from StudentClass");
    execute("insert into Attendance (idstudent, idclass, [date], idoption) select idstudent, idclass, 45010, 1 "
            "from StudentClass");
    execute("insert into EnrolmentForm (idstudent, ef01, ef02, ef27) select id, 'S-' || id, 0, 38000 from Students");
    execute(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into T03 (id, name) select i, 'Family ' || i from n")
                .arg(Students / 4));
    execute("insert into T04 (ids, idf) select id, id / 4 from Students where id % 4 = 0");
    connection.CommitTrans();
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    ProgramFolder::seam().replace([&] { return folder.path(); });
    BenchmarkDatabase::Open(folder.path());
    RegisterCommands(StudentCommands::Table());
    fillSchool();

    std::vector<std::shared_ptr<Student>> students;
    const double loading = BenchmarkDatabase::MedianMilliseconds(Rounds, [&] {
        ModuleActionHelper::LoadStudentsWithDetails(
            students, QStringLiteral("select Students.* from Students where [deleted]=false order by id "));
    });

    Student& student = *students[Students / 2];
    QByteArray photo(40000, '\x5a');
    int round = 0;
    const double saving = BenchmarkDatabase::MedianMilliseconds(Rounds, [&] {
        const QString mark = QString::number(++round);
        student.setFirstName(QStringLiteral("Saved ") + mark);
        student.Father()->name = QStringLiteral("Father ") + mark;
        student.Mother()->name = QStringLiteral("Mother ") + mark;
        student.setEmSpec(QStringLiteral("Needs ") + mark);
        student.setScoreGrammar(static_cast<qint16>(round));
        student.DubaiStudent()->m_Note = QStringLiteral("Note ") + mark;
        student.setSNUM(QStringLiteral("S-") + mark);
        photo[0] = static_cast<char>(round);
        student.setPicture(photo);
        student.UpdateInDB(student);
    });

    std::printf("students loaded: %zu, classes of the middle one: %zu\n", students.size(), student.Classes().size());
    std::printf("load of %d students with classes and details: %.1f ms (median of %d)\n", Students, loading, Rounds);
    std::printf("save of one student with all parts: %.2f ms (median of %d)\n", saving, Rounds);
    std::printf("cores: %d\n", QThread::idealThreadCount());
    ModuleActionHelper::CloseConnection();
    return 0;
}
