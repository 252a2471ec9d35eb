#include "ComponentRegistry.h"
#include "Connection.h"
#include "DayNumber.h"
#include "FailingStatements.h"
#include "FileError.h"
#include "IFeeManager.h"
#include "SchemaUpgrade.h"
#include "MessageBoxRecorder.h"
#include "ModuleActionHelper.h"
#include "ProgramFolderFixture.h"
#include "Recordset.h"
#include "QueryRows.h"
#include "Settings.h"
#include "UnusableDatabase.h"

#include <QFile>
#include <sqlite3.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// How a column is checked: Key is an INTEGER primary key with AUTOINCREMENT in its table's
// definition; Integer, Real and Bytes by declared type; Text also compares without case; YesNo is
// an INTEGER, not null, with default 0.
enum class Kind { Key, Integer, Real, Text, YesNo, Bytes };
using enum Kind;

struct Column {
    const char* name;
    Kind kind;
};

struct Table {
    const char* name;
    std::vector<Column> columns;
};

struct Index {
    const char* name;
    const char* table;
    Lines columns;
};

// Result columns in the order select * returns them.
struct View {
    const char* name;
    Lines columns;
};

// Every table after the upgrade, its columns in their physical order.
const std::vector<Table> Tables = {
    {"ST", {{"st01", Text}}},
    {"Students",
     {{"id", Key},           {"surname", Text},       {"firstname", Text},   {"street", Text},
      {"postcode", Text},    {"town", Text},          {"email", Text},       {"phonehome", Text},
      {"phonemobile", Text}, {"description", Text},   {"score", Integer},    {"picture", Bytes},
      {"deleted", YesNo},    {"gender", Integer},     {"emname", Text},      {"emcontact", Text},
      {"dateq", Real},       {"sessionstart", Real},  {"pfee", Real},        {"tfee", Real},
      {"balance", Real},     {"rowversion", YesNo},   {"lscore", Integer},     {"gscore", Integer},   {"rscore", Integer},
      {"vscore", Integer},   {"fname", Text},         {"frank", Text},       {"fworkaddress", Text},
      {"fworkphone", Text},  {"fcellphone", Text},    {"mname", Text},       {"mrank", Text},
      {"mworkaddress", Text}, {"mworkphone", Text},   {"mcellphone", Text},  {"emspec", Text},
      {"emname2", Text},     {"emphone2", Text},      {"emspec2", Text},     {"secondname", Text},
      {"phonemather", Text}, {"phonefather", Text},   {"fax", Text},         {"fullname", Text},
      {"placementtest", Text}, {"note", Text},        {"pobox", Text},       {"nationality", Text},
      {"dob", Real},         {"snum", Integer},       {"fathersjob", Text},  {"howhear", Text}}},
    {"StudentClass", {{"idstudent", Integer}, {"idclass", Integer}, {"deleted", YesNo}}},
    {"EnrolmentForm",
     {{"idstudent", Integer}, {"ef01", Text}, {"ef02", Integer}, {"ef09", Integer}, {"ef27", Real},
      {"deleted", YesNo}, {"datejoin", Real}, {"dateleft", Real}, {"reason", Text}, {"ptype", Text},
      {"stype", Text}}},
    {"Exams",
     {{"idclass", Integer}, {"idstudent", Integer}, {"score", Integer}, {"deleted", YesNo}, {"score2", Integer},
      {"sertno", Integer}, {"notes", Text}}},
    {"Attendance",
     {{"idstudent", Integer}, {"idclass", Integer}, {"date", Real}, {"idoption", Integer}, {"desc", Text},
      {"checked", YesNo}, {"deleted", YesNo}}},
    {"Classes",
     {{"id", Key}, {"level", Text}, {"codecollege", Text}, {"codeschool", Text}, {"start", Real}, {"end", Real},
      {"idteacher", Integer}, {"days", Text}, {"deleted", YesNo}, {"rowversion", YesNo}}},
    {"ClassLevels", {{"level", Integer}, {"name", Text}, {"deleted", YesNo}}},
    {"ClassChanges", {{"idstudent", Integer}, {"idclass", Integer}, {"deleted", YesNo}}},
    {"Teachers",
     {{"id", Key}, {"surname", Text}, {"firstname", Text}, {"phonehome", Text}, {"phonemobile", Text},
      {"email", Text}, {"deleted", YesNo}, {"estatus", Text}, {"cstart", Real}, {"cend", Real}, {"wpr", YesNo},
      {"wpend", Real}, {"emname", Text}, {"emcontact", Text}, {"emploeeid", Text}, {"tflag", Integer},
      {"rowversion", YesNo}}},
    {"Nationalities", {{"id", Key}, {"name", Text}, {"deleted", YesNo}}},
    {"Visas", {{"id", Key}, {"name", Text}, {"deleted", YesNo}}},
    {"options", {{"id", Integer}, {"name", Text}}},
    {"TempTutors",
     {{"venue", Text}, {"code", Text}, {"name1", Text}, {"from1", Real}, {"to1", Real}, {"reason", Text},
      {"name2", Text}, {"from2", Real}, {"to2", Real}, {"name3", Text}, {"date", Real}, {"deleted", YesNo}}},
    {"CancelSessions",
     {{"subject", Text}, {"venue", Text}, {"name", Text}, {"code", Text}, {"from", Real}, {"to", Real},
      {"reason", Text}, {"name2", Text}, {"date", Real}, {"deleted", YesNo}}},
    {"T02",
     {{"name", Text}, {"address1", Text}, {"address2", Text}, {"town", Text}, {"country", Text},
      {"postcode", Text}, {"email", Text}, {"website", Text}, {"T0201", Text}, {"T0202", Text}, {"T0203", Text},
      {"T0204", Text}, {"T0205", Text}, {"T0206", Text}, {"T0207", Text}}},
    {"T03",
     {{"id", Key}, {"name", Text}, {"fpw", Text}, {"mpw", Text}, {"T0301", Text}, {"T0302", Text},
      {"T0303", Text}, {"T0304", Text}, {"T0305", Text}, {"deleted", YesNo}}},
    {"T04", {{"ids", Integer}, {"idf", Integer}, {"deleted", YesNo}}},
    {"SalaryInfo",
     {{"teacherid", Integer}, {"JobTitle", Text}, {"SalaryDate", Real}, {"BasicSalary", Real}, {"Tax", Real},
      {"SocialSecurity", Real}, {"Loan", Real}, {"Bonus", Real}, {"Advance", Real}, {"GrossSalary", Real},
      {"NetSalary", Real}, {"deleted", YesNo}}},
    {"T05", {{"idstudent", Integer}, {"idclass", Integer}}},
    {"CL01",
     {{"cl01", Integer}, {"cl02", Real}, {"cl03", Real}, {"cl04", Text}, {"cl05", Text}, {"cl06", Text},
      {"cl07", Text}, {"cl08", Text}, {"cl09", Text}, {"cl10", Text}, {"deleted", YesNo}}},
    {"T01",
     {{"tid", Integer}, {"t01", Integer}, {"t02", Text}, {"t03", Integer}, {"t04", Text}, {"t05", Text},
      {"t06", Text}, {"t07", Text}, {"t08", Text}, {"t09", Text}, {"t10", Text}, {"deleted", YesNo}}},
    {"Appointments",
     {{"ID", Key},          {"CallerName", Text},      {"FatherMobile", Text},  {"MotherMobile", Text},
      {"HomePhone", Text},  {"Fax", Text},             {"EMail", Text},         {"FatherJob", Text},
      {"NameOfStudent1", Text}, {"Grade1", Text},      {"School1", Text},       {"Notes1", Text},
      {"SuggestedClass1", Text}, {"NameOfStudent2", Text}, {"Grade2", Text},    {"School2", Text},
      {"Notes2", Text},     {"SuggestedClass2", Text}, {"NameOfStudent3", Text}, {"Grade3", Text},
      {"School3", Text},    {"Notes3", Text},          {"SuggestedClass3", Text}, {"NameOfStudent4", Text},
      {"Grade4", Text},     {"School4", Text},         {"Notes4", Text},        {"SuggestedClass4", Text},
      {"AppointmentTime", Real}, {"AppointmentDate", Real}, {"HowHear", Text},  {"SuitableTime", Text},
      {"notes", Text},      {"rowversion", YesNo}}},
    {"TeacherCalendar", {{"tid", Integer}, {"date", Real}, {"presence", Integer}}},
};

