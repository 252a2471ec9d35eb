// Loads 10,000 students with their classes and details, and saves one student with all its parts,
// on a database file brought up by the schema upgrade, each beside the same statements run on
// SQLite alone; prints the times, ratios, statement counts and the core count.

#include "BenchmarkDatabase.h"
#include "BenchmarkProgram.h"
#include "Connection.h"
#include "DubaiStudent.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperStudents.h"
#include "ParentClass.h"
#include "StatementReplay.h"
#include "Student.h"
#include "StudentCommands.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Students = 10000;
constexpr int Rounds = 7;

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}

int main(int argc, char** argv)
{
    const BenchmarkProgram program(argc, argv);
    RegisterCommands(StudentCommands::Table());
    BenchmarkDatabase::FillSchool(Students, 200, 2, true);
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    const QString database = program.DatabasePath();

    std::vector<std::shared_ptr<Student>> students;
    const StatementReplay::Recording loading = StatementReplay::RecordRounds(connection, Rounds, [&] {
        ModuleActionHelper::LoadStudentsWithDetails(
            students, QStringLiteral("select Students.* from Students where [deleted]=false order by id "));
    });
    const double bareLoading = StatementReplay::BareMilliseconds(database, loading.statements, Rounds);

    // Each save changes the row versions it matches, so SQLite alone replays each round's statements
    // on a copy of the file as it was before that round.
    Student& student = *students[Students / 2];
    QByteArray photo(40000, '\x5a');
    const QString before = QDir(program.Folder()).filePath(QStringLiteral("before.mdb"));
    std::vector<double> saving;
    std::vector<double> bareSaving;
    int statements = 0;
    for (int round = 1; round <= Rounds; ++round) {
        QFile::remove(before);
        QFile::copy(database, before);
        const QString mark = QString::number(round);
        student.setFirstName(QStringLiteral("Saved ") + mark);
        student.Father()->name = QStringLiteral("Father ") + mark;
        student.Mother()->name = QStringLiteral("Mother ") + mark;
        student.setEmSpec(QStringLiteral("Needs ") + mark);
        student.setScoreGrammar(static_cast<qint16>(round));
        student.DubaiStudent()->m_Note = QStringLiteral("Note ") + mark;
        student.setSNUM(QStringLiteral("S-") + mark);
        photo[0] = static_cast<char>(round);
        student.setPicture(photo);
        const StatementReplay::Recording save =
            StatementReplay::Record(connection, [&] { student.UpdateInDB(student); });
        saving.push_back(save.milliseconds);
        bareSaving.push_back(StatementReplay::BareMilliseconds(before, save.statements, 1));
        statements = StatementReplay::CountedStatements(save.statements);
    }

    std::printf("students loaded: %zu, classes of the middle one: %zu\n", students.size(), student.Classes().size());
    StatementReplay::Print("load 10,000 students with details (median)", loading.milliseconds, bareLoading,
                           StatementReplay::CountedStatements(loading.statements));
    StatementReplay::Print("save one student with every part (median)", median(saving), median(bareSaving), statements);
    std::printf("cores: %d\n", QThread::idealThreadCount());
    ModuleActionHelper::CloseConnection();
    return 0;
}
