// The student list on 10,000 students with three classes each, on a database file brought up by the
// schema upgrade: its data loading without a window, opening the list, and the refill after one
// save, each beside the same statements run on SQLite alone; prints the times, ratios, statement
// counts and the core count.

#include "ActionManager.h"
#include "ActionShowStudents.h"
#include "BenchmarkDatabase.h"
#include "BenchmarkProgram.h"
#include "Connection.h"
#include "EventDispatcher.h"
#include "FormStudentList.h"
#include "ModuleActionHelper.h"
#include "StatementReplay.h"
#include "Student.h"
#include "StudentCommands.h"
#include "StudentListLoading.h"
#include "StudentWindowCommands.h"

#include <QThread>
#include <cstdio>

namespace {

constexpr int Students = 10000;
constexpr int Rounds = 7;

void print(const char* what, const StatementReplay::Recording& program, const QString& database)
{
    StatementReplay::Print(what, program.milliseconds,
                           StatementReplay::BareMilliseconds(database, program.statements, Rounds),
                           StatementReplay::CountedStatements(program.statements));
}

}

int main(int argc, char** argv)
{
    const BenchmarkProgram program(argc, argv);
    RegisterCommands(StudentCommands::Table());
    RegisterCommands({{StudentWindowCommands::ShowStudents, MakeNamedCommand<ActionShowStudents>}});
    BenchmarkDatabase::FillSchool(Students, 300, 3, false);
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    const QString database = program.DatabasePath();

    std::size_t loaded = 0;
    const StatementReplay::Recording loading = StatementReplay::RecordRounds(connection, Rounds, [&] {
        loaded = StudentListLoading::Load(FormStudentList::DefaultSql).size();
    });
    const StatementReplay::Recording opening = StatementReplay::Record(
        connection, [] { ActionManager::instance().Execute(QStringLiteral("Show Students"), Variant()); });
    FormStudentList* list = ActionShowStudents::MainList();
    const std::shared_ptr<Student> student = list->SelectedStudent();
    student->setFirstName(QStringLiteral("Saved"));
    student->UpdateInDB(*student);
    const StatementReplay::Recording refilling = StatementReplay::Record(
        connection, [&] { EventDispatcher::instance().FireOnStudentChanged(student->id()); });

    std::printf("the student list on %d students with 3 classes each (%zu loaded)\n", Students, loaded);
    print("data loading, no window (median)", loading, database);
    print("open the list (once)", opening, database);
    print("refill after one save (once)", refilling, database);
    std::printf("cores: %d\n", QThread::idealThreadCount());
    delete list;
    ModuleActionHelper::CloseConnection();
    return 0;
}
