// Builds and saves the journal of a class of 200 students with 120 class days (24,000 attendance
// cells, every one changed), counts the statements the build runs, and sets the save beside a
// bare SQLite transaction that writes the same rows.

#include "BenchmarkDatabase.h"
#include "BenchmarkProgram.h"
#include "Class.h"
#include "ClassJournalData.h"
#include "Connection.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"

#include <QElapsedTimer>
#include <cstdio>
#include <sqlite3.h>

namespace {

// 200 × 120 gives the 24,000 rows that bareSave writes in each of its two passes.
constexpr int Students = 200;
constexpr int ClassDays = 120;

void execute(const QString& sql)
{
    ModuleActionHelper::GetConnection().Execute(sql);
}

// A class of the given students on weekdays, running long enough for the given class days.
std::shared_ptr<Class> storeClass(qint32 id, int students, int days)
{
    const double start = DayNumber::FromDate(QDate(2024, 1, 1)); // a Monday
    auto record = std::make_shared<Class>();
    record->setId(id);
    record->setLevel(QStringLiteral("Course %1").arg(id));
    record->setDays(QStringLiteral("Mon-Tue-Wed-Thu-Fri"));
    record->setDateStart(start);
    // Whole weeks only: 120 days make 24 weeks, so end = start + 168 − 3 = start + 165, four days
    // after a Monday, a Friday; 10 days give start + 11, also a Friday; a count not divisible by 5
    // loses its remainder.
    record->setDateEnd(start + (days / 5) * 7 - 3); // the last class day is a Friday
    execute(QStringLiteral("insert into Classes (id, level, [start], [end], days) values (%1, '%2', %3, %4, '%5')")
                .arg(id)
                .arg(record->level())
                .arg(record->DateStart())
                .arg(record->DateEnd())
                .arg(record->Days()));
    // A recursive CTE counts from 1 to students and inserts that many new Students rows, named by
    // the counter.
    execute(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into Students (surname, firstname) select 'Surname ' || i, 'First ' || i from n")
                .arg(students));
    // Links the class to the highest ids, which with ids rising on insert are the students just
    // added, so class 2 gets its own 200 and not class 1's 20.
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass) select id, %1 from Students "
                           "order by id desc limit %2")
                .arg(id)
                .arg(students));
    return record;
}

int countedBuildStatements(ClassJournalData& journal, const std::shared_ptr<Class>& record)
{
    int statements = 0;
    // Every statement the connection runs while Build works bumps the counter; the hook is cleared
    // right after so the later saves are not counted.
    ModuleActionHelper::GetConnection().setStatementHook([&](const QString&) { ++statements; });
    journal.Build(record, {});
    ModuleActionHelper::GetConnection().setStatementHook({});
    return statements;
}

void changeEveryCell(ClassJournalData& journal)
{
    Matrix& matrix = *journal.matrix();
    // Rows start at 1, leaving row 0 out; every column from FixedColumns on gets a double click,
    // and the mark column gets 1 to 100: row 1 gives 2, row 99 gives 100, row 100 gives 1.
    for (qint32 row = 1; row < matrix.RowCount(); ++row) {
        for (qint32 col = ClassJournalData::FixedColumns; col < matrix.ColCount(); ++col)
            matrix.DblClick(col, row);
        matrix.setCellValue(ClassJournalData::Mark1Column, row, QString::number(row % 100 + 1));
    }
}

// Wall-clock milliseconds of the work, as QElapsedTimer counts them.
qint64 timed(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.elapsed();
}

void run(sqlite3* database, const char* sql)
{
    // A failure is printed and the run goes on, so one failed statement does not end the
    // benchmark.
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::printf("bare SQLite failed: %s\n", sqlite3_errmsg(database));
}

