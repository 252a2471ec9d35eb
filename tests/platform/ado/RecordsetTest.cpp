/*
 * Tests the Recordset that Connection::Execute returns, against two small tables whose students
 * carry the awkward cases: an apostrophe in a name, names differing only in case, a Null score,
 * and a student with no class, no name and a score of 0. The tests cover moving between rows and
 * past either end, and finding columns by name, table and position. They also cover narrowing the
 * rows with a one-column equality filter given as text or by position, the errors of a closed
 * Recordset, and the column positions kept for a ColumnNames list. remainingIds reads to the end,
 * so a test returns with MoveFirst or a new filter before reading again.
 */
#include "ColumnNames.h"
#include "TempDatabase.h"

#include <QStringList>
#include <vector>

using ado::Recordset;

namespace {

// Error texts shared by several tests: a column name or position not in the result, and a read
// with no current row.
const QString ItemNotFound = QStringLiteral("Item cannot be found in the collection");
const QString NoCurrentRecord = QStringLiteral("requires a current record");

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.run({"create table Classes (id integer primary key, name text)",
                      "create table Students (id integer primary key, idclass integer, name text, score real)",
                      "insert into Classes values (1, '5A'), (2, '5B')",
                      "insert into Students values (11, 1, 'Ann', 2.5), (12, 1, 'O''Brien', null),"
                      " (13, 2, 'ann', 2.5), (14, null, null, 0)"});
    }
    // Execute leaves the result on its first row, so tests read values without moving first.
    std::shared_ptr<Recordset> query(const QString& sql) { return database.connection().Execute(sql); }
    // The ids of the rows from the current one to the end.
    static std::vector<qint64> remainingIds(Recordset& rows)
    {
        std::vector<qint64> ids;
        for (; !rows.Eof(); rows.MoveNext())
            ids.push_back(rows.Value(QStringLiteral("id")).toInteger());
        return ids;
    }

    TempDatabase database;
};

// An empty result is at both ends at once and still reports its one column. MoveFirst on it is
// allowed, while MoveNext and reading a value raise.
TEST_F(RecordsetTest, EmptyResultIsAtBothEnds)
{
    const auto rows = query(QStringLiteral("select id from Students where id > 99"));

    EXPECT_TRUE(rows->IsOpen());
    EXPECT_TRUE(rows->Bof());
    EXPECT_TRUE(rows->Eof());
    EXPECT_EQ(rows->RecordCount(), 0);
    EXPECT_EQ(rows->FieldCount(), 1);
    rows->MoveFirst();
    expectDatabaseError([&] { rows->MoveNext(); }, NoCurrentRecord);
    expectDatabaseError([&] { rows->Value(0); }, NoCurrentRecord);
}

TEST_F(RecordsetTest, MovesFromTheFirstRowPastTheLast)
{
    const auto rows = query(QStringLiteral("select id, name from Classes order by id"));

    EXPECT_FALSE(rows->Bof());
    EXPECT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(rows->Value(1).toText(), QStringLiteral("5A"));
    EXPECT_EQ(remainingIds(*rows), (std::vector<qint64>{1, 2}));
    EXPECT_TRUE(rows->Eof());
    // Past the last row nothing can be read and MoveNext raises again, but MoveFirst brings the
    // first row back.
    expectDatabaseError([&] { rows->Value(QStringLiteral("name")); }, NoCurrentRecord);
    expectDatabaseError([&] { rows->MoveNext(); }, NoCurrentRecord);
    rows->MoveFirst();
    EXPECT_FALSE(rows->Eof());
    EXPECT_EQ(rows->Value(QStringLiteral("name")).toText(), QStringLiteral("5A"));
}

