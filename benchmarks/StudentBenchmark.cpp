// For schools of 1,000, 10,000 and 100,000 students, on database files brought up by the schema
// upgrade: loads the students with their classes and details, and saves one student with all its
// parts, each beside the same statements run on SQLite alone; prints the times, ratios, statement
// counts, the build type and the core count. A save that does not grow with the school takes about
// the same time at every size.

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
#include <unistd.h>

namespace {

const int Schools[] = {1000, 10000, 100000};
constexpr int Rounds = 5;
// A save takes a few milliseconds: its median needs more rounds to settle.
constexpr int SaveRounds = 15;

void writeOut(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        ::fsync(file.handle());
}

double median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void measureSchool(BenchmarkProgram& program, int size)
{
    program.UseNewFolder(QString::number(size));
    BenchmarkDatabase::FillSchool(size, 200, 2, true);
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    const QString database = program.DatabasePath();

    std::vector<std::shared_ptr<Student>> students;
    const StatementReplay::Recording loading = StatementReplay::RecordRounds(connection, Rounds, [&] {
        ModuleActionHelper::LoadStudentsWithDetails(
            students, QStringLiteral("select Students.* from Students where [deleted]=false order by id "));
    });
    const double bareLoading = StatementReplay::BareMilliseconds(database, loading.statements, Rounds);

    // Each save changes the row versions it matches, so SQLite alone replays the saves in turn on a
    // copy of the file as it was before the first, each on a connection of its own. The copy is
    // made, and on the disk, before the first save: a copy still being written would slow a save's
    // own flush to the disk, the more the larger the school.
    Student& student = *students[static_cast<std::size_t>(size / 2)];
    QByteArray photo(40000, '\x5a');
    const QString before = QDir(program.Folder()).filePath(QStringLiteral("before.mdb"));
    QFile::copy(database, before);
    writeOut(before);
    std::vector<double> saving;
    std::vector<StatementReplay::Statements> saves;
    for (int round = 1; round <= SaveRounds; ++round) {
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
        saves.push_back(save.statements);
    }
    std::vector<double> bareSaving;
    for (const StatementReplay::Statements& save : saves)
        bareSaving.push_back(StatementReplay::BareMilliseconds(before, save, 1));
    const int statements = StatementReplay::CountedStatements(saves.back());

    std::printf("%d students with 2 classes each and every detail:\n", size);
    StatementReplay::Print("  load them with details (median)", loading.milliseconds, bareLoading,
                           StatementReplay::CountedStatements(loading.statements));
    StatementReplay::Print("  save one student with every part (median)", median(saving), median(bareSaving),
                           statements);
    std::fflush(stdout);
}

}

int main(int argc, char** argv)
{
    BenchmarkProgram program(argc, argv);
    RegisterCommands(StudentCommands::Table());
    std::printf("students loaded with details and saved (%s build, %d cores)\n", BUILD_TYPE,
                QThread::idealThreadCount());
    for (const int size : Schools)
        measureSchool(program, size);
    ModuleActionHelper::CloseConnection();
    return 0;
}
