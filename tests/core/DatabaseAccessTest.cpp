/*
 * Exercises the database layer against files built in the fixture's program folder. Settings
 * chooses the path, GetConnection opens it, ExecuteScalar reads single values and RecordSetWrapper
 * walks result rows. makeSchool builds a small Students table with an all-NULL row and an
 * apostrophe in a name, so tests can check quoting, empty results and NULL handling. The
 * connection is one shared object, and after the path changes or the connection is closed, the
 * next call opens it again.
 */
#include "AppError.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleSql.h"
#include "ModuleStart.h"
#include "ProgramFolderFixture.h"
#include "RecordSetWrapper.h"
#include "Settings.h"

#include <QDir>
#include <QFile>

namespace {

class DatabaseAccessTest : public ProgramFolderFixture {
protected:
    // Written at databasePath(), the path the settings already name, so GetConnection opens it
    // with no extra setup. Row 2 is NULL in both columns, and row 3's name is written with a
    // doubled apostrophe and stored with one.
    void makeSchool()
    {
        makeDatabase(databasePath(), {"create table Students (id INTEGER PRIMARY KEY, firstname TEXT, dob REAL)",
                                      "insert into Students values (1, 'Ann', 45000)",
                                      "insert into Students values (2, NULL, NULL)",
                                      "insert into Students values (3, 'O''Neil', 45001.5)"});
    }

    // Wraps whatever the shared connection's Execute returns. A statement that returns no rows
    // still yields a wrapper, whose Ready is false.
    RecordSetWrapper query(const QString& sql)
    {
        return RecordSetWrapper(ModuleActionHelper::GetConnection().Execute(sql));
    }
};

}

// Each apostrophe becomes two: a text with two apostrophes comes out with four. Text without one,
// including the empty string, is returned unchanged.
TEST_F(DatabaseAccessTest, SqlQuoteDoublesApostrophes)
{
    EXPECT_EQ(ModuleSql::SqlQuote("O'Neil"), "O''Neil");
    EXPECT_EQ(ModuleSql::SqlQuote("it's Ann's"), "it''s Ann''s");
    EXPECT_EQ(ModuleSql::SqlQuote("plain"), "plain");
    EXPECT_EQ(ModuleSql::SqlQuote(""), "");
}

TEST_F(DatabaseAccessTest, TheConnectionOpensTheDatabaseTheSettingsName)
{
    makeSchool();
    EXPECT_EQ(ModuleStart::GetConnectionString(), databasePath());
    EXPECT_EQ(ModuleSql::ExecuteScalar("select count(*) from Students"), "3");
    // Two calls return the same object, so the connection is kept rather than opened per call.
    EXPECT_EQ(&ModuleActionHelper::GetConnection(), &ModuleActionHelper::GetConnection());
}

// A missing file is not created: every use throws AppError and the file still does not exist
// afterwards. Once a database exists at that path, the next query succeeds with no reset in
// between.
TEST_F(DatabaseAccessTest, AWrongPathRaisesAtEveryUseUntilItIsMended)
{
    const QString elsewhere = filePath("elsewhere.mdb");
    Settings::instance().setDbPath(elsewhere);
    EXPECT_THROW(ModuleActionHelper::GetConnection(), AppError);
    EXPECT_THROW(ModuleSql::ExecuteScalar("select 1"), AppError);
    EXPECT_FALSE(QFile::exists(elsewhere));

    makeDatabase(elsewhere, {"create table T (x)"});
    EXPECT_EQ(ModuleSql::ExecuteScalar("select count(*) from T"), "0");
}

