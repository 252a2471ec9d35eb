/*
 * Replays statements the program ran, as Record caught them through the connection's statement
 * trace, on a raw SQLite connection to the same file. run walks a statement text part by part,
 * bind maps each Variant to a SQLite type, and stepAll reads every column so the bare side does
 * the program's reading too. timedRounds takes the median over rounds, on the connection that
 * BareMilliseconds (one reused) or BareFirstMilliseconds (a fresh one per round) supplies.
 */
#include "StatementReplay.h"

#include "BenchmarkDatabase.h"
#include "Connection.h"

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace {

struct Closer {
    // sqlite3_close_v2 is given the handle even when opening failed, since SQLite can hand one
    // back on failure too.
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
using Database = std::unique_ptr<sqlite3, Closer>;

void bind(sqlite3_stmt* statement, int position, const Variant& value)
{
    switch (value.kind()) {
    // Empty and Null both bind SQL NULL; Boolean goes as an integer and Date as a double.
    case Variant::Kind::Empty:
    case Variant::Kind::Null:
        sqlite3_bind_null(statement, position);
        break;
    case Variant::Kind::Boolean:
    case Variant::Kind::Integer:
        sqlite3_bind_int64(statement, position, value.toInteger());
        break;
    case Variant::Kind::Double:
    case Variant::Kind::Date:
        sqlite3_bind_double(statement, position, value.toDouble());
        break;
    case Variant::Kind::Bytes: {
        const QByteArray bytes = value.toBytes();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which the local array no longer holds once
        // the case ends.
        sqlite3_bind_blob(statement, position, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const QByteArray text = value.toText().toUtf8();
        sqlite3_bind_text(statement, position, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    }
}

// Reads every column of every row, as the program does, and sums something of each so that
// nothing is left unread.
qint64 stepAll(sqlite3_stmt* statement)
{
    qint64 sum = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER:
                sum += sqlite3_column_int64(statement, i);
                break;
            case SQLITE_FLOAT:
                sum += static_cast<qint64>(sqlite3_column_double(statement, i));
                break;
            case SQLITE_TEXT:
                // The first character plus the length, so the text is fetched as well as sized.
                sum += sqlite3_column_text(statement, i)[0] + sqlite3_column_bytes(statement, i);
                break;
            case SQLITE_BLOB:
                sqlite3_column_blob(statement, i);
                sum += sqlite3_column_bytes(statement, i);
                break;
            default:
                break;
            }
        }
    }
    return sum;
}

// Runs each statement of the text (a rollback to a savepoint comes with its release) with the
// parameters bound to the first.
qint64 run(sqlite3* database, const QByteArray& sql, const std::vector<Variant>& parameters)
{
    qint64 sum = 0;
    const char* next = sql.constData();
    const char* end = next + sql.size();
    bool first = true;
    // sqlite3_prepare_v2 compiles one statement and tail points past it, so the loop walks a text
    // of several; a failure to prepare stops the rest of the text.
    while (next < end) {
        sqlite3_stmt* statement = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(database, next, static_cast<int>(end - next), &statement, &tail) != SQLITE_OK)
            return sum;
        next = tail;
        // Whitespace or a comment prepares to no statement, only moving next on.
        if (!statement)
            continue;
        if (first) {
            for (std::size_t i = 0; i < parameters.size(); ++i)
                bind(statement, static_cast<int>(i) + 1, parameters[i]);
            first = false;
        }
        // Step errors end stepAll's loop just like the last row, so they go unreported.
        sum += stepAll(statement);
        sqlite3_finalize(statement);
    }
    return sum;
}

// A connection of its own to the file, its schema read before any clock starts.
Database open(const QString& database)
{
    sqlite3* opened = nullptr;
    // Opened read-write without create, so a missing file fails here rather than giving an empty
    // database.
    const int result = sqlite3_open_v2(database.toUtf8().constData(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Wrapped before the check so the handle is closed when the throw leaves.
    Database bare(opened);
    if (result != SQLITE_OK)
        throw std::runtime_error("the benchmark's database does not open");
    // Waits up to 10 s on locks held by another connection rather than failing at once.
    sqlite3_busy_timeout(opened, 10000);
    run(opened, "select count(*) from sqlite_master", {});
    return bare;
}

// The median time of the statements run once per round on the connection that connect gives,
// which is asked for before the round's clock starts.
double timedRounds(const StatementReplay::Statements& statements, int rounds, const std::function<sqlite3*()>& connect)
{
    std::vector<QByteArray> texts;
    // Texts are turned to UTF-8 once, outside every round's clock.
    for (const StatementReplay::Statement& statement : statements)
        texts.push_back(statement.sql.toUtf8());
    std::vector<double> times;
    qint64 sum = 0;
    for (int round = 0; round < rounds; ++round) {
        sqlite3* database = connect();
        QElapsedTimer timer;
        timer.start();
        for (std::size_t i = 0; i < statements.size(); ++i)
            sum += run(database, texts[i], statements[i].parameters);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    // Keeps the reads from being left out as unused.
    if (sum == -1)
        std::printf(" ");
    std::sort(times.begin(), times.end());
    // The middle of the sorted times: with 7 rounds index 3, the fourth; with an even count the
    // upper of the two middle ones.
    return times[times.size() / 2];
}

bool isTransactionControl(const QString& sql)
{
    static const QStringList words = {QStringLiteral("BEGIN"), QStringLiteral("COMMIT"), QStringLiteral("ROLLBACK"),
                                      QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE")};
    return std::any_of(words.begin(), words.end(),
                       [&](const QString& word) { return sql.startsWith(word, Qt::CaseInsensitive); });
}

}

namespace StatementReplay {

Recording Record(ado::Connection& connection, const std::function<void()>& work)
{
    Recording recording;
    // The trace is set before the clock starts and cleared after it stops, so its own work during
    // the run is inside the time; it writes into the local recording only while set.
    connection.setStatementTrace([&](const QString& sql, const std::vector<Variant>& parameters) {
        recording.statements.push_back({sql, parameters});
    });
    QElapsedTimer timer;
    timer.start();
    work();
    recording.milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    connection.setStatementTrace({});
    return recording;
}

Recording RecordRounds(ado::Connection& connection, int rounds, const std::function<void()>& work)
{
    Recording last;
    // Every round overwrites last, so its statements are the final round's, while its time is
    // replaced by the median of all rounds.
    last.milliseconds = BenchmarkDatabase::MedianMilliseconds(rounds, [&] { last = Record(connection, work); });
    return last;
}

double BareMilliseconds(const QString& database, const Statements& statements, int rounds)
{
    const Database bare = open(database);
    // One connection for all rounds, so later rounds find its page cache warm.
    return timedRounds(statements, rounds, [&] { return bare.get(); });
}

double BareFirstMilliseconds(const QString& database, const Statements& statements, int rounds)
{
    Database bare;
    // Assigning the new handle closes the previous round's connection; both happen in connect,
    // before that round's clock.
    return timedRounds(statements, rounds, [&] {
        bare = open(database);
        return bare.get();
    });
}

std::vector<std::pair<double, QString>> Slowest(const QString& database, const Statements& statements, int count)
{
    const Database bare = open(database);
    std::vector<std::pair<double, QString>> times;
    for (const Statement& statement : statements) {
        const QByteArray text = statement.sql.toUtf8();
        // Each statement's time is the median of 3 runs on the one connection.
        times.emplace_back(BenchmarkDatabase::MedianMilliseconds(3, [&] { run(bare.get(), text, statement.parameters); }),
                           statement.sql);
    }
    std::sort(times.begin(), times.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // A count above the number of statements keeps them all.
    times.resize(std::min<std::size_t>(times.size(), static_cast<std::size_t>(count)));
    return times;
}

int CountedStatements(const Statements& statements)
{
    return static_cast<int>(std::count_if(statements.begin(), statements.end(),
                                          [](const Statement& statement) { return !isTransactionControl(statement.sql); }));
}

void Print(const char* what, double program, double bare, int statements)
{
    // A bare time of zero or less prints a ratio of 0.0.
    std::printf("%-58s program %8.2f ms, bare SQLite %8.2f ms, ratio %5.1fx, %d statements\n", what, program, bare,
                bare > 0 ? program / bare : 0.0, statements);
}

}
