// Opens the student list on 10,000 students with three classes each and refills it after one save,
// on a database file brought up by the schema upgrade; prints the times, the statements run and the
// core count.

#include "ActionManager.h"
#include "BenchmarkDatabase.h"
#include "ActionShowStudents.h"
#include "Connection.h"
#include "EventDispatcher.h"
#include "FormStudentList.h"
#include "ModuleActionHelper.h"
#include "ProgramFolder.h"
#include "Student.h"
#include "StudentCommands.h"
#include "StudentWindowCommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <functional>

namespace {

constexpr int Students = 10000;

void execute(const QString& sql)
{
    ModuleActionHelper::GetConnection().Execute(sql);
}

void fillSchool()
{
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    connection.BeginTrans();
    execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 20) "
            "insert into Teachers (id, surname, firstname) select i, 'Teacher ' || i, 'T' from n");
    execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 300) "
            "insert into Classes (id, level, codecollege, codeschool, [start], [end], idteacher, days) "
            "select i, 'Course ' || i, 'C' || i, 'S' || i, 44900 + i, 45100 + i, 1 + i % 20, 'Mon-Wed' from n");
    execute(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into Students (id, surname, firstname, phonehome, secondname, dob) "
                           "select i, 'Surname ' || i, 'First ' || i, '0123456', 'Second', 38000 + i % 3000 from n")
                .arg(Students));
    execute("insert into StudentClass (idstudent, idclass) select id, 1 + id % 300 from Students "
            "union all select id, 1 + (id + 77) % 300 from Students union all select id, 1 + (id + 151) % 300 "
            "from Students");
    connection.CommitTrans();
}

// The time in milliseconds and the statements the work ran.
std::pair<double, int> measure(const std::function<void()>& work)
{
    int statements = 0;
    ModuleActionHelper::GetConnection().setStatementHook([&](const QString&) { ++statements; });
    QElapsedTimer timer;
    timer.start();
    work();
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    ModuleActionHelper::GetConnection().setStatementHook({});
    return {elapsed, statements};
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
    RegisterCommands({{StudentWindowCommands::ShowStudents, MakeNamedCommand<ActionShowStudents>}});
    fillSchool();

    const auto [opening, openingStatements] =
        measure([] { ActionManager::instance().Execute(QStringLiteral("Show Students"), Variant()); });
    FormStudentList* list = ActionShowStudents::MainList();
    const std::shared_ptr<Student> student = list->SelectedStudent();
    student->setFirstName(QStringLiteral("Saved"));
    student->UpdateInDB(*student);
    const auto [refilling, refillStatements] =
        measure([&] { EventDispatcher::instance().FireOnStudentChanged(student->id()); });

    std::printf("open the student list on %d students with 3 classes each: %.1f ms, %d statements\n", Students,
                opening, openingStatements);
    std::printf("refill after one save: %.1f ms, %d statements\n", refilling, refillStatements);
    std::printf("cores: %d\n", QThread::idealThreadCount());
    delete list;
    ModuleActionHelper::CloseConnection();
    return 0;
}