// Every view after the upgrade, each with the names of its result columns in order.
const std::vector<View> Views = {
    {"QSEL_ALL_STUDENT_IDS", {"id"}},
    {"QSEL_ALL_NATIONALITY_IDS", {"id"}},
    {"QSEL_NATIONALITY_COUNT", {"id", "cnt"}},
    {"QSEL_NAT_STAT", {"name", "id", "cnt"}},
    {"QSEL_RUNNING_CLASSES", {"id"}},
    {"QSEL_ENROLLED_STUDENTS", {"idstudent"}},
    {"QSEL_STUDENTS_PER_CLASS", {"cnt", "idclass"}},
    {"QSEL_CLASS_STAT", {"level", "cnt", "idclass"}},
};

// Every index after the upgrade with its columns: the rows of one student, or one teacher's days,
// are found without reading the whole table.
const std::vector<Index> Indexes = {
    {"TeacherCalendarTidIndex", "TeacherCalendar", {"tid", "date"}},
    {"StudentClassStudentIndex", "StudentClass", {"idstudent"}},
    {"EnrolmentFormStudentIndex", "EnrolmentForm", {"idstudent"}},
    {"ExamsStudentIndex", "Exams", {"idstudent"}},
    {"AttendanceStudentIndex", "Attendance", {"idstudent"}},
    {"ClassChangesStudentIndex", "ClassChanges", {"idstudent"}},
    {"T04StudentIndex", "T04", {"ids"}},
};

