#pragma once

#include "Variant.h"

#include <QString>
#include <functional>
#include <vector>

namespace ado {
class Connection;
}

// The program's work set beside the very same statements run through the SQLite C API alone:
// the statements are caught with the connection's trace while the program runs, then run again
// on a connection of their own that reads every column of every row.
namespace StatementReplay {

struct Statement {
    QString sql;
    std::vector<Variant> parameters;
};
using Statements = std::vector<Statement>;

struct Recording {
    double milliseconds = 0;
    Statements statements;
};

// Runs the work once under the connection's trace: its time and the statements it ran.
Recording Record(ado::Connection& connection, const std::function<void()>& work);
// The median over the rounds of the program's time, with the statements of the last round.
Recording RecordRounds(ado::Connection& connection, int rounds, const std::function<void()>& work);
// The median time of the statements run on the database file alone, once per round on one
// connection whose schema is read before the clock starts; errors are ignored, as the program's
// schema probes expect some.
double BareMilliseconds(const QString& database, const Statements& statements, int rounds);
// The same, each round on a connection of its own, opened before its clock starts: as a session's
// first work finds the database, with nothing of it in the connection's cache yet.
double BareFirstMilliseconds(const QString& database, const Statements& statements, int rounds);
// The statements that take longest on SQLite alone, slowest first, each with its time in ms.
std::vector<std::pair<double, QString>> Slowest(const QString& database, const Statements& statements, int count);
// The statements that are not transaction control: what the program asked of the database.
int CountedStatements(const Statements& statements);
// One line: what, the program's time, SQLite's alone, their ratio and the statement count.
void Print(const char* what, double program, double bare, int statements);

}
