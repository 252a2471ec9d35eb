/*
 * Tests ado::Command parameter binding against a temporary SQLite database. Each Binding stores
 * one value through one ParameterType, then reads back both SQLite's typeof() and the stored
 * value. The CommandTest fixture creates the Stored table in SetUp. store inserts a row, then
 * selects that row by LastInsertId and keeps the Recordset in m_result so the reference it returns
 * stays valid. Further cases cover 32-bit overflow, parameter counts that do not match the
 * markers, and awkward text matched and updated through parameters.
 */
#include "Command.h"
#include "DayNumber.h"
#include "TempDatabase.h"

using ado::Command;
using ado::ParameterType;

namespace {

// Quotes, a semicolon, an SQL comment, a backslash and a non-ASCII letter would each break SQL
// text they were pasted into. Storing and finding this value unchanged checks that it travels as a
// bound value.
const QString Awkward = QStringLiteral("O'Brien \"Bob\" 100% ; -- drop table Stored; '' \\ Zoë");

// value is what is bound; storedType and stored are what SQLite should hold afterwards.
struct Binding {
    const char* name;
    ParameterType type;
    Variant value;
    const char* storedType; // SQLite's typeof() of the stored value
    Variant stored;
};

// gtest calls PrintTo when it prints a parameter, so failures show only the case name.
void PrintTo(const Binding& binding, std::ostream* out)
{
    *out << binding.name;
}

class CommandTest : public ::testing::Test {
protected:
    // The value column has no declared type, so SQLite keeps whatever storage class the binding
    // produced, and typeof() can tell the forms apart.
    void SetUp() override { database.run({"create table Stored (id integer primary key, value)"}); }
    // Stores the value through a parameter and reads it back with its SQLite type.
    ado::Recordset& store(ParameterType type, const Variant& value)
    {
        Command insert(database.connection(), QStringLiteral("insert into Stored (value) values (?)"));
        insert.AppendParameter(type, value);
        insert.Execute();
        Command select(database.connection(), QStringLiteral("select value, typeof(value) from Stored where id = ?"));
        // Selecting by LastInsertId reads back the row this call inserted, even when other rows
        // already exist.
        select.AppendParameter(ParameterType::Numeric, database.connection().LastInsertId());
        // The reference returned below stays valid only until the next store call replaces
        // m_result.
        m_result = select.Execute();
        return *m_result;
    }