ado::Connection& connection()
{
    // The program's shared connection, the one the upgrade writes through.
    return ModuleActionHelper::GetConnection();
}

// Each row of the query as its fields joined by "|", a Null field as NULL.
Lines rows(const QString& sql)
{
    return QueryRows(sql);
}

Lines sortedWithoutCase(Lines names)
{
    // Both sides of a name comparison are sorted this way, so lists that differ only in order, or
    // in the case of a name, compare equal.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) < 0;
    });
    return names;
}

bool comparesWithoutCase(const QString& table, const QString& column)
{
    // Inserts 'abc' inside a transaction and looks for that row with = 'ABC'; a count of 1 means
    // the column compares without case, and the rollback takes the row away again.
    connection().BeginTrans();
    connection().Execute(QStringLiteral("insert into %1 ([%2]) values ('abc')").arg(table, column));
    const Lines found = rows(
        QStringLiteral("select count(*) from %1 where rowid = last_insert_rowid() and [%2] = 'ABC'").arg(table, column));
    connection().RollbackTrans();
    return found == Lines{"1"};
}

void expectColumns(const Table& table)
{
    SCOPED_TRACE(table.name);
    const QString name = QString::fromLatin1(table.name);
    const auto info = connection().Execute(
        QStringLiteral("select name, type, \"notnull\", dflt_value, pk from pragma_table_info('%1')").arg(name));
    std::size_t position = 0;
    for (; !info->Eof(); info->MoveNext(), ++position) {
        ASSERT_LT(position, table.columns.size()) << "an extra column " << qPrintable(info->Value(0).toText());
        const Column& expected = table.columns[position];
        SCOPED_TRACE(expected.name);
        ASSERT_EQ(info->Value(0).toText().toStdString(), expected.name);
        const std::string type = info->Value(1).toText().toStdString();
        switch (expected.kind) {
        case Key:
            EXPECT_EQ(type, "INTEGER");
            EXPECT_EQ(info->Value(4).toInteger(), 1);
            EXPECT_TRUE(rows(QStringLiteral("select sql from sqlite_master where name = '%1'").arg(name))
                            .front()
                            .find("AUTOINCREMENT") != std::string::npos);
            break;
        case Integer:
            EXPECT_EQ(type, "INTEGER");
            break;
        case Real:
            EXPECT_EQ(type, "REAL");
            break;
        case Text:
            EXPECT_EQ(type, "TEXT");
            EXPECT_TRUE(comparesWithoutCase(name, QString::fromLatin1(expected.name)));
            break;
        case YesNo:
            EXPECT_EQ(type, "INTEGER");
            // notnull reads 1 and the default value is the text 0.
            EXPECT_TRUE(info->Value(2).toBool());
            EXPECT_EQ(info->Value(3).toText(), QStringLiteral("0"));
            break;
        case Bytes:
            EXPECT_EQ(type, "BLOB");
            break;
        }
    }
    EXPECT_EQ(position, table.columns.size()) << "missing columns";
}

