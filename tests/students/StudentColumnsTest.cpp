#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleDubaiStudent.h"
#include "ModuleEmergency.h"
#include "ModuleInitialScores.h"
#include "ModuleStudentClass.h"
#include "ParentModule.h"
#include "ProgramFolderFixture.h"
#include "Recordset.h"

#include <QFile>
#include <functional>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The first column of every row, Null as NULL.
Lines firstColumn(const QString& sql)
{
    // Reads through the program's own connection, so it sees the database exactly as the routines
    // left it.
    const auto result = ModuleActionHelper::GetConnection().Execute(sql);
    Lines values;
    for (; !result->Eof(); result->MoveNext())
        values.push_back(result->Value(0).isNull() ? "NULL" : result->Value(0).toText().toStdString());
    return values;
}

Lines columnsOf(const QString& table)
{
    return firstColumn(QStringLiteral("select name from pragma_table_info('%1')").arg(table));
}

using StudentColumnsTest = ProgramFolderFixture;

TEST_F(StudentColumnsTest, EachProbeAddsOnlyWhatItsGroupLacks)
{
    struct Case {
        const char* name;
        const char* table;
        const char* existing;
        std::function<void()> routine;
        Lines columns;
    };
    const Case cases[] = {
        {"two of the father's columns", "Students", "fname TEXT, frank TEXT", ParentModule::EnsureParentColumns,
         {"id", "deleted", "fname", "frank", "fworkaddress", "fworkphone", "fcellphone", "mname", "mrank", "mworkaddress",
          "mworkphone", "mcellphone"}},
        {"the second emergency block only", "Students", "emname2 TEXT, emphone2 TEXT, emspec2 TEXT",
         ModuleEmergency::EnsureEmergencyColumns, {"id", "deleted", "emname2", "emphone2", "emspec2", "emspec"}},
        {"the listening score only", "Students", "lscore INTEGER", ModuleInitialScores::EnsureScoreColumns,
         {"id", "deleted", "lscore", "gscore", "rscore", "vscore"}},
        {"the certificate number only", "Exams", "sertno INTEGER", ModuleStudentClass::EnsureExamColumns,
         {"id", "deleted", "sertno", "notes"}},
        {"the father's job only, which also stands for how they heard", "Students", "fathersjob TEXT",
         ModuleDubaiStudent::EnsureExtendedColumns,
         {"id", "deleted", "fathersjob", "secondname", "phonemather", "phonefather", "fax", "fullname",
          "placementtest", "note", "pobox", "nationality", "dob", "snum"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The open connection is closed before the file is deleted and made again, so the routine
        // works on the new file.
        ModuleActionHelper::CloseConnection();
        QFile::remove(databasePath());
        // Every table starts with id and deleted, which is why every expected list begins with
        // them.
        makeDatabase(databasePath(), {QStringLiteral("create table %1 (id INTEGER PRIMARY KEY, "
                                                     "deleted INTEGER NOT NULL DEFAULT 0, %2)")
                                          .arg(c.table, c.existing)});
        c.routine();
        EXPECT_EQ(columnsOf(c.table), c.columns);
        c.routine();
        EXPECT_EQ(columnsOf(c.table), c.columns) << "a second run changes nothing";
    }
}

TEST_F(StudentColumnsTest, TheNewNumberColumnNumbersTheLiveStudentsInIdOrderOnce)
{
    makeDatabase(databasePath(), {"create table Students (id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL DEFAULT 0)",
                                  "insert into Students (id, deleted) values (11, 0), (3, 0), (8, 0), (5, 1)"});
    ModuleDubaiStudent::EnsureExtendedColumns();
    // Live students are numbered 1, 2, 3 in id order (3, 8, 11), and deleted student 5 gets NULL.
    EXPECT_EQ(firstColumn("select snum from Students order by id"), (Lines{"1", "NULL", "2", "3"}));

    ModuleActionHelper::GetConnection().Execute("update Students set snum = 40 where id = 8");
    ModuleActionHelper::GetConnection().Execute("insert into Students (id) values (12)");
    // The second run neither renumbers nor fills: the hand-set 40 stays, and the new student 12
    // stays NULL.
    ModuleDubaiStudent::EnsureExtendedColumns();
    EXPECT_EQ(firstColumn("select snum from Students order by id"), (Lines{"1", "NULL", "40", "3", "NULL"}));
}

TEST_F(StudentColumnsTest, NumberingGoesOnPast32767Students)
{
    makeDatabase(databasePath(), {"create table Students (id INTEGER PRIMARY KEY, deleted INTEGER NOT NULL DEFAULT 0)",
                                  "with recursive n(i) as (select 1 union all select i + 1 from n where i < 32770) "
                                  "insert into Students (id) select i * 2 from n"});
    ModuleDubaiStudent::EnsureExtendedColumns();
    // snum * 2 = id holds for every row only if each student got its rank. The last one, 32770, is
    // past 32767, the largest signed 16-bit value.
    EXPECT_EQ(firstColumn("select count(*) from Students where snum * 2 = id"), Lines{"32770"});
    EXPECT_EQ(firstColumn("select snum from Students where id = 65540"), Lines{"32770"});
}

}
