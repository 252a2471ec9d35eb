/*
 * Checks the save path of the database layer against a Pupils table built fresh for each test.
 * RunInTransaction and InsertInTransaction must store all or nothing and never leave a transaction
 * open. RowStatements must build bracketed statements with every value bound, and RowClaim must
 * raise a row's version or refuse with a user message. Each test reads the table back through
 * pupils(), which joins every row as id:name:deleted:rowversion separated by spaces, so one string
 * comparison checks the whole table.
 */
#include "RecordId.h"
#include "RowClaim.h"
#include "RowStatements.h"
#include "TempDatabase.h"
#include "TransactionScope.h"

#include <QStringList>

using ado::ParameterType;

namespace {

class SaveRoadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both rows start with deleted and rowversion at their default 0, so the untouched table
        // reads "1:Ann:0:0 2:Bo:0:0".
        database.run({"create table Pupils (id integer primary key, name text, deleted integer not null default 0, "
                      "rowversion integer not null default 0)",
                      "insert into Pupils (id, name) values (1, 'Ann'), (2, 'Bo')"});
    }
    QString pupils() { return database.scalar("select group_concat(id || ':' || name || ':' || deleted || ':' || "
                                              "rowversion, ' ') from Pupils").toText(); }
    void claim(qint64 id, qint64 loaded)
    {
        // Claims the row whose id matches, only while its deleted flag is 0, against the version
        // the caller loaded. "Pupil" becomes the error source and "The pupil" opens the messages,
        // as the last test checks.
        ado::RowClaim::Claim(connection, {"Pupils", "id", id, "[deleted]=0"}, loaded, "Pupil", "The pupil");
    }

    TempDatabase database;
    // The reference is taken from database, so database must stay declared above it; members are
    // initialised in declaration order.
    ado::Connection& connection = database.connection();
};

