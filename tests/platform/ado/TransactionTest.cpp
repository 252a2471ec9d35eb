/*
 * Checks nested transactions on ado::Connection. Each BeginTrans raises TransactionLevel, an inner
 * rollback undoes only its own level, and only the outermost commit stores anything. committed()
 * opens a second Connection on the same file, so it sees only work that reached the file. A failed
 * commit, a close, a busy write lock, and a write begun inside a ReadTransaction must all leave
 * the level where the tests expect and the connection usable.
 */
#include "FileError.h"
#include "ReadTransaction.h"
#include "TempDatabase.h"
#include "TransactionScope.h"

#include <QElapsedTimer>
#include <functional>
#include <optional>

using ado::Connection;

namespace {

class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override { database.run({"create table Marks (value integer)"}); }
    void insert(int value) { connection.Execute(QStringLiteral("insert into Marks values (%1)").arg(value)); }
    // The stored marks as another connection sees them, so only committed work counts.
    QString committed()
    {
        Connection reader;
        reader.Open(database.path());
        return reader.Execute(QStringLiteral("select coalesce(group_concat(value, ','), '') from Marks"))->Value(0).toText();
    }

    TempDatabase database;
    Connection& connection = database.connection();
};

TEST_F(TransactionTest, RollingBackAnInnerTransactionKeepsTheOuterWork)
{
    // Trace: insert 1 at level 1, 2 at level 2 and 3 at level 3. Committing level 3 folds 3 into
    // level 2, and rolling level 2 back drops both 2 and 3. Then 4 joins level 1, and nothing is
    // visible until the outer commit gives "1,4".
    connection.BeginTrans();
    insert(1);
    connection.BeginTrans();
    EXPECT_EQ(connection.TransactionLevel(), 2);
    insert(2);
    connection.BeginTrans();
    insert(3);
    connection.CommitTrans();
    connection.RollbackTrans();
    EXPECT_EQ(connection.TransactionLevel(), 1);
    insert(4);
    EXPECT_EQ(committed(), QString());

    connection.CommitTrans();

    EXPECT_EQ(connection.TransactionLevel(), 0);
    EXPECT_EQ(committed(), QStringLiteral("1,4"));
}

TEST_F(TransactionTest, RollingBackTheOuterTransactionUndoesCommittedInnerOnes)
{
    connection.BeginTrans();
    insert(1);
    connection.BeginTrans();
    insert(2);
    connection.CommitTrans();

    // Committing the inner level stored nothing yet, so the outer rollback discards insert 2 as
    // well.
    connection.RollbackTrans();

    EXPECT_EQ(connection.TransactionLevel(), 0);
    EXPECT_EQ(committed(), QString());
}

TEST_F(TransactionTest, EndingATransactionThatIsNotThereRaises)
{
    // Each pointer to member is called with no transaction open and must raise without pushing the
    // level below 0.
    for (const auto end : {&Connection::CommitTrans, &Connection::RollbackTrans}) {
        expectDatabaseError([&] { (connection.*end)(); }, QStringLiteral("No transaction"));
        EXPECT_EQ(connection.TransactionLevel(), 0);
    }
    connection.Close();
    expectDatabaseError([&] { connection.BeginTrans(); }, QStringLiteral("object is closed"));
    EXPECT_EQ(connection.TransactionLevel(), 0);
}

TEST_F(TransactionTest, FailedCommitIsRolledBack)
{
    // The deferred foreign key is checked only at commit, so a pupil pointing at a missing class
    // makes the commit itself fail.
    database.run({"pragma foreign_keys = on",
                  "create table Classes (id integer primary key)",
                  "create table Pupils (idclass integer references Classes (id) deferrable initially deferred)"});
    connection.BeginTrans();
    insert(1);
    connection.Execute(QStringLiteral("insert into Pupils values (99)"));

    expectDatabaseError([&] { connection.CommitTrans(); }, QStringLiteral("FOREIGN KEY constraint failed"));

    // The failed commit leaves nothing open and nothing stored, and the following transaction
    // proves the connection still works.
    EXPECT_EQ(connection.TransactionLevel(), 0);
    EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from Pupils")).toInteger(), 0);
    EXPECT_EQ(committed(), QString());
    connection.BeginTrans();
    insert(2);
    connection.CommitTrans();
    EXPECT_EQ(committed(), QStringLiteral("2"));
}

TEST_F(TransactionTest, ClosingRollsBackWhatIsOpen)
{
    connection.BeginTrans();
    connection.BeginTrans();
    insert(1);

    // Two levels are open, and closing rolls back both.
    connection.Close();

    EXPECT_EQ(connection.TransactionLevel(), 0);
    EXPECT_EQ(committed(), QString());
}

TEST_F(TransactionTest, ASaveBegunInsideAReadIsRefusedAndTheReadGoesOn)
{
    insert(1);
    // Each entry starts a write in a different way; each must be refused while a read is open.
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"a transaction", [&] { connection.BeginTrans(); }},
        {"a scope", [&] {
             ado::TransactionScope scope(connection);
             insert(2);
             scope.Commit();
         }},
        {"a save", [&] { ado::RunInTransaction(connection, [&] { insert(2); }); }},
        {"an insert", [&] { ado::InsertInTransaction(connection, [&] { insert(2); }, [](qint64) {}); }},
    };
    for (const auto& [name, save] : saves) {
        SCOPED_TRACE(name);
        {
            // The read holds level 1 for the length of this block.
            const ado::ReadTransaction read(connection);
            EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from Marks")).toInt(), 1);
            // The refusal names the read, and the level stays at 1, so the failed save did not end
            // or add to the read.
            expectDatabaseError(save, QStringLiteral("inside a read"));
            EXPECT_EQ(connection.TransactionLevel(), 1);
            EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from Marks")).toInt(), 1);
        }
        // Leaving the block ends the read.
        EXPECT_EQ(connection.TransactionLevel(), 0);
        EXPECT_EQ(committed(), QStringLiteral("1"));
    }
    // After all the refusals an ordinary save still commits.
    ado::RunInTransaction(connection, [&] { insert(3); });
    EXPECT_EQ(committed(), QStringLiteral("1,3"));
}

TEST_F(TransactionTest, SecondConnectionWaitsForTheWriteLockThenSaysSoInPlainWords)
{
    connection.BeginTrans();
    insert(1);
    // The timeout is set to 1200 ms around opening second, which the check that at least 1000 ms
    // were waited relies on; it is set to 10000 afterwards.
    Connection::SetBusyTimeout(1200);
    Connection second;
    second.Open(database.path());
    Connection::SetBusyTimeout(10000);

    QElapsedTimer waited;
    waited.start();
    std::optional<ado::FileProblem> problem;
    const AppError error = errorOf([&] {
        try {
            // The FileError is caught only to record its problem and is then rethrown, so errorOf
            // still receives it as an AppError.
            second.BeginTrans();
        } catch (const ado::FileError& busy) {
            problem = busy.problem();
            throw;
        }
    });
    EXPECT_GE(waited.elapsed(), 1000);
    EXPECT_EQ(error.number(), AppError::UserMessage);
    EXPECT_EQ(error.description(), "The database is busy in another copy of the program; try again.");
    EXPECT_EQ(second.TransactionLevel(), 0);
    EXPECT_EQ(problem, ado::FileProblem::Busy);

    // Once the first connection commits, the lock is free and second can write.
    connection.CommitTrans();
    second.BeginTrans();
    second.Execute(QStringLiteral("insert into Marks values (2)"));
    second.CommitTrans();
    EXPECT_EQ(committed(), QStringLiteral("1,2"));
}

}
