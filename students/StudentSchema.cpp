/*
 * Lists, in order, the named schema steps that bring the student tables up to date. Each local
 * step passes Ensure a probing select together with the statements that create or add what the
 * probe names. The local steps make the family tables, add the enrolment and student columns and
 * create per-student indexes; the other steps come from the modules that own those columns.
 */
#include "StudentSchema.h"

#include "ModuleDubaiStudent.h"
#include "ModuleEmergency.h"
#include "ModuleInitialScores.h"
#include "ModuleSchema.h"
#include "ModuleStudentClass.h"
#include "ParentModule.h"
#include "RowVersion.h"

using ModuleSchema::AddColumns;
using ModuleSchema::Ensure;

namespace {

void createFamilyTables()
{
    // T03 and T04 get a deleted flag that defaults to 0, so inserts that leave it out store 0.
    Ensure("select * from T03",
           {"create table T03 (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT COLLATE NOCASE, fpw TEXT COLLATE NOCASE, "
            "mpw TEXT COLLATE NOCASE, T0301 TEXT COLLATE NOCASE, T0302 TEXT COLLATE NOCASE, T0303 TEXT COLLATE NOCASE, "
            "T0304 TEXT COLLATE NOCASE, T0305 TEXT COLLATE NOCASE, deleted INTEGER NOT NULL DEFAULT 0)"});
    Ensure("select * from T04", {"create table T04 (ids INTEGER, idf INTEGER, deleted INTEGER NOT NULL DEFAULT 0)"});
}

void addEnrolmentColumns()
{
    // Each probe selects the same columns its AddColumns lists, which keeps the probe and the
    // change paired.
    Ensure("select score2 from Exams", AddColumns("Exams", {"score2 INTEGER"}));
    Ensure("select datejoin, dateleft, reason from EnrolmentForm",
           AddColumns("EnrolmentForm", {"datejoin REAL", "dateleft REAL", "reason TEXT COLLATE NOCASE"}));
    Ensure("select ptype, stype from EnrolmentForm",
           AddColumns("EnrolmentForm", {"ptype TEXT COLLATE NOCASE", "stype TEXT COLLATE NOCASE"}));
}

void addStudentColumns()
{
    Ensure("select gender from Students", AddColumns("Students", {"gender INTEGER"}));
    Ensure("select emname, emcontact from Students ",
           AddColumns("Students", {"emname TEXT COLLATE NOCASE", "emcontact TEXT COLLATE NOCASE"}));
    Ensure("select dateq,sessionstart,pfee,tfee,balance from Students ",
           AddColumns("Students", {"dateq REAL", "sessionstart REAL", "pfee REAL", "tfee REAL", "balance REAL"}));
    // T05 is created here, inside the student columns step, by its own create statement.
    Ensure("SELECT * FROM T05", {"CREATE TABLE T05 (idstudent INTEGER,idclass INTEGER)"});
    // The row version column is added in this step; the list loading compares held copies against
    // it.
    Ensure("select rowversion from Students", RowVersion::AddTo("Students"));
}

// A student's rows in these tables are found by the student's id at every save, load, enrolment
// and deletion; without an index each of those reads the whole table, so that the work on one
// student takes longer the larger the school. An index changes no table: older copies of the
// program and any SQLite tool read the file as before.
void createStudentIndexes()
{
    // Each pair is a table and the column its student rows are found by; T04 keys students by ids.
    const std::pair<const char*, const char*> indexes[] = {
        {"StudentClass", "idstudent"}, {"EnrolmentForm", "idstudent"}, {"Exams", "idstudent"},
        {"Attendance", "idstudent"},   {"ClassChanges", "idstudent"},  {"T04", "ids"}};
    for (const auto& [table, column] : indexes)
        ModuleSchema::TryExecute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1StudentIndex ON %1 ([%2])")
                                     .arg(QLatin1String(table), QLatin1String(column)));
}

}

namespace StudentSchema {

SchemaSteps Steps()
{
    // The indexes come last, after the step that creates T04, one of the tables they cover.
    return {
        {QStringLiteral("families"), createFamilyTables},
        {QStringLiteral("enrolment columns"), addEnrolmentColumns},
        {QStringLiteral("student columns"), addStudentColumns},
        {QStringLiteral("initial scores"), ModuleInitialScores::EnsureScoreColumns},
        {QStringLiteral("parents"), ParentModule::EnsureParentColumns},
        {QStringLiteral("emergency"), ModuleEmergency::EnsureEmergencyColumns},
        {QStringLiteral("exam columns"), ModuleStudentClass::EnsureExamColumns},
        {QStringLiteral("extended data"), ModuleDubaiStudent::EnsureExtendedColumns},
        {QStringLiteral("student indexes"), createStudentIndexes},
    };
}

}