// Checks each table column by column, then that exactly the listed tables, views and indexes
// exist; SQLite's own sqlite_ tables are left out.
void expectTheWholeSchema()
{
    Lines tableNames;
    for (const Table& table : Tables) {
        tableNames.push_back(table.name);
        expectColumns(table);
    }
    EXPECT_EQ(sortedWithoutCase(rows("select name from sqlite_master where type = 'table' and name not like 'sqlite%'")),
              sortedWithoutCase(tableNames));

    Lines viewNames;
    for (const View& view : Views) {
        SCOPED_TRACE(view.name);
        viewNames.push_back(view.name);
        // A view's columns are read from an actual select, so its definition must also run on this
        // database.
        const auto result = connection().Execute(QStringLiteral("select * from %1").arg(view.name));
        Lines columns;
        for (int i = 0; i < result->FieldCount(); ++i)
            columns.push_back(result->FieldName(i).toStdString());
        EXPECT_EQ(columns, view.columns);
    }
    EXPECT_EQ(sortedWithoutCase(rows("select name from sqlite_master where type = 'view'")), sortedWithoutCase(viewNames));

    Lines indexNames;
    for (const Index& index : Indexes) {
        SCOPED_TRACE(index.name);
        // Index entries are written as name|table, the form the rows helper gives the two selected
        // fields.
        indexNames.push_back(std::string(index.name) + "|" + index.table);
        EXPECT_EQ(rows(QStringLiteral("select name from pragma_index_info('%1') order by seqno").arg(index.name)),
                  index.columns);
    }
    EXPECT_EQ(sortedWithoutCase(rows("select name, tbl_name from sqlite_master where type = 'index'")),
              sortedWithoutCase(indexNames));
}

// The definitions of every table, view and index, and every row of every table.
Lines snapshot()
{
    // Definitions first, ordered by name, then each table's rows in rowid order prefixed with the
    // table's name, so two snapshots match only if nothing was defined or written differently.
    Lines all = rows("select type, name, tbl_name, sql from sqlite_master order by name");
    for (const std::string& table : rows("select name from sqlite_master where type = 'table' order by name")) {
        const QString select = QStringLiteral("select * from [%1] order by rowid").arg(QString::fromStdString(table));
        for (const std::string& row : rows(select))
            all.push_back(table + ": " + row);
    }
    return all;
}

// SQLite raises schema_version by one for each change to the schema, so the difference counts the
// definitions a start made or dropped.
qint64 schemaVersion()
{
    return connection().Execute("pragma schema_version")->Value(0).toInteger();
}