TEST_F(SaveRoadTest, OneTransactionKeepsAllOrNothingAndNeverStaysOpen)
{
    const struct {
        const char* name;
        std::function<void()> work;
        bool fails;
    } cases[] = {
        {"work that succeeds", [&] { connection.Execute("update Pupils set name='Cy' where id=1"); }, false},
        {"work that raises after a write", [&] {
             connection.Execute("update Pupils set name='Cy' where id=1");
             // The insert into a missing table raises after the rename has already run, so the
             // expected "Ann" proves the rename was rolled back.
             connection.Execute("insert into Nowhere values (1)");
         }, true},
        {"a failure inside an inner transaction",
         [&] {
             // The inner RunInTransaction runs inside the outer one, and its error passes through
             // both, so the outer level must roll back too.
             ado::RunInTransaction(connection, [&] {
                 connection.Execute("update Pupils set name='Cy' where id=1");
                 throw AppError(AppError::UserMessage, "Pupil", "refused");
             });
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from "Ann", so a case's outcome cannot leak into the next one's check.
        database.run({"update Pupils set name='Ann' where id=1"});
        if (c.fails)
            EXPECT_THROW(ado::RunInTransaction(connection, c.work), AppError);
        else
            ado::RunInTransaction(connection, c.work);
        // The level must be back at 0 whether the work committed or raised.
        EXPECT_EQ(connection.TransactionLevel(), 0);
        EXPECT_EQ(database.scalar("select name from Pupils where id=1").toText(), c.fails ? "Ann" : "Cy");
    }
    // A scope left without its commit rolls back only what it began.
    connection.BeginTrans();
    connection.Execute("update Pupils set name='Di' where id=2");
    {
        // The scope is left without Commit, so it undoes only the rename to Ed and drops back to
        // level 1, keeping Di.
        ado::TransactionScope inner(connection);
        connection.Execute("update Pupils set name='Ed' where id=1");
    }
    EXPECT_EQ(connection.TransactionLevel(), 1);
    connection.CommitTrans();
    EXPECT_EQ(pupils(), "1:Ann:0:0 2:Di:0:0");
}

TEST_F(SaveRoadTest, ANewRecordKeepsItsIdOnlyWhenItsWholeInsertIsStored)
{
    // Marks has no foreign key; a mark points at its pupil only through idpupil.
    database.run({"create table Marks (idpupil integer not null, mark integer)"});
    const struct {
        const char* name;
        const char* row;   // the pupil's insert
        const char* mark;  // what points at the new pupil, written after it
        qint64 id;         // the record's id afterwards
        const char* stored;
    } cases[] = {
        {"both stored", "insert into Pupils (name) values ('Cy')", "insert into Marks values (%1, 5)", 3,
         "1:Ann:0:0 2:Bo:0:0 3:Cy:0:0|3:5"},
        {"the part after the row fails", "insert into Pupils (name) values ('Cy')", "insert into Nowhere values (%1)",
         ado::NotStoredId, "1:Ann:0:0 2:Bo:0:0|"},
        {"the row fails", "insert into Pupils (id, name) values (1, 'Cy')", "insert into Marks values (%1, 5)",
         ado::NotStoredId, "1:Ann:0:0 2:Bo:0:0|"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the second case the setter has already received 3 before the mark fails, so the later
        // check that id is NotStoredId requires the layer to take the id back when it rolls back.
        qint64 id = ado::NotStoredId;
        qint64 idOfThePart = -1;
        const auto save = [&] {
            ado::InsertInTransaction(
                connection, [&] { connection.Execute(c.row); }, [&](qint64 newId) { id = newId; },
                [&] {
                    // The id is captured when the part runs, which proves the new id was set
                    // before the part was written.
                    idOfThePart = id;
                    connection.Execute(QString(c.mark).arg(id));
                });
        };
        if (c.id == ado::NotStoredId) {
            EXPECT_THROW(save(), AppError);
        } else {
            save();
            EXPECT_EQ(idOfThePart, c.id) << "the part is written with the new id";
        }
        EXPECT_EQ(id, c.id);
        EXPECT_EQ(connection.TransactionLevel(), 0);
        // With no marks, group_concat yields null, and coalesce turns it into the empty text after
        // "|".
        EXPECT_EQ(pupils() + "|" + database.scalar("select coalesce(group_concat(idpupil || ':' || mark), '') from Marks").toText(),
                  c.stored);
        // Extra rows are cleared so the next case again gets id 3 and an empty Marks table.
        database.run({"delete from Pupils where id>2", "delete from Marks"});
    }
}

TEST_F(SaveRoadTest, StatementsNameTheColumnsAndBindEveryValue)
{
    QStringList statements;
    // The hook collects the SQL text of each statement the connection runs, so the generated
    // statements can be compared exactly.
    connection.setStatementHook([&](const QString& sql) { statements << sql; });
    const ado::ColumnValues name = {{"name", ParameterType::Text, "O'Neil"}};
    // The apostrophe in O'Neil reaches the table intact because the value is bound to a ? marker
    // rather than spliced into the text.
    ado::RowStatements::Insert(connection, "Pupils", {{"id", ParameterType::Integer, 3}, name.front()});
    // The extra condition is appended after the key as "and [deleted]=0". The return value is the
    // number of rows changed, here 1.
    EXPECT_EQ(ado::RowStatements::Update(connection, "Pupils", name, {{"id", ParameterType::Integer, 1}}, "[deleted]=0"), 1);
    // With no columns to set, nothing is run and 0 comes back; the expected list has no statement
    // for this call.
    EXPECT_EQ(ado::RowStatements::Update(connection, "Pupils", {}, {{"id", ParameterType::Integer, 1}}), 0);
    // No row has id 4, so the update changes nothing and an insert follows, with the key columns
    // listed before the values.
    ado::RowStatements::UpdateElseInsert(connection, "Pupils", {{"name", ParameterType::Text, "Fay"}},
                                         {{"id", ParameterType::Integer, 4}});
    EXPECT_EQ(ado::RowStatements::Delete(connection, "Pupils", {{"id", ParameterType::Integer, 2}}), 1);
    connection.setStatementHook({});
    EXPECT_EQ(statements, (QStringList{"insert into Pupils ([id],[name]) values (?,?)",
                                       "update Pupils set [name]=? where [id]=? and [deleted]=0",
                                       "update Pupils set [name]=? where [id]=?",
                                       "insert into Pupils ([id],[name]) values (?,?)",
                                       "delete from Pupils where [id]=?"}));
    // Row 1 was renamed, 3 and 4 were inserted, and row 2 was deleted outright.
    EXPECT_EQ(pupils(), "1:O'Neil:0:0 3:O'Neil:0:0 4:Fay:0:0");
}

TEST_F(SaveRoadTest, AClaimRaisesTheLoadedVersionOrRefusesNamingWhatHappened)
{
    // The loaded version 0 matches the stored one, so the claim raises rowversion to 1.
    claim(1, 0);
    EXPECT_EQ(pupils(), "1:Ann:0:1 2:Bo:0:0");
    // Row 2 is flagged deleted, so the claim's "[deleted]=0" condition no longer finds it.
    database.run({"update Pupils set deleted=1 where id=2"});
    const struct {
        const char* name;
        qint64 id;
        qint64 loaded;
        const char* message;
    } refusals[] = {
        {"a version another copy raised", 1, 0,
         "The pupil was changed in another copy of the program after you opened it. Nothing was saved: open it again "
         "and repeat your changes."},
        {"a row another copy marked deleted", 2, 0, "The pupil no longer exists; it may have been deleted."},
        {"a row that is gone", 9, 0, "The pupil no longer exists; it may have been deleted."},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.name);
        const AppError error = errorOf([&] { claim(r.id, r.loaded); });
        EXPECT_EQ(error.number(), AppError::UserMessage);
        EXPECT_EQ(error.source(), "Pupil");
        EXPECT_EQ(error.description(), r.message);
    }
    // The refusals changed nothing: row 1 keeps version 1, and row 2 keeps only its deleted flag.
    EXPECT_EQ(pupils(), "1:Ann:0:1 2:Bo:1:0");
}

}
