/*
 * Tests RowReader, which runs a query and steps forward through its rows with Next, against a
 * Recordset on the same SQL. Typed reads must convert or fail as the Recordset's values would, and
 * columns are found by the same name rules. Reads also raise before the first row and after the
 * last. Further tests read through a reused Command, check that a destroyed reader frees the
 * table, and check that the statement hook and trace each see a read once.
 */
#include "ColumnNames.h"
#include "Command.h"
#include "RowReader.h"
#include "TempDatabase.h"

#include <QStringList>
#include <functional>
#include <vector>

using ado::RowReader;

namespace {

class RowReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Row 12 is all Null after its id. Row 13 stores its name as the text '42' and born as
        // text that is not a number.
        database.run({"create table Students (id integer primary key, name text, score real, born real)",
                      "insert into Students values (11, 'Ann', 2.5, 45000), (12, null, null, null), "
                      "(13, '42', 7, '2023-03-15')"});
    }
    RowReader read(const QString& sql) { return RowReader(database.connection(), sql); }

    TempDatabase database;
};

// What a record reader gets from a Recordset: Null as the empty value.
Variant asRecordReaderSees(const Variant& value)
{
    return value.isNull() ? Variant() : value;
}

// The outcome of a read: its value as text, or the number of the error it raised.
QString outcome(const std::function<QString()>& read)
{
    try {
        return read();
    } catch (const AppError& error) {
        // Errors are compared by number, so both sides must fail the same way.
        return QStringLiteral("error %1").arg(error.number());
    }
}

}

TEST_F(RowReaderTest, EachReadConvertsAsTheStoredValueConvertsInARecordset)
{
    // Besides each storage class, the columns hold -3000000000, which is beyond a 32-bit int, and
    // numbers and a date held as text, one with spaces. 'x' is text that is not a number.
    const QString sql = QStringLiteral("select 7, -3000000000, 2.5, 45000.75, 'Zoë', '12', ' 2023-03-15 ', null, "
                                       "x'4142', 'x'");
    const auto rows = database.connection().Execute(sql);
    RowReader reader = read(sql);
    // A reader starts before its first row. Next moves to it and returns false once the rows run
    // out.
    ASSERT_TRUE(reader.Next());
    ASSERT_EQ(reader.FieldCount(), rows->FieldCount());
    for (int column = 0; column < reader.FieldCount(); ++column) {
        SCOPED_TRACE(column);
        const Variant stored = asRecordReaderSees(rows->Value(column));
        EXPECT_EQ(reader.IsNull(column), rows->Value(column).isNull());
        EXPECT_EQ(reader.Value(column).kind(), stored.kind());
        EXPECT_EQ(outcome([&] { return reader.Text(column); }), outcome([&] { return stored.toText(); }));
        EXPECT_EQ(outcome([&] { return QString::number(reader.Int(column)); }),
                  outcome([&] { return QString::number(stored.toInt()); }));
        EXPECT_EQ(outcome([&] { return QString::number(reader.Integer(column)); }),
                  outcome([&] { return QString::number(stored.toInteger()); }));
        EXPECT_EQ(outcome([&] { return QString::number(reader.Double(column), 'g', 17); }),
                  outcome([&] { return QString::number(stored.toDouble(), 'g', 17); }));
        EXPECT_EQ(outcome([&] { return QString::number(reader.Date(column), 'g', 17); }),
                  outcome([&] { return QString::number(stored.toDate(), 'g', 17); }));
    }
    EXPECT_FALSE(reader.Next());
}

TEST_F(RowReaderTest, TakesTheRowsInOrderAndRaisesWithoutACurrentRow)
{
    RowReader reader = read(QStringLiteral("select id, name from Students order by id"));
    const QString noCurrentRecord = QStringLiteral("requires a current record");
    // Reading before the first Next or after the last raises the same error as a Recordset with no
    // current row.
    expectDatabaseError([&] { reader.Int(0); }, noCurrentRecord);
    std::vector<qint64> ids;
    while (reader.Next())
        ids.push_back(reader.Integer(0));
    EXPECT_EQ(ids, (std::vector<qint64>{11, 12, 13}));
    expectDatabaseError([&] { reader.Text(1); }, noCurrentRecord);
    EXPECT_FALSE(reader.Next());

    RowReader none = read(QStringLiteral("select id from Students where id > 99"));
    EXPECT_FALSE(none.Next());
}