// Rows of a database from before the upgrade: students with gaps in their ids, one marked deleted
// and one name with a quote; two teachers; one class with two students enrolled; an enrolment form
// and an exam.
const QStringList SomeRows = {
    "insert into Students (id, surname, firstname, deleted) values (3, 'Lee', 'Ann', 0), (5, 'Kim', 'Bo', 1), "
    "(8, 'O''Neil', 'Cy', 0), (11, 'Abe', 'Di', 0)",
    "insert into Teachers (id, surname, firstname) values (1, 'Ray', 'Al'), (2, 'Fox', 'Bea')",
    "insert into Classes (id, level, [start], [end]) values (1, 'Beginners', 45000, 45100)",
    "insert into StudentClass (idstudent, idclass) values (3, 1), (8, 1)",
    "insert into EnrolmentForm (idstudent, ef01, ef02) values (3, 'S-3', 7)",
    "insert into Exams (idclass, idstudent, score) values (1, 3, 80)",
};

// A starting database for the parameterized test: its name labels the instance, and its statements
// run on the shipped copy.
struct StartingDatabase {
    const char* name;
    QStringList rows;
};

// Lets googletest print a parameter by its name.
void PrintTo(const StartingDatabase& database, std::ostream* out)
{
    *out << database.name;
}

class SchemaUpgradeTest : public ProgramFolderFixture {
protected:
    // The database the program ships with, beside the program, with the rows added.
    void installStartingDatabase(const QStringList& statements = {}) const
    {
        // The copy fails when a file is already there; the owner may then read and write the copy
        // whatever the shipped file allowed.
        ASSERT_TRUE(QFile::copy(STARTING_DATABASE, databasePath()));
        ASSERT_TRUE(QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner));
        // The rows are written through a connection of the test's own, not the program's shared
        // one.
        ado::Connection own;
        own.Open(databasePath());
        for (const QString& statement : statements)
            own.Execute(statement);
    }

    static void upgrade() { SchemaUpgrade::Run(); }

    // The description of the refusal the upgrade raises; empty when it raises none.
    static QString refusalOfUpgrade()
    {
        // Only an UnusableDatabase is caught; its number must mark it as a message for the user,
        // and its description is returned. Any other exception leaves the test.
        try {
            upgrade();
        } catch (const UnusableDatabase& refusal) {
            EXPECT_EQ(refusal.number(), AppError::UserMessage);
            return refusal.description();
        }
        return QString();
    }

    // The stand-in fee library beside the program, registered as the program registers the real one.
    void installFeeLibrary() const
    {
        // The library is copied under the file name the registry line gives, and the registry maps
        // the fee manager's class id to it in one line.
        ASSERT_TRUE(QFile::copy(FEE_MANAGER_STAND_IN, filePath("libledgrove.so")));
        QFile registry(filePath(com::ComponentRegistry::FileName));
        ASSERT_TRUE(registry.open(QIODevice::WriteOnly | QIODevice::Text));
        registry.write(QByteArray(FeeManagerClassId) + "=libledgrove.so\n");
    }

    // The first column of each row as read by SQLite alone, with no function of the program.
    Lines plainSQLiteRows(const char* sql) const
    {
        // Opens the file read-only with SQLite alone, so a view that calls one of the program's
        // SQL functions cannot be read here.
        sqlite3* database = nullptr;
        Lines lines;
        if (sqlite3_open_v2(databasePath().toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr)
            != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(database);
            // sqlite3_open_v2 can hand back a handle even when opening fails, so it is closed here
            // too.
            sqlite3_close(database);
            return lines;
        }
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK)
            ADD_FAILURE() << sqlite3_errmsg(database);
        // A failed prepare leaves the statement null, so no rows are read, and sqlite3_finalize
        // accepts null.
        while (statement && sqlite3_step(statement) == SQLITE_ROW)
            lines.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        sqlite3_close(database);
        return lines;
    }
};

