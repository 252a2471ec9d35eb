// The schema check and upgrade of every start, run on a database already current, first without
// students and then holding a school of 10,000 (login excluded), beside the same statements run on
// SQLite alone; prints the times, the ratios, the statement counts and the core count. A start that
// does not grow with the school takes about the same time in both.

#include "BenchmarkDatabase.h"
#include "BenchmarkProgram.h"
#include "ModuleActionHelper.h"
#include "SchemaUpgrade.h"
#include "StatementReplay.h"

#include <QThread>
#include <cstdio>

namespace {

constexpr int Students = 10000;
constexpr int Rounds = 7;

void measure(const char* what, const QString& database)
{
    const StatementReplay::Recording check =
        StatementReplay::RecordRounds(ModuleActionHelper::GetConnection(), Rounds, [] { SchemaUpgrade::Run(); });
    StatementReplay::Print(what, check.milliseconds, StatementReplay::BareMilliseconds(database, check.statements, Rounds),
                           StatementReplay::CountedStatements(check.statements));
    for (const auto& [milliseconds, sql] : StatementReplay::Slowest(database, check.statements, 3))
        std::printf("    %6.2f ms  %s\n", milliseconds, qPrintable(sql.simplified().left(110)));
}

}

int main(int argc, char** argv)
{
    const BenchmarkProgram program(argc, argv);
    const QString database = program.DatabasePath();
    measure("schema check and upgrade, no students (median)", database);
    BenchmarkDatabase::FillSchool(Students, 300, 3, true);
    measure("schema check and upgrade, 10,000 students (median)", database);
    std::printf("cores: %d\n", QThread::idealThreadCount());
    ModuleActionHelper::CloseConnection();
    return 0;
}
