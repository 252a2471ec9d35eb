/*
 * Tests ado::Connection: opening paths that are not databases, read-only files and folders,
 * damaged pages, reopening, changed-row counts, the one-statement rule, errors on a closed
 * connection, LastInsertId, and the statement hook and trace. fileProblemOf runs an action and
 * returns the FileProblem of a FileError, or std::nullopt for any other AppError. It adds a
 * failure when nothing is raised. Each test builds its own TempDatabase or databases and drives
 * their connection directly.
 */
#include "Command.h"
#include "DamagedFile.h"
#include "FileError.h"
#include "TempDatabase.h"
#include "UnprivilegedUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <functional>
#include <optional>

using ado::Connection;

namespace {

// Describes one way a path can fail to open, together with the FileProblem the failure must carry.
struct UnopenablePath {
    const char* name;
    // Makes the path into something that is not a database; nothing for a missing file.
    std::function<void(const QString&)> make;
    // What the failure says is wrong with the file.
    ado::FileProblem problem;
};

// What the action's failure says is wrong with the file; nothing for a failure of another kind.
template <class Action>
std::optional<ado::FileProblem> fileProblemOf(Action action)
{
    // Handlers are tried in order, so a FileError is reported by its problem before the AppError
    // handler can take it.
    try {
        action();
    } catch (const ado::FileError& error) {
        return error.problem();
    } catch (const AppError&) {
        return std::nullopt;
    }
    // Reached only when the action returned normally.
    ADD_FAILURE() << "no error was raised";
    return std::nullopt;
}

// Names each instance after its case, both in output and in test names.
void PrintTo(const UnopenablePath& path, std::ostream* out)
{
    *out << path.name;
}

class OpenTest : public ::testing::TestWithParam<UnopenablePath> {
protected:
    TempDatabase database;
};

TEST_P(OpenTest, FailsWithThePathAndLeavesTheConnectionClosed)
{
    const QString path = database.pathOf(QStringLiteral("target"));
    GetParam().make(path);
    // Whether the path existed is recorded before any Open, so the test can check that Open
    // creates nothing.
    const bool existed = QFileInfo::exists(path);
    Connection connection;

    // Open is called twice on the same path. The first call checks that the message names the path
    // in native separators; the second checks the problem.
    expectDatabaseError([&] { connection.Open(path); }, QDir::toNativeSeparators(path));
    EXPECT_EQ(fileProblemOf([&] { connection.Open(path); }), GetParam().problem);

    EXPECT_FALSE(connection.IsOpen());
    EXPECT_EQ(QFileInfo::exists(path), existed) << "opening must never create a file";
    // Opening the real database afterwards shows that failed opens leave the connection usable.
    connection.Open(database.path());
    EXPECT_TRUE(connection.IsOpen()) << "a failed Open must not spoil a later one";
}

// The four cases are a missing path (make does nothing), a folder, a plain text file, and a real
// database whose first page is damaged.
INSTANTIATE_TEST_SUITE_P(
    NotADatabase, OpenTest,
    ::testing::Values(UnopenablePath{"MissingFile", [](const QString&) {}, ado::FileProblem::Missing},
                      UnopenablePath{"Folder", [](const QString& path) { QDir().mkpath(path); },
                                     ado::FileProblem::CannotOpen},
                      UnopenablePath{"TextFile",
                                     [](const QString& path) {
                                         QFile file(path);
                                         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                         // 50 copies make 950 bytes of text, more than SQLite's
                                         // 100-byte header. The file is therefore not a zero-byte
                                         // file, which the test below expects to open as an empty
                                         // database.
                                         file.write(QByteArray("Class list\nAnn\nBob\n").repeated(50));
                                     },
                                     ado::FileProblem::NotADatabase},
                      UnopenablePath{"DamagedFirstPage",
                                     [](const QString& path) {
                                         {
                                             // The inner block destroys made before DamagePage
                                             // writes to the file.
                                             Connection made;
                                             // Open never creates a file, as checked above, so an
                                             // empty file is made first for it to open.
                                             QFile(path).open(QIODevice::WriteOnly);
                                             made.Open(path);
                                             made.Execute("create table Pupils (name text)");
                                         }
                                         // Page 1 holds the database header and schema, so the
                                         // damage shows as soon as the file is opened.
                                         DamagePage(path, 1);
                                     },
                                     ado::FileProblem::Damaged}),
    [](const auto& info) { return std::string(info.param.name); });

// A file that may only be read opens and reads; every change is refused as a problem of the file.
// SQLite's read-only open stands for a file the user may not write, also for a root user.
TEST(ConnectionTest, AReadOnlyFileReadsAndRefusesEveryChangeAsReadOnly)
{
    TempDatabase database;
    database.run({"create table Pupils (name text)", "insert into Pupils values ('Ann')"});
    // Opened normally, the file is writable.
    EXPECT_FALSE(ado::IsReadOnly(database.connection()));
    // Closing here leaves the read-only open as the only connection on the file.
    database.connection().Close();

    Connection readOnly;
    // A SQLite URI filename with mode=ro opens the file read-only.
    readOnly.Open("file:" + database.path() + "?mode=ro");
    EXPECT_TRUE(ado::IsReadOnly(readOnly));
    EXPECT_EQ(readOnly.Execute("select name from Pupils")->Value(0).toText(), "Ann");
    // An insert, an alter and a create each stand for a different kind of change.
    for (const char* change : {"insert into Pupils values ('Bob')", "alter table Pupils add column age integer",
                               "create table Marks (value integer)"}) {
        SCOPED_TRACE(change);
        EXPECT_EQ(fileProblemOf([&] { readOnly.Execute(change); }), ado::FileProblem::ReadOnly);
    }
    // Marks was never created, so this select fails with a plain SQL error, and fileProblemOf
    // returns nullopt.
    EXPECT_EQ(fileProblemOf([&] { readOnly.Execute("select * from Marks"); }), std::nullopt)
        << "a statement the file refuses is no problem of the file";
}

// The user is told in plain words, naming the file, when the file may only be read or when its
// folder may, where SQLite writes a journal beside the file for every change.
TEST(ConnectionTest, AChangeTheFileOrItsFolderRefusesSaysWhatTheUserMayOnlyRead)
{
    // The first case is a read-only file in a writable folder; the second is a writable file in a
    // read-only folder. In the message, %1 stands for the file and %2 for the folder.
    const struct {
        const char* name;
        QFile::Permissions file;
        QFile::Permissions folder;
        QString why;
    } cases[] = {
        {"read-only file", FileModes::Readable, FileModes::Enterable | FileModes::Writable,
         "the file %1 is read-only"},
        {"read-only folder", FileModes::Readable | FileModes::Writable, FileModes::Enterable,
         "the folder %2, which holds the file %1, is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDatabase database;
        database.run({"create table Pupils (name text)", "insert into Pupils values ('Ann')"});
        database.connection().Close();
        const QString folder = QFileInfo(database.path()).absolutePath();
        // Permissions are changed only after the setup's own writes and after closing.
        ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
        ASSERT_TRUE(QFile::setPermissions(database.path(), c.file));

        AsUnprivilegedUser([&] {
            Connection connection;
            connection.Open(database.path());
            EXPECT_EQ(connection.Execute("select name from Pupils")->Value(0).toText(), "Ann");
            // The change is tried both alone and inside a transaction, and must give the same
            // problem and message both times.
            for (const bool inTransaction : {false, true}) {
                SCOPED_TRACE(inTransaction ? "in a transaction" : "alone");
                if (inTransaction)
                    connection.BeginTrans();
                try {
                    connection.Execute("insert into Pupils values ('Bob')");
                    ADD_FAILURE() << "the change was taken";
                } catch (const ado::FileError& error) {
                    EXPECT_EQ(error.problem(), ado::FileProblem::ReadOnly);
                    EXPECT_EQ(error.number(), AppError::UserMessage);
                    const QString why = QString(c.why).replace("%1", database.path()).replace("%2", folder);
                    EXPECT_EQ(error.description().toStdString(), ("Nothing was saved because " + why + ".").toStdString());
                }
                // Rolling back ends the transaction, so the next pass and the final count start
                // clean.
                if (inTransaction)
                    connection.RollbackTrans();
            }
            // Only Ann is there: neither attempt stored Bob.
            EXPECT_EQ(connection.Execute("select count(*) from Pupils")->Value(0).toInteger(), 1);
        });
        // Gives the owner write access to the folder again, so its files can be changed or removed
        // afterwards.
        QFile::setPermissions(folder, FileModes::Enterable | QFile::WriteOwner);
    }
}

TEST(ConnectionTest, ADamagedTableIsAProblemOfTheFile)
{
    TempDatabase database;
    database.run({"create table Pupils (name text)"});
    // 100 rows of 200 hex characters each spread the table over several pages.
    for (int row = 0; row < 100; ++row)
        database.run({"insert into Pupils values (hex(randomblob(100)))"});
    // The table's root page number is read while the file is still sound; DamagePage then spoils
    // that page.
    const qint64 page = database.scalar("select rootpage from sqlite_master where name = 'Pupils'").toInteger();
    database.connection().Close();
    DamagePage(database.path(), page);

    // Reopening succeeds because the schema page is intact. The damage surfaces only when the
    // table is read.
    database.connection().Open(database.path());
    EXPECT_EQ(fileProblemOf([&] { database.connection().Execute("select count(*) from Pupils"); }),
              ado::FileProblem::Damaged);
}

TEST(ConnectionTest, ZeroByteFileIsAnEmptyDatabase)
{
    TempDatabase database;
    Connection& connection = database.connection();

    // A new database has no schema entries.
    EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from sqlite_master")).toInteger(), 0);
    database.run({"create table Classes (id integer primary key, name text)",
                  "insert into Classes (name) values ('5A')"});
    // Closing and reopening shows that the table and row were written to the file.
    connection.Close();
    EXPECT_FALSE(connection.IsOpen());
    connection.Open(database.path());
    EXPECT_EQ(database.scalar(QStringLiteral("select name from Classes")).toText(), QStringLiteral("5A"));
}

TEST(ConnectionTest, OpeningAgainClosesTheFirstFileAndRollsBackItsTransaction)
{
    TempDatabase first;
    TempDatabase second;
    first.run({"create table Marks (value integer)"});
    second.run({"create table Pupils (name text)"});
    Connection& connection = first.connection();
    // This insert stays uncommitted in an open transaction on the first file.
    connection.BeginTrans();
    connection.Execute(QStringLiteral("insert into Marks values (1)"));

    // Open is called on a connection that is already open.
    connection.Open(second.path());

    EXPECT_EQ(connection.TransactionLevel(), 0);
    // first.scalar runs on the same connection, now on the second file. Finding Pupils there shows
    // the switch took place.
    EXPECT_EQ(first.scalar(QStringLiteral("select count(*) from Pupils")).toInteger(), 0);
    connection.Open(first.path());
    // Back on the first file, Marks is empty, so the uncommitted insert was rolled back.
    EXPECT_EQ(first.scalar(QStringLiteral("select count(*) from Marks")).toInteger(), 0);
}

TEST(ConnectionTest, ExecuteReportsTheRowsEachStatementChanged)
{
    TempDatabase database;
    database.run({"create table Marks (id integer primary key, value integer)",
                  "insert into Marks (value) values (1), (2), (3)"});
    struct Case {
        const char* sql;
        qint64 affected;
        bool givesRows;
    };
    // In order: each runs on what the ones before left.
    const Case cases[] = {
        {"update Marks set value = value + 1 where id < 3", 2, false},
        {"update Marks set value = 0 where id > 99", 0, false},
        {"insert into Marks (value) values (9);", 1, false},
        {"delete from Marks", 4, false},
        // A statement that changes no rows must not report the delete before it.
        {"create table Empty (id integer)", 0, false},
        {"select * from Marks", -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // 12345 is a sentinel, so every expected count must come from Execute. For example, the
        // delete removes the 3 original rows plus the 1 inserted, giving 4, and a select gives -1.
        qint64 affected = 12345;
        const auto result = database.connection().Execute(QString::fromUtf8(c.sql), &affected);
        EXPECT_EQ(affected, c.affected);
        // Only the select returns an open result.
        EXPECT_EQ(result->IsOpen(), c.givesRows);
    }
}

TEST(ConnectionTest, ExecuteRunsExactlyOneStatement)
{
    TempDatabase database;
    database.run({"create table Marks (value integer)"});
    Connection& connection = database.connection();

    // Two statements are refused whether the second is an insert or a drop. The count of 0 below
    // shows the first one did not run either.
    expectDatabaseError([&] { connection.Execute(QStringLiteral("insert into Marks values (1); insert into Marks values (2)")); },
                        QStringLiteral("more than one statement"));
    expectDatabaseError([&] { connection.Execute(QStringLiteral("insert into Marks values (1); drop table Marks")); },
                        QStringLiteral("more than one statement"));
    expectDatabaseError([&] { connection.Execute(QStringLiteral(" ; ")); }, QStringLiteral("no statement"));
    EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from Marks")).toInteger(), 0);

    // Trailing whitespace or a comment after the single statement is allowed, so values 3 and 4
    // are stored and sum to 7.
    connection.Execute(QStringLiteral("insert into Marks values (3);  \n"));
    connection.Execute(QStringLiteral("insert into Marks values (4); -- the fourth"));
    EXPECT_EQ(database.scalar(QStringLiteral("select sum(value) from Marks")).toInteger(), 7);
}

TEST(ConnectionTest, SqlErrorsAndClosedConnectionsRaise)
{
    TempDatabase database;
    Connection& connection = database.connection();
    // The SQLite message is passed through in the error.
    expectDatabaseError([&] { connection.Execute(QStringLiteral("select * from Nowhere")); },
                        QStringLiteral("no such table: Nowhere"));

    connection.Close();
    // After Close, Execute, LastInsertId and Recordset::Open each raise with the same text.
    const QString closed = QStringLiteral("object is closed");
    expectDatabaseError([&] { connection.Execute(QStringLiteral("select 1")); }, closed);
    expectDatabaseError([&] { connection.LastInsertId(); }, closed);
    expectDatabaseError([&] { ado::Recordset::Open(connection, QStringLiteral("select 1")); }, closed);
}

TEST(ConnectionTest, LastInsertIdIsTheNewRowsId)
{
    TempDatabase database;
    database.run({"create table Pupils (id integer primary key, name text)",
                  "insert into Pupils (id, name) values (41, 'Ann')",
                  "insert into Pupils (name) values ('Bob')"});

    // The row inserted without an id gets the one after the highest.
    EXPECT_EQ(database.connection().LastInsertId(), 42);
}

TEST(ConnectionTest, TheStatementHookSeesEveryStatementAndCanStopOne)
{
    TempDatabase database;
    database.run({"create table Marks (value integer)"});
    Connection& connection = database.connection();
    QStringList seen;
    // The hook gets each statement's text before it runs, with "?" markers rather than bound
    // values. Throwing from it stops that statement.
    connection.setStatementHook([&](const QString& sql) {
        seen << sql;
        if (sql.contains(QStringLiteral("99")))
            throw AppError(AppError::DatabaseError, QStringLiteral("Database"), QStringLiteral("stopped"));
    });
    // BeginTrans and CommitTrans never appear in seen, so the hook sees only statements run
    // through Execute, a Command or Recordset::Open.
    connection.BeginTrans();
    connection.Execute(QStringLiteral("insert into Marks values (1)"));
    ado::Command command(connection, QStringLiteral("insert into Marks values (?)"));
    command.AppendParameter(ado::ParameterType::Integer, 2);
    command.Execute();
    expectDatabaseError([&] { connection.Execute(QStringLiteral("insert into Marks values (99)")); },
                        QStringLiteral("stopped"));
    ado::Recordset::Open(connection, QStringLiteral("select * from Marks"));
    connection.CommitTrans();
    EXPECT_EQ(seen, (QStringList{"insert into Marks values (1)", "insert into Marks values (?)",
                                 "insert into Marks values (99)", "select * from Marks"}));

    connection.setStatementHook(nullptr);
    // The stopped row with 99 was never stored, so the sum is 1 + 2 = 3.
    EXPECT_EQ(database.scalar(QStringLiteral("select sum(value) from Marks")).toInteger(), 3);
    // Clearing the hook means the scalar query above added nothing to seen.
    EXPECT_EQ(seen.size(), 4);
}

TEST(ConnectionTest, TheStatementTraceSeesTextsBoundValuesAndTransactions)
{
    TempDatabase database;
    database.run({"create table Marks (value integer, note text)"});
    Connection& connection = database.connection();
    QStringList seen;
    // The trace gets the text and bound values of each statement, recorded here as "sql <v1,v2>"
    // with null shown as "null".
    connection.setStatementTrace([&](const QString& sql, const std::vector<Variant>& parameters) {
        QStringList values;
        for (const Variant& value : parameters)
            values << (value.isNull() ? QStringLiteral("null") : value.toText());
        seen << sql + QStringLiteral(" <") + values.join(u',') + u'>';
    });
    // Two nested BeginTrans calls are traced as BEGIN IMMEDIATE and then SAVEPOINT sp1. The
    // RollbackTrans below undoes only to sp1, and CommitTrans commits the outer transaction.
    connection.BeginTrans();
    connection.BeginTrans();
    connection.Execute(QStringLiteral("insert into Marks values (1, 'a')"));
    ado::Command command(connection, QStringLiteral("insert into Marks values (?, ?)"));
    for (int value : {2, 3}) {
        command.ClearParameters();
        command.AppendParameter(ado::ParameterType::Integer, value);
        // The empty Variant() for the second row shows in the trace as null.
        command.AppendParameter(ado::ParameterType::Text, value == 2 ? Variant(QStringLiteral("b")) : Variant());
        command.Execute();
    }
    connection.RollbackTrans();
    connection.CommitTrans();
    // With the trace cleared, the final select is not recorded.
    connection.setStatementTrace({});
    connection.Execute(QStringLiteral("select * from Marks"));

    EXPECT_EQ(seen, (QStringList{"BEGIN IMMEDIATE <>", "SAVEPOINT sp1 <>", "insert into Marks values (1, 'a') <>",
                                 "insert into Marks values (?, ?) <2,b>", "insert into Marks values (?, ?) <3,null>",
                                 "ROLLBACK TO sp1; RELEASE sp1 <>", "COMMIT <>"}));
}

}