// Runs each test of the suite once for every starting database listed below.
class EveryStartingDatabase : public SchemaUpgradeTest, public ::testing::WithParamInterface<StartingDatabase> {};

TEST_P(EveryStartingDatabase, OneStartBuildsTheWholeSchemaAndTheNextOnlyRemakesTheNationalityView)
{
    // The first upgrade runs on the parameter's database; the second on the same database with its
    // nationality view given an older definition.
    installStartingDatabase(GetParam().rows);
    upgrade();
    expectTheWholeSchema();
    const Lines upgraded = snapshot();

    // An older definition of the view that every start makes anew.
    connection().Execute("drop view QSEL_ALL_NATIONALITY_IDS");
    connection().Execute("create view QSEL_ALL_NATIONALITY_IDS as select ef02 as id from EnrolmentForm");
    // Read after the older view is made, so only the second start's changes are counted.
    const qint64 before = schemaVersion();
    upgrade();
    EXPECT_EQ(snapshot(), upgraded);
    EXPECT_EQ(schemaVersion(), before + 2) << "one drop and one create, nothing else";
}

// Each instance is named after its parameter, AsShipped or WithRows.
INSTANTIATE_TEST_SUITE_P(Databases, EveryStartingDatabase,
                         ::testing::Values(StartingDatabase{"AsShipped", {}}, StartingDatabase{"WithRows", SomeRows}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchemaUpgradeTest, RowsFromBeforeKeepTheirValuesAndStaffKindsSurviveEveryStart)
{
    installStartingDatabase(SomeRows);
    upgrade();
    // After the upgrade, snum holds 1, 2 and 3 for the students not marked deleted, in id order,
    // and stays null for the deleted one; gender stays null for all.
    EXPECT_EQ(rows("select id, surname, firstname, deleted, snum, gender from Students order by id"),
              (Lines{"3|Lee|Ann|0|1|NULL", "5|Kim|Bo|1|NULL|NULL", "8|O'Neil|Cy|0|2|NULL", "11|Abe|Di|0|3|NULL"}));
    // The new teacher columns hold 0 for rows from before.
    EXPECT_EQ(rows("select id, surname, tflag, wpr from Teachers order by id"), (Lines{"1|Ray|0|0", "2|Fox|0|0"}));
    EXPECT_EQ(rows("select idstudent, ef01, ef02, datejoin from EnrolmentForm"), Lines{"3|S-3|7|NULL"});

    // Teacher 2 and a new teacher 3 get other kinds; two more starts must keep each kind as set
    // rather than reset it to 0.
    connection().Execute("update Teachers set tflag = 1 where id = 2");
    connection().Execute("insert into Teachers (surname, firstname, tflag) values ('Gill', 'Cal', 2)");
    for (int start = 0; start < 2; ++start) {
        upgrade();
        EXPECT_EQ(rows("select id, tflag from Teachers order by id"), (Lines{"1|0", "2|1", "3|2"}));
    }
}

TEST_F(SchemaUpgradeTest, AStartOnAnUpgradedDatabaseReadsAtMostOneRowPerProbe)
{
    installStartingDatabase(SomeRows);
    upgrade();
    QStringList selects;
    // Every select of the second start is recorded; each must end with limit 1, and two known
    // probes must be among them.
    connection().setStatementHook([&](const QString& sql) {
        if (sql.trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive))
            selects << sql;
    });
    upgrade();
    // The hook is removed before the checks, so their own queries are not recorded.
    connection().setStatementHook({});

    EXPECT_TRUE(selects.contains(QStringLiteral("select * from T02 limit 1")));
    EXPECT_TRUE(selects.contains(QStringLiteral("select gender from Students limit 1")));
    for (const QString& sql : selects)
        EXPECT_TRUE(sql.endsWith(QStringLiteral(" limit 1"))) << qPrintable(sql);
}