TEST_F(RecordsetTest, ColumnsHoldTheirSqliteKinds)
{
    const auto row = query(QStringLiteral("select 7, 2.5, 'Zoë', x'00ff', null"));
    const Variant::Kind kinds[] = {Variant::Kind::Integer, Variant::Kind::Double, Variant::Kind::Text,
                                   Variant::Kind::Bytes, Variant::Kind::Null};
    ASSERT_EQ(row->FieldCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(row->Value(i).kind(), kinds[i]) << "column " << i;
    EXPECT_EQ(row->Value(2).toText(), QStringLiteral("Zoë"));
    EXPECT_EQ(row->Value(3).toBytes(), QByteArray("\0\xff", 2));
}

TEST_F(RecordsetTest, FindsColumnsByNameWithoutCaseAndByTable)
{
    struct Case {
        const char* sql;
        const char* column;
        qint64 expected;
    };
    const char* aliased = "select c.id, s.id, s.name from Classes c join Students as s on s.idclass = c.id"
                          " where s.id = 13";
    const char* unaliased = "select Classes.id, Students.id from Classes join Students"
                            " on Students.idclass = Classes.id where Students.id = 13";
    // Student 13 is in class 2, so a column resolved to the class id reads 2 and one resolved to
    // the student id reads 13. A bare name picks the first column of that name; a qualifier may be
    // the alias or the table name, in any case.
    const Case cases[] = {
        {aliased, "id", 2}, // the first column of the name
        {aliased, "ID", 2},
        {aliased, "c.id", 2},
        {aliased, "Classes.id", 2},
        {aliased, "S.ID", 13},
        {aliased, "students.id", 13},
        {unaliased, "Students.Id", 13},
        {unaliased, "classes.id", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(query(QString::fromUtf8(c.sql))->Value(QString::fromUtf8(c.column)).toInteger(), c.expected);
    }
    const auto rows = query(QString::fromUtf8(aliased));
    EXPECT_EQ(rows->FieldName(2), QStringLiteral("name"));
    EXPECT_EQ(rows->Value(QStringLiteral("NAME")).toText(), QStringLiteral("ann"));
}

TEST_F(RecordsetTest, MissingColumnsRaise)
{
    const auto rows = query(QStringLiteral("select c.id, s.name from Classes c join Students s on s.idclass = c.id"));
    // c.name fails because the result's name column belongs to s; a reversed qualifier and the
    // empty name fail too. The two columns have positions 0 and 1 only.
    for (const char* name : {"nosuch", "Teachers.id", "c.name", "id.c", ""})
        expectDatabaseError([&] { rows->Value(QString::fromUtf8(name)); }, ItemNotFound);
    for (const int position : {-1, 2})
        expectDatabaseError([&] { rows->Value(position); }, ItemNotFound);
    expectDatabaseError([&] { rows->FieldName(2); }, ItemNotFound);
}

TEST_F(RecordsetTest, FilterShowsTheRowsWithTheValue)
{
    struct Case {
        const char* filter;
        std::vector<qint64> ids;
    };
    // Spaces and brackets around the column are ignored and the column matches without case. A
    // text matches without case, so 'ANN' finds Ann and ann, and a doubled quote stands for one.
    // -0.0 equals 0. No row matches '', since row 14's Null name is not an empty text.
    const Case cases[] = {
        {"idclass = 1", {11, 12}},
        {"idclass=2", {13}},
        {"  [IdClass] =  2 ", {13}},
        {"name = 'ANN'", {11, 13}},
        {"name = 'o''brien'", {12}},
        {"score = 2.5", {11, 13}},
        {"score = 0", {14}}, // a Null score is never 0
        {"score = -0.0", {14}},
        {"idclass = 7", {}},
        {"name = ''", {}},
    };
    const auto rows = query(QStringLiteral("select * from Students order by id"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // Each case starts past the end of the one before; the filter moves to its first row.
        rows->setFilter(QString::fromUtf8(c.filter));
        EXPECT_EQ(rows->Filter(), QString::fromUtf8(c.filter));
        EXPECT_EQ(rows->RecordCount(), static_cast<qint64>(c.ids.size()));
        // Bof is true only when the filter left no rows, since a non-empty filter result starts on
        // its first row.
        EXPECT_EQ(rows->Bof(), c.ids.empty());
        EXPECT_EQ(remainingIds(*rows), c.ids);
        rows->MoveFirst();
        EXPECT_EQ(remainingIds(*rows), c.ids);
    }

    rows->setFilter(QString());
    EXPECT_EQ(rows->RecordCount(), 4);
    EXPECT_EQ(remainingIds(*rows), (std::vector<qint64>{11, 12, 13, 14}));
}

TEST_F(RecordsetTest, NumericFiltersNarrowOneResultToEachOfManyValues)
{
    // idstudent has no declared type, so its values keep their storage classes: integers 1 and 2,
    // the text '2', the real 1.0, a Null and the text 'x'.
    database.run({"create table Links (idstudent, name text)",
                  "insert into Links values (1, 'a'), ('2', 'b'), (1.0, 'c'), (null, 'd'), ('x', 'e'), (2, 'f')"});
    const auto rows = query(QStringLiteral("select * from Links order by rowid"));
    const auto names = [&] {
        QStringList found;
        for (; !rows->Eof(); rows->MoveNext())
            found << rows->Value(QStringLiteral("name")).toText();
        return found;
    };
    // A number held as text matches as the number it reads as; the order of the rows is kept.
    for (int round = 0; round < 2; ++round) {
        // idstudent = 2 finds '2' and 2, and = 1 finds 1 and 1.0, so each filter starts from all
        // six rows, not from the rows the one before left. The second round must repeat the same
        // answers on the same recordset.
        rows->setFilter(QStringLiteral("idstudent = 2"));
        EXPECT_EQ(names(), (QStringList{"b", "f"}));
        rows->setFilter(QStringLiteral("idstudent = 1"));
        EXPECT_EQ(names(), (QStringList{"a", "c"}));
        rows->setFilter(QStringLiteral("idstudent = 3"));
        EXPECT_EQ(names(), QStringList());
        rows->setFilter(QStringLiteral("name = 'E'"));
        EXPECT_EQ(names(), QStringList{"e"});
    }
}

TEST_F(RecordsetTest, MalformedFilterRaisesAndKeepsTheRows)
{
    const auto rows = query(QStringLiteral("select * from Students"));
    rows->setFilter(QStringLiteral("idclass = 1"));
    // Rejected: a bare column, another operator, two conditions, an unclosed or unescaped quote,
    // unquoted text, a missing column and a number with two points. A column not in the result
    // raises ItemNotFound instead, and neither changes the filter in force.
    for (const char* filter : {"idclass", "idclass > 1", "idclass = 1 or idclass = 2", "name = 'unclosed",
                               "name = 'O'Brien'", "name = Ann", "= 5", "idclass = 1.2.3"}) {
        SCOPED_TRACE(filter);
        expectDatabaseError([&] { rows->setFilter(QString::fromUtf8(filter)); }, QStringLiteral("filter"));
    }
    expectDatabaseError([&] { rows->setFilter(QStringLiteral("nosuch = 1")); }, ItemNotFound);
    EXPECT_EQ(rows->Filter(), QStringLiteral("idclass = 1"));
    EXPECT_EQ(rows->RecordCount(), 2);
}

TEST_F(RecordsetTest, ClosedRecordsetRaises)
{
    const auto closedByClose = query(QStringLiteral("select id from Classes"));
    closedByClose->Close();
    Recordset neverOpened;
    // A Recordset closed with Close and one never opened both report IsOpen false without raising.
    // Every other access, including both filters and Positions, raises.
    for (Recordset* rows : {closedByClose.get(), &neverOpened}) {
        EXPECT_FALSE(rows->IsOpen());
        const QString closed = QStringLiteral("object is closed");
        expectDatabaseError([&] { rows->Bof(); }, closed);
        expectDatabaseError([&] { rows->Eof(); }, closed);
        expectDatabaseError([&] { rows->MoveNext(); }, closed);
        expectDatabaseError([&] { rows->Value(0); }, closed);
        expectDatabaseError([&] { rows->RecordCount(); }, closed);
        expectDatabaseError([&] { rows->setFilter(QStringLiteral("id = 1")); }, closed);
        expectDatabaseError([&] { rows->setFilter(0, 1); }, closed);
        const ado::ColumnNames columns{"id"};
        expectDatabaseError([&] { rows->Positions(columns); }, closed);
    }
}

TEST_F(RecordsetTest, ReadersFindTheirColumnsOnceAndReadByPosition)
{
    const auto rows = query(QStringLiteral("select s.name, c.name, s.id from Students s join Classes c on "
                                           "c.id = s.idclass order by s.id"));
    const ado::ColumnNames student{"ID", "Name"};
    const ado::ColumnNames both{"s.name", "c.name"};
    // Positions gives the list's names their positions in this result: ID resolves to s.id at 2,
    // and Name to the first name column, s.name at 0.
    const std::vector<int>& studentAt = rows->Positions(student);
    EXPECT_EQ(studentAt, (std::vector<int>{2, 0}));
    EXPECT_EQ(rows->Positions(both), (std::vector<int>{0, 1}));
    // The positions are kept with the result: asking again finds the same list, on any row.
    rows->MoveNext();
    // On a later row Positions returns a reference to the same stored list, so a reader can keep
    // the reference.
    EXPECT_EQ(&rows->Positions(student), &studentAt);
    QStringList read;
    // Student 14 has no class, so the join drops it and three rows remain.
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
        const std::vector<int>& at = rows->Positions(both);
        read << rows->Field(studentAt[0]).toText() + u' ' + rows->Field(at[0]).toText() + u'/' + rows->Field(at[1]).toText();
    }
    EXPECT_EQ(read, (QStringList{"11 Ann/5A", "12 O'Brien/5A", "13 ann/5B"}));

    // One missing name fails the whole list.
    const ado::ColumnNames missing{"id", "nosuch"};
    expectDatabaseError([&] { rows->Positions(missing); }, ItemNotFound);
    // Another result looks the same reader's columns up anew.
    const auto other = query(QStringLiteral("select id, name from Classes"));
    EXPECT_EQ(other->Positions(student), (std::vector<int>{0, 1}));
}

TEST_F(RecordsetTest, RepeatedTextsShareOneCopyAndEveryTextReadsRight)
{
    // 3,000 rows: three titles repeated down one column, a different name in each row of the other,
    // far more than a column keeps to share.
    database.run({"create table Enrolments (n integer, title text, name text)",
                  "with recursive k(n) as (select 1 union all select n + 1 from k where n < 3000) "
                  "insert into Enrolments select n, 'Course ' || (n % 3), 'Name ' || n from k"});
    const auto rows = query(QStringLiteral("select title, name, n from Enrolments order by n"));
    std::vector<QString> titles;
    int wrong = 0;
    for (; !rows->Eof(); rows->MoveNext()) {
        const qint64 n = rows->Value(2).toInteger();
        titles.push_back(rows->Value(0).toText());
        wrong += titles.back() != QStringLiteral("Course %1").arg(n % 3);
        wrong += rows->Value(1).toText() != QStringLiteral("Name %1").arg(n);
    }
    EXPECT_EQ(titles.size(), 3000u);
    EXPECT_EQ(wrong, 0);
    // Rows n = 1 and n = 2998 both hold Course 1 and read as one shared copy, while n = 2 holds
    // Course 2 and has its own.
    EXPECT_EQ(titles[0].constData(), titles[2997].constData());
    EXPECT_NE(titles[0].constData(), titles[1].constData());
}

TEST_F(RecordsetTest, FilterByPositionMatchesTheNumericFilter)
{
    const auto rows = query(QStringLiteral("select id, idclass from Students order by id"));
    for (const double idclass : {1.0, 2.0, 3.0}) {
        rows->setFilter(QStringLiteral("idclass = %1").arg(idclass));
        const std::vector<qint64> byText = remainingIds(*rows);
        // setFilter(1, x) filters column 1, idclass, and must show the same rows as the text
        // filter. It also sets Filter to the text form, in which arg prints 1.0 as 1.
        rows->setFilter(1, idclass);
        EXPECT_EQ(remainingIds(*rows), byText) << idclass;
        EXPECT_EQ(rows->Filter(), QStringLiteral("idclass = %1").arg(idclass));
    }
    expectDatabaseError([&] { rows->setFilter(2, 1); }, ItemNotFound);
    // A malformed text filter keeps the filter by position.
    expectDatabaseError([&] { rows->setFilter(QStringLiteral("idclass >")); }, QStringLiteral("filter"));
    EXPECT_EQ(rows->Filter(), QStringLiteral("idclass = 3"));
    rows->setFilter(QString());
    EXPECT_EQ(rows->Filter(), QString());
    EXPECT_EQ(rows->RecordCount(), 4);
}

TEST_F(RecordsetTest, OpenRunsTheQueryWithTheCursor)
{
    const QString sql = QStringLiteral("select id from Students where idclass = 1 order by id");
    // Both cursor types give the same rows, and MoveFirst works even with a forward-only cursor.
    for (const auto cursor : {Recordset::CursorType::ForwardOnly, Recordset::CursorType::Static}) {
        const auto rows = Recordset::Open(database.connection(), sql, cursor);
        EXPECT_EQ(rows->Cursor(), cursor);
        EXPECT_EQ(remainingIds(*rows), (std::vector<qint64>{11, 12}));
        rows->MoveFirst();
        EXPECT_EQ(rows->Value(0).toInteger(), 11);
    }
}

}