// The same rows written by one prepared statement in one transaction: 24,000 inserts, then 24,000
// updates by row id.
void bareSave(const QString& path, qint32 classId, qint64& insertMs, qint64& updateMs)
{
    sqlite3* database = nullptr;
    // A connection of its own, opened after main has closed the program's one.
    sqlite3_open(path.toUtf8().constData(), &database);
    const auto write = [&](const char* sql, const std::function<void(sqlite3_stmt*, int, int)>& bind) {
        return timed([&] {
            run(database, "begin");
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
            for (int student = 0; student < Students; ++student) {
                for (int day = 0; day < ClassDays; ++day) {
                    bind(statement, student, day);
                    sqlite3_step(statement);
                    sqlite3_reset(statement);
                }
            }
            sqlite3_finalize(statement);
            run(database, "commit");
        });
    };
    insertMs = write("insert into Attendance (idstudent, idclass, [date], idoption, [desc]) values (?,?,?,?,?)",
                     [&](sqlite3_stmt* statement, int student, int day) {
                         // The bound values do not depend on the stored students or class days;
                         // each of the 24,000 rows gets a distinct student and day pair.
                         sqlite3_bind_int(statement, 1, 100000 + student);
                         sqlite3_bind_int(statement, 2, classId);
                         sqlite3_bind_double(statement, 3, 45000 + day);
                         sqlite3_bind_int(statement, 4, 1);
                         sqlite3_bind_text(statement, 5, "", 0, SQLITE_STATIC);
                     });
    // The update pass addresses rows by rowid from the class's first row: with rows written
    // student by student, student 2 day 5 is firstRow + 2·120 + 5 = firstRow + 245.
    sqlite3_int64 firstRow = 0;
    {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, "select min(rowid) from Attendance where idclass=?", -1, &statement, nullptr);
        sqlite3_bind_int(statement, 1, classId);
        sqlite3_step(statement);
        firstRow = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    updateMs = write("update Attendance set idoption=?, [desc]=? where rowid=?",
                     [&](sqlite3_stmt* statement, int student, int day) {
                         sqlite3_bind_int(statement, 1, 2);
                         sqlite3_bind_text(statement, 2, "", 0, SQLITE_STATIC);
                         sqlite3_bind_int64(statement, 3, firstRow + student * ClassDays + day);
                     });
    sqlite3_close(database);
}

}

int main(int argc, char** argv)
{
    const BenchmarkProgram program(argc, argv);

    // A class of 20 students and 10 days is built first so its statement count can be set beside
    // the large class's: equal counts mean the build does not grow with the class.
    ClassJournalData small;
    const int smallStatements = countedBuildStatements(small, storeClass(1, 20, 10));
    ClassJournalData journal;
    const std::shared_ptr<Class> record = storeClass(2, Students, ClassDays);
    int statements = 0;
    const qint64 buildMs = timed([&] { statements = countedBuildStatements(journal, record); });
    std::printf("journal: %d students x %zu class days = %zu attendance cells\n", static_cast<int>(journal.Students().size()),
                journal.Days().size(), journal.Students().size() * journal.Days().size());
    std::printf("build: %lld ms, %d statements (a class of 20 students and 10 days: %d)\n",
                static_cast<long long>(buildMs), statements, smallStatements);

    // The first pass of changes is saved as new rows, the second, on the same journal, as updates
    // of the stored ones, matching the two bare passes.
    changeEveryCell(journal);
    const qint64 insertMs = timed([&] { journal.Save(); });
    changeEveryCell(journal);
    const qint64 updateMs = timed([&] { journal.Save(); });
    // Closed before bareSave opens its own connection to the same file.
    ModuleActionHelper::CloseConnection();

    qint64 bareInsertMs = 0;
    qint64 bareUpdateMs = 0;
    // Class 3 keeps the bare rows apart from class 2's saved ones.
    bareSave(program.DatabasePath(), 3, bareInsertMs, bareUpdateMs);
    // A bare time of 0 ms prints a ratio of 0.0 instead of dividing by zero.
    std::printf("save, every cell new:     journal %lld ms, bare SQLite %lld ms (%.1fx)\n",
                static_cast<long long>(insertMs), static_cast<long long>(bareInsertMs),
                bareInsertMs ? double(insertMs) / bareInsertMs : 0.0);
    std::printf("save, every cell stored:  journal %lld ms, bare SQLite %lld ms (%.1fx)\n",
                static_cast<long long>(updateMs), static_cast<long long>(bareUpdateMs),
                bareUpdateMs ? double(updateMs) / bareUpdateMs : 0.0);
    return 0;
}