TEST_F(SchemaUpgradeTest, TheStatisticsViewsCountWithTheRealDateAndAnySQLiteToolReadsThem)
{
    // Today's day number from the real date; the classes below lie around it.
    const double today = DayNumber::FromDate(QDate::currentDate());
    const auto day = [&](int offset) { return QString::number(today + offset); };
    // Class 1 runs over today, 2 starts today, 3 ended yesterday, 4 is deleted, 5 starts in three
    // days and 6 ends today. Student 1 is in class 1, student 2 in finished class 3, deleted
    // student 3 in class 2, and a deleted enrolment puts student 2 in class 1.
    const QStringList rowsBefore = {
        "insert into Students (id, surname, deleted) values (1, 'Lee', 0), (2, 'Kim', 0), (3, 'Abe', 1)",
        "insert into Nationalities (id, name) values (7, 'Scottish')",
        "insert into EnrolmentForm (idstudent, ef02, deleted) values (1, 7, 0), (2, 9, 1), (3, 7, 0)",
        QStringLiteral("insert into Classes (id, level, [start], [end], deleted) values "
                       "(1, 'Running', %1, %2, 0), (2, 'Starts today', %3, %4, 0), (3, 'Finished', %5, %6, 0), "
                       "(4, 'Deleted', %1, %2, 1), (5, 'Later', %7, %8, 0), (6, 'Ends today', %5, %3, 0)")
            .arg(day(-1), day(1), day(0), day(5), day(-10), day(-1), day(3), day(9)),
        "insert into StudentClass (idstudent, idclass, deleted) values (1, 1, 0), (2, 3, 0), (3, 2, 0), (2, 1, 1)",
    };
    // The second case's older view calls today() inside SQL; after the upgrade both cases must
    // count alike and read in plain SQLite.
    const struct {
        const char* name;
        QStringList olderView;
    } cases[] = {
        {"a new database", {}},
        {"a database holding the view that asked the program for today",
         {"create view QSEL_RUNNING_CLASSES as select id from Classes "
          "where [deleted]=false and [start]<=today() and today()<=[end]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy: the connection is closed and the file removed first,
        // since the copy will not overwrite it.
        ModuleActionHelper::CloseConnection();
        QFile::remove(databasePath());
        installStartingDatabase(rowsBefore + c.olderView);
        upgrade();

        // Both ends of a class count as running, so the classes starting and ending today are
        // listed beside class 1.
        EXPECT_EQ(rows("select id from QSEL_RUNNING_CLASSES order by id"), (Lines{"1", "2", "6"}));
        EXPECT_EQ(rows("select idstudent from QSEL_ENROLLED_STUDENTS order by idstudent"), (Lines{"1", "3"}));
        // The student whose enrolment form is marked deleted counts as nationality 0; a deleted student not at all.
        EXPECT_EQ(rows("select name, id, cnt from QSEL_NAT_STAT order by id"), (Lines{"NULL|0|1", "Scottish|7|1"}));
        EXPECT_EQ(rows("select level, cnt, idclass from QSEL_CLASS_STAT order by idclass"),
                  (Lines{"Running|1|1", "Starts today|1|2", "Finished|1|3"}));
        // The program's connection is closed before SQLite alone opens the file.
        ModuleActionHelper::CloseConnection();

        EXPECT_EQ(plainSQLiteRows("select id from QSEL_RUNNING_CLASSES order by id"), (Lines{"1", "2", "6"}));
        EXPECT_EQ(plainSQLiteRows("select idstudent from QSEL_ENROLLED_STUDENTS order by idstudent"),
                  (Lines{"1", "3"}));
    }
}

TEST_F(SchemaUpgradeTest, TheLastStepLendsTheSharedConnectionToTheRegisteredFeeLibrary)
{
    installStartingDatabase();
    installFeeLibrary();

    upgrade();
    // With the fee library registered, the upgrade leaves fees and cashflows tables in the same
    // database.
    EXPECT_EQ(rows("select name from sqlite_master where name in ('fees', 'cashflows') order by name"),
              (Lines{"cashflows", "fees"}));
}

// A failed probe is the sign that a change is due; what fails the step is a probe that still fails
// after its change. The later steps run all the same, and the first failed step is named with why.
TEST_F(SchemaUpgradeTest, AChangeThatLeavesItsProbeFailingNamesItsStepAndTheLaterStepsStillRun)
{
    installStartingDatabase(SomeRows);
    {
        // While it lives, statements containing that text fail, here with a disk I/O error, so the
        // staff columns step cannot make its change.
        FailingStatements noDisk(connection(), "ADD COLUMN tflag");
        EXPECT_EQ(refusalOfUpgrade(),
                  "The database cannot be brought up to date: the step \"staff columns\" failed: disk I/O error.");
    }
    // The tables that later steps make exist though the start was refused.
    for (const char* later : {"select * from T01", "select notes from Appointments", "select * from TeacherCalendar"})
        EXPECT_NO_THROW(connection().Execute(later)) << later;
    // The next start makes what is missing and the staff rows count as teachers, as on a first start.
    EXPECT_EQ(refusalOfUpgrade(), QString());
    // With the change made on this start, both teachers from before carry kind 0.
    EXPECT_EQ(rows("select id, tflag from Teachers order by id"), (Lines{"1|0", "2|0"}));
}

TEST_F(SchemaUpgradeTest, AProbeThatFailsForAnotherReasonIsNoFailureWhenWhatItLooksForStands)
{
    installStartingDatabase(SomeRows);
    upgrade();
    bool failedOnce = false;
    // Throws a locked-table error for the first gender probe only; the column already stands, so
    // the start must not refuse.
    connection().setStatementHook([&](const QString& sql) {
        if (!failedOnce && sql.startsWith("select gender from Students")) {
            failedOnce = true;
            throw AppError(AppError::DatabaseError, "Database", "database table is locked");
        }
    });
    EXPECT_EQ(refusalOfUpgrade(), QString());
    connection().setStatementHook({});
    // Shows the failing probe was reached.
    EXPECT_TRUE(failedOnce);
}

// The fee library tells no failure of its own: its tables are looked for after it ran, and a file
// that may only be read is named as the reason.
TEST_F(SchemaUpgradeTest, FeeTablesTheLibraryCouldNotMakeNameTheirStep)
{
    installStartingDatabase();
    upgrade();
    ModuleActionHelper::CloseConnection();
    // An SQLite URI that opens the same file read-only, given to the settings as the database
    // path.
    const QString readOnly = "file:" + databasePath() + "?mode=ro";
    Settings::instance().setDbPath(readOnly);
    // The library is installed only after the first upgrade, so its tables are still missing when
    // the read-only start reaches the fee step.
    installFeeLibrary();

    EXPECT_EQ(refusalOfUpgrade(), "The database cannot be brought up to date: the step \"fee tables\" failed because "
                                  "the file " + readOnly + " is read-only.");

    // Brought up to date on a file that may be written, the same file then serves read-only.
    ModuleActionHelper::CloseConnection();
    Settings::instance().setDbPath(databasePath());
    // Upgraded once on a writable path the fee tables exist, so the read-only start that follows
    // has nothing to make.
    upgrade();
    ModuleActionHelper::CloseConnection();
    Settings::instance().setDbPath(readOnly);
    EXPECT_EQ(refusalOfUpgrade(), QString());
    EXPECT_TRUE(ado::IsReadOnly(connection()));
}

TEST_F(SchemaUpgradeTest, ADatabaseThatCannotBeOpenedLeavesTheStartSilent)
{
    // No database is installed: the start throws nothing, shows no box and leaves no file at the
    // database path.
    MessageBoxRecorder boxes;
    EXPECT_NO_THROW(upgrade());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(QFile::exists(databasePath()));
}

}
