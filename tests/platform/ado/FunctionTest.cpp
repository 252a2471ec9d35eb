/*
 * Tests functions that program code registers on a Connection with CreateFunction and that SQL
 * then calls, each test on its own TempDatabase. Arguments reach the callback as Variants of the
 * kind matching their SQLite storage class, and returned Variants go back as SQL values.
 * Registrations outlive Close and Open and work inside views. A second registration under one name
 * replaces the first. A thrown error, an unconvertible result or a wrong argument count comes out
 * of Execute as a database error.
 */
#include "DayNumber.h"
#include "TempDatabase.h"

using ado::Connection;

namespace {

// A fixed day, so the view ages below can be compared exactly against Today minus the stored day.
const double Today = DayNumber::FromDate(QDate(2024, 9, 2));

Variant today(const std::vector<Variant>&)
{
    return Variant::FromDate(Today);
}

TEST(FunctionTest, ArgumentsArriveAsVariantsAndResultsReturnAsSqlValues)
{
    TempDatabase database;
    std::vector<Variant> seen;
    // Registered for exactly one argument. seen collects the arguments in call order, so its first
    // five entries are the five plain echo calls only if SQLite evaluates the columns left to
    // right.
    database.connection().CreateFunction(QStringLiteral("echo"), 1, [&](const std::vector<Variant>& arguments) {
        seen.push_back(arguments.at(0));
        return arguments.at(0);
    });
    const auto row = database.connection().Execute(
        QStringLiteral("select echo(7), echo(2.5), echo('Zoë'), echo(x'00ff'), echo(null),"
                       " typeof(echo(7)), typeof(echo(2.5)), typeof(echo('Zoë')), typeof(echo(x'00')), typeof(echo(null))"));

    const Variant::Kind kinds[] = {Variant::Kind::Integer, Variant::Kind::Double, Variant::Kind::Text,
                                   Variant::Kind::Bytes, Variant::Kind::Null};
    const char* sqlTypes[] = {"integer", "real", "text", "blob", "null"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(seen.at(i).kind(), kinds[i]) << "argument " << i;
        EXPECT_EQ(row->Value(i).kind(), kinds[i]) << "result " << i;
        // Columns five to nine hold typeof of the echoed values, the storage class SQLite gives
        // each result.
        EXPECT_EQ(row->Value(5 + i).toText(), QString::fromUtf8(sqlTypes[i]));
    }
    EXPECT_EQ(row->Value(2).toText(), QStringLiteral("Zoë"));
    // The length 2 is needed because the first byte is zero and would otherwise end the literal.
    EXPECT_EQ(row->Value(3).toBytes(), QByteArray("\0\xff", 2));
}

TEST(FunctionTest, ProgramValuesBecomeSqlValues)
{
    struct Case {
        const char* name;
        Variant result;
        const char* sqlType;
        QString text; // the result as SQLite prints it
    };
    // A boolean reaches SQL as integer 1, a date as its real day number, an empty Variant as null,
    // and 1 << 40 = 1099511627776 as a full 64-bit integer.
    const Case cases[] = {
        {"boolean", Variant(true), "integer", QStringLiteral("1")},
        {"date", Variant::FromDate(45000.75), "real", QStringLiteral("45000.75")},
        {"empty", Variant(), "null", QString()},
        {"large", Variant(qint64{1} << 40), "integer", QStringLiteral("1099511627776")},
    };
    TempDatabase database;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case registers its own zero-argument function. Capturing c by reference holds
        // because c names an element of cases, which outlives the loop.
        database.connection().CreateFunction(QString::fromUtf8(c.name), 0,
                                             [&](const std::vector<Variant>&) { return c.result; });
        const auto row = database.connection().Execute(
            QStringLiteral("select typeof(%1()), coalesce(cast(%1() as text), '')").arg(QString::fromUtf8(c.name)));
        EXPECT_EQ(row->Value(0).toText(), QString::fromUtf8(c.sqlType));
        EXPECT_EQ(row->Value(1).toText(), c.text);
    }
}

TEST(FunctionTest, ViewsCallFunctionsRegisteredBeforeEachOpen)
{
    TempDatabase database;
    Connection& connection = database.connection();
    // Registered as Today while the view calls today(), so function names match without regard to
    // case.
    connection.CreateFunction(QStringLiteral("Today"), 0, today);
    database.run({"create table Absences (id integer primary key, day real)",
                  "insert into Absences (day) values (45000), (45001)",
                  "create view AbsenceAge as select id, today() - day as age from Absences"});

    // Each pass closes and reopens the same connection, so the view still finding today() shows
    // the registration is kept and applied again on Open.
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open);
        const auto ages = connection.Execute(QStringLiteral("select age from AbsenceAge order by id"));
        EXPECT_EQ(ages->Value(0).toDouble(), Today - 45000);
        connection.Close();
        connection.Open(database.path());
    }

    Connection fresh;
    fresh.CreateFunction(QStringLiteral("today"), 0, today);
    fresh.Open(database.path());
    EXPECT_EQ(fresh.Execute(QStringLiteral("select count(*) from AbsenceAge where age > 0"))->Value(0).toInteger(), 2);
}

TEST(FunctionTest, RedefiningAFunctionReplacesIt)
{
    TempDatabase database;
    Connection& connection = database.connection();
    for (const int version : {1, 2}) {
        connection.CreateFunction(QStringLiteral("version"), 0, [version](const std::vector<Variant>&) { return version; });
        EXPECT_EQ(database.scalar(QStringLiteral("select version()")).toInteger(), version);
    }
    // Reopening applies only the latest registration, so version() still answers 2.
    connection.Open(database.path());
    EXPECT_EQ(database.scalar(QStringLiteral("select version()")).toInteger(), 2);
}

TEST(FunctionTest, FunctionErrorsBecomeDatabaseErrors)
{
    TempDatabase database;
    Connection& connection = database.connection();
    // Three ways a function fails: it throws an AppError, it converts a Null argument to an
    // integer, or it returns a Variant holding a list, which has no SQL value.
    connection.CreateFunction(QStringLiteral("schoolyear"), 0, [](const std::vector<Variant>&) -> Variant {
        throw AppError(AppError::UserMessage, QStringLiteral("Years"), QStringLiteral("No school year is open"));
    });
    connection.CreateFunction(QStringLiteral("halve"), 1, [](const std::vector<Variant>& arguments) {
        return Variant(arguments.at(0).toInteger() / 2);
    });
    connection.CreateFunction(QStringLiteral("bundle"), 0, [](const std::vector<Variant>&) {
        return Variant(std::vector<Variant>{1, 2});
    });

    expectDatabaseError([&] { connection.Execute(QStringLiteral("select schoolyear()")); },
                        QStringLiteral("No school year is open"));
    expectDatabaseError([&] { connection.Execute(QStringLiteral("select halve(null)")); },
                        QStringLiteral("Invalid use of Null"));
    expectDatabaseError([&] { connection.Execute(QStringLiteral("select bundle()")); },
                        QStringLiteral("Type mismatch"));
    expectDatabaseError([&] { connection.Execute(QStringLiteral("select halve(1, 2)")); },
                        QStringLiteral("wrong number of arguments"));
    // The connection still works after the errors; 9 / 2 is integer division, giving 4.
    EXPECT_EQ(database.scalar(QStringLiteral("select halve(9)")).toInteger(), 4);
}

}