TEST_F(RowReaderTest, FindsColumnsAsARecordsetDoes)
{
    database.run({"create table Classes (id integer primary key, name text)", "insert into Classes values (1, '5A')"});
    // There is no on clause, so the join pairs every class with every student and the where leaves
    // one row, class 1 with student 13. NAME reads 42 because that student's name text converts to
    // an integer.
    RowReader reader = read(QStringLiteral("select c.id, s.id, s.name from Classes c join Students as s where s.id = 13"));
    ASSERT_TRUE(reader.Next());
    const std::pair<const char*, qint64> found[] = {{"id", 1}, {"C.ID", 1}, {"classes.id", 1}, {"s.id", 13},
                                                    {"Students.Id", 13}, {"NAME", 42}};
    for (const auto& [name, value] : found)
        EXPECT_EQ(reader.Integer(reader.FieldIndex(QString::fromUtf8(name))), value) << name;
    static const ado::ColumnNames columns{"name", "s.id"};
    EXPECT_EQ(reader.Positions(columns), (std::vector<int>{2, 1}));
    for (const char* name : {"nosuch", "Teachers.id", "c.name", ""})
        expectDatabaseError([&] { reader.FieldIndex(QString::fromUtf8(name)); },
                            QStringLiteral("Item cannot be found in the collection"));
    for (const int position : {-1, 3})
        expectDatabaseError([&] { reader.Value(position); }, QStringLiteral("Item cannot be found in the collection"));
}

TEST_F(RowReaderTest, ACommandReadsWithEachCallsParameters)
{
    ado::Command command(database.connection(), QStringLiteral("select name from Students where id >= ? order by id"));
    // The same Command runs twice, and clearing its parameters first means each run binds only its
    // own from value. Row 12's Null name reads as an empty text.
    for (const auto& [from, names] : {std::pair(12, QStringList{"", "42"}), std::pair(13, QStringList{"42"})}) {
        command.ClearParameters();
        command.AppendParameter(ado::ParameterType::Integer, from);
        QStringList read;
        RowReader reader = command.Read();
        while (reader.Next())
            read << reader.Text(0);
        EXPECT_EQ(read, names) << from;
    }
}

TEST_F(RowReaderTest, AReaderLeftBeforeTheEndHoldsNothingOfTheFile)
{
    {
        RowReader reader = read(QStringLiteral("select id from Students"));
        ASSERT_TRUE(reader.Next());
        // While a reader stands on a row the table cannot be dropped; the error describes the
        // database as busy.
        const AppError locked = errorOf([&] { database.run({"drop table Students"}); });
        EXPECT_TRUE(locked.description().contains(QStringLiteral("busy"))) << locked.description().toStdString();
    }
    // Once the reader is destroyed the drop succeeds, and the missing table is reported by read
    // itself, before any Next.
    database.run({"drop table Students"});
    expectDatabaseError([&] { read(QStringLiteral("select id from Students")); }, QStringLiteral("no such table"));
}

TEST_F(RowReaderTest, TheConnectionsHookAndTraceSeeEachReadOnce)
{
    QStringList hooked;
    QStringList traced;
    database.connection().setStatementHook([&](const QString& sql) { hooked << sql; });
    database.connection().setStatementTrace(
        [&](const QString& sql, const std::vector<Variant>& parameters) { traced << sql + QString::number(parameters.size()); });
    ado::Command command(database.connection(), QStringLiteral("select id from Students where id = ?"));
    command.AppendParameter(ado::ParameterType::Integer, 11);
    for (int run = 0; run < 2; ++run) {
        RowReader reader = command.Read();
        while (reader.Next()) {
        }
    }
    // plain is never stepped, yet it appears in both lists, so a reader is reported when it is
    // created.
    RowReader plain = read(QStringLiteral("select 1"));
    EXPECT_EQ(hooked, (QStringList{"select id from Students where id = ?", "select id from Students where id = ?",
                                   "select 1"}));
    EXPECT_EQ(traced, (QStringList{"select id from Students where id = ?1", "select id from Students where id = ?1",
                                   "select 10"}));
    // The hooks capture the local lists by reference, so they are cleared before those lists go
    // out of scope.
    database.connection().setStatementHook({});
    database.connection().setStatementTrace({});
}
