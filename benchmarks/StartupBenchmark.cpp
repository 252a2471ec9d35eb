// The schema check and upgrade of every start, run on a database already current that holds a
// school of 10,000 students (login excluded), beside the same statements run on SQLite alone;
// prints the time, the ratio, the statement count and the core count.

#include "BenchmarkDatabase.h"
#include "ModuleActionHelper.h"
#include "ProgramFolder.h"
#include "SchemaUpgrade.h"
#include "StatementReplay.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

constexpr int Students = 10000;
constexpr int Rounds = 7;

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    ProgramFolder::seam().replace([&] { return folder.path(); });
    BenchmarkDatabase::Open(folder.path());
    BenchmarkDatabase::FillSchool(Students, 300, 3, true);

    const StatementReplay::Recording check =
        StatementReplay::RecordRounds(ModuleActionHelper::GetConnection(), Rounds, [] { SchemaUpgrade::Run(); });
    const double bare =
        StatementReplay::BareMilliseconds(BenchmarkDatabase::Path(folder.path()), check.statements, Rounds);
    std::printf("start-up on a current database of %d students\n", Students);
    StatementReplay::Print("schema check and upgrade (median)", check.milliseconds, bare,
                           StatementReplay::CountedStatements(check.statements));
    std::printf("cores: %d\n", QThread::idealThreadCount());
    ModuleActionHelper::CloseConnection();
    return 0;
}