    TempDatabase database;

private:
    std::shared_ptr<ado::Recordset> m_result;
};

class ParameterTest : public CommandTest, public ::testing::WithParamInterface<Binding> {};

void expectSameValue(const Variant& actual, const Variant& expected)
{
    // ASSERT_EQ returns on a kind mismatch, so the switch compares only values of the same kind.
    // Null and other kinds are checked by kind alone.
    ASSERT_EQ(actual.kind(), expected.kind());
    switch (expected.kind()) {
    case Variant::Kind::Integer:
        EXPECT_EQ(actual.toInteger(), expected.toInteger());
        break;
    case Variant::Kind::Double:
        EXPECT_EQ(actual.toDouble(), expected.toDouble());
        break;
    case Variant::Kind::Text:
        EXPECT_EQ(actual.toText(), expected.toText());
        break;
    case Variant::Kind::Bytes:
        EXPECT_EQ(actual.toBytes(), expected.toBytes());
        break;
    default:
        break;
    }
}

TEST_P(ParameterTest, StoresTheValueInTheFormOfItsType)
{
    const Binding& binding = GetParam();
    ado::Recordset& result = store(binding.type, binding.value);
    // Column 1 is typeof(value). For example, NumericWholeReal binds 7.0 and expects "integer",
    // because the value is stored as 7.
    EXPECT_EQ(result.Value(1).toText(), QString::fromUtf8(binding.storedType));
    expectSameValue(result.Value(0), binding.stored);
}

// Afternoon is a day number that includes an 18:00 time; Morning is the same day with no time.
// DateOnlyDropsTheTime binds Afternoon and expects Morning back.
const double Afternoon = DayNumber::FromDateTime(QDateTime(QDate(2023, 3, 15), QTime(18, 0)));
const double Morning = DayNumber::FromDate(QDate(2023, 3, 15));
// The explicit length of 8 keeps the embedded zero byte. Built from the pointer alone, the array
// would stop at that zero.
const QByteArray Photo("\x89PNG\0\r\n\xff", 8);

// Worked cases include: IntegerFromReal binds 3.75 and expects 4; NumericText binds "12" and
// expects integer 12. An empty Variant() is stored as null, whereas QByteArray("") is a
// zero-length blob. Each instance is named after its Binding.
INSTANTIATE_TEST_SUITE_P(
    EveryType, ParameterTest,
    ::testing::Values(
        Binding{"TextKeepsAwkwardCharacters", ParameterType::Text, Awkward, "text", Awkward},
        Binding{"TextOfANumber", ParameterType::Text, 42, "text", "42"},
        Binding{"TextNull", ParameterType::Text, Variant::Null(), "null", Variant::Null()},
        Binding{"TextEmpty", ParameterType::Text, Variant(), "null", Variant::Null()},
        Binding{"NumericWholeReal", ParameterType::Numeric, 7.0, "integer", qint64{7}},
        Binding{"NumericFraction", ParameterType::Numeric, 7.25, "real", 7.25},
        Binding{"NumericText", ParameterType::Numeric, "12", "integer", qint64{12}},
        Binding{"NumericLarge", ParameterType::Numeric, qint64{9007199254740993}, "integer",
                qint64{9007199254740993}},
        Binding{"IntegerLargest", ParameterType::Integer, 2147483647, "integer", qint64{2147483647}},
        Binding{"IntegerFromReal", ParameterType::Integer, 3.75, "integer", qint64{4}},
        Binding{"DoubleOfAWholeNumber", ParameterType::Double, 3, "real", 3.0},
        Binding{"BooleanTrue", ParameterType::Boolean, true, "integer", qint64{1}},
        Binding{"BooleanFalse", ParameterType::Boolean, false, "integer", qint64{0}},
        Binding{"BooleanText", ParameterType::Boolean, "True", "integer", qint64{1}},
        Binding{"DateWithTime", ParameterType::Date, Variant::FromDate(Afternoon), "real", Afternoon},
        Binding{"DateText", ParameterType::Date, "2023-03-15T18:00:00", "real", Afternoon},
        Binding{"DateOnlyDropsTheTime", ParameterType::DateOnly, Variant::FromDate(Afternoon), "real", Morning},
        Binding{"DateNull", ParameterType::Date, Variant::Null(), "null", Variant::Null()},
        Binding{"BinaryWithAZeroByte", ParameterType::Binary, Photo, "blob", Photo},
        Binding{"BinaryNoBytes", ParameterType::Binary, QByteArray(""), "blob", QByteArray()},
        Binding{"BinaryEmpty", ParameterType::Binary, Variant(), "null", Variant::Null()}),
    [](const auto& info) { return std::string(info.param.name); });

// 2147483648 is one above the largest 32-bit int and -2147483649 is one below the smallest. Each
// must raise Overflow, and the count of 0 shows neither got in.
TEST_F(CommandTest, IntegerOutOfRangeOverflowsAndStoresNothing)
{
    for (const qint64 value : {qint64{2147483648}, qint64{-2147483649}}) {
        const AppError error = errorOf([&] { store(ParameterType::Integer, value); });
        EXPECT_EQ(error.number(), AppError::Overflow) << value;
    }
    EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from Stored")).toInteger(), 0);
}

TEST_F(CommandTest, ParametersMustMatchTheMarkers)
{
    struct Case {
        const char* sql;
        int parameters;
    };
    // The cases are two markers with one parameter, one marker with two parameters, and no marker
    // with one parameter. Each must raise a database error that mentions "parameter".
    const Case cases[] = {
        {"insert into Stored (id, value) values (?, ?)", 1},
        {"insert into Stored (value) values (?)", 2},
        {"insert into Stored (value) values (1)", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Command command(database.connection(), QString::fromUtf8(c.sql));
        for (int i = 0; i < c.parameters; ++i)
            command.AppendParameter(ParameterType::Numeric, i + 5);
        expectDatabaseError([&] { command.Execute(); }, QStringLiteral("parameter"));
    }
    EXPECT_EQ(database.scalar(QStringLiteral("select count(*) from Stored")).toInteger(), 0);
}

TEST_F(CommandTest, AwkwardTextIsFoundByAParameterAndChangesCounted)
{
    // Ann goes in first so that the search must pick the awkward row out of two.
    database.run({"insert into Stored (value) values ('Ann')"});
    store(ParameterType::Text, Awkward);

    Command find(database.connection(), QStringLiteral("select id, value from Stored where value = ?"));
    find.AppendParameter(ParameterType::Text, Awkward);
    const auto found = find.Execute();
    ASSERT_EQ(found->RecordCount(), 1);
    EXPECT_EQ(found->Value(QStringLiteral("value")).toText(), Awkward);

    // The where clause touches only the awkward row. The result is expected to be closed because
    // an update returns no rows.
    Command rename(database.connection(), QStringLiteral("update Stored set value = ? where value <> ?"));
    rename.AppendParameter(ParameterType::Text, QStringLiteral("Renamed"));
    rename.AppendParameter(ParameterType::Text, QStringLiteral("Ann"));
    // affected starts at 0, so the expected 1 can only come from Execute writing it.
    qint64 affected = 0;
    EXPECT_FALSE(rename.Execute(&affected)->IsOpen());
    EXPECT_EQ(affected, 1);
    // Ann is kept and the awkward text is renamed.
    EXPECT_EQ(database.scalar(QStringLiteral("select group_concat(value, ',') from Stored")).toText(),
              QStringLiteral("Ann,Renamed"));
}

}