// A directory or a text file at the database path must raise on connect, and the text file's bytes
// must survive the attempt.
TEST_F(DatabaseAccessTest, PathsToWhatIsNotADatabaseFailAndStayUntouched)
{
    QDir(folder()).mkdir("a-folder");
    QFile text(filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Names of the new pupils\n");
    text.close();

    for (const QString& path : {filePath("a-folder"), filePath("notes.txt")}) {
        Settings::instance().setDbPath(path);
        EXPECT_THROW(ModuleActionHelper::GetConnection(), AppError) << qPrintable(path);
    }
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_EQ(text.readAll(), "Names of the new pupils\n");
}

// No matching row and a NULL value both give empty text, so a caller cannot tell them apart; a
// missing table raises.
TEST_F(DatabaseAccessTest, ExecuteScalarGivesEmptyTextForNoRowAndForNull)
{
    makeSchool();
    EXPECT_EQ(ModuleSql::ExecuteScalar("select firstname from Students where id = 99"), "");
    EXPECT_EQ(ModuleSql::ExecuteScalar("select firstname from Students where id = 2"), "");
    EXPECT_EQ(ModuleSql::ExecuteScalar("select firstname from Students where id = 3"), "O'Neil");
    EXPECT_EQ(ModuleSql::ExecuteScalar("select max(id) from Students"), "3");
    EXPECT_THROW(ModuleSql::ExecuteScalar("select * from Pupils"), AppError);
}

// Ready is true only while a row is current. It is false for an empty result and after MoveNext
// passes the third and last row (Eof is then true), and true again after MoveFirst. It is false
// for an update, which returns no rows, and a default-built wrapper raises ObjectRequired instead
// of answering.
TEST_F(DatabaseAccessTest, ReadyFollowsTheCurrentRow)
{
    makeSchool();
    RecordSetWrapper empty = query("select * from Students where id > 10");
    EXPECT_FALSE(empty.Ready());

    RecordSetWrapper rows = query("select * from Students order by id");
    EXPECT_TRUE(rows.Ready());
    for (int i = 0; i < 3; ++i)
        rows.MoveNext();
    EXPECT_FALSE(rows.Ready());
    EXPECT_TRUE(rows.Eof());
    rows.MoveFirst();
    EXPECT_TRUE(rows.Ready());

    RecordSetWrapper closed = query("update Students set dob = dob where id = 1");
    EXPECT_FALSE(closed.Ready());

    RecordSetWrapper nothing;
    try {
        nothing.Ready();
        ADD_FAILURE() << "Ready without a result did not raise";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), AppError::ObjectRequired);
    }
}

// Name lookup ignores letter case (FIRSTNAME, Dob), and index lookup works too. NULL reads as an
// empty Variant whose text is empty and whose number is 0, ValueObj gives no value for it, and an
// unknown column raises.
TEST_F(DatabaseAccessTest, NullColumnsReadAsTheEmptyValue)
{
    makeSchool();
    RecordSetWrapper row = query("select firstname, dob from Students where id = 2");
    ASSERT_TRUE(row.Ready());
    EXPECT_TRUE(row.Value("FIRSTNAME").isEmpty());
    EXPECT_EQ(row.Value("firstname").toText(), "");
    EXPECT_EQ(row.Value(1).toDouble(), 0.0);
    EXPECT_FALSE(row.ValueObj("dob").has_value());
    EXPECT_THROW(row.Value("surname"), AppError);

    RecordSetWrapper ann = query("select firstname, dob from Students where id = 1");
    EXPECT_EQ(ann.ValueObj(0)->toText(), "Ann");
    // The stored real 45000 comes back from toDate as the same number.
    EXPECT_EQ(ann.Value("Dob").toDate(), 45000.0);
}

// Closing with a transaction open keeps its update, as the later read of Anne shows. A second
// close on the closed connection does not throw.
TEST_F(DatabaseAccessTest, CloseConnectionCommitsWhatIsOpenAndNeverRaises)
{
    makeSchool();
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    connection.BeginTrans();
    connection.Execute("update Students set firstname = 'Anne' where id = 1");
    ModuleActionHelper::CloseConnection();
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_NO_THROW(ModuleActionHelper::CloseConnection());
    EXPECT_EQ(ModuleSql::ExecuteScalar("select firstname from Students where id = 1"), "Anne");
}
