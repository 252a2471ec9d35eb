/*
 * Lists the staff tables' upgrade steps in their running order. Each Ensure call runs a probe
 * query and, only when it fails, runs the statements that make what the probe looked for. The
 * Teachers columns are added first, then the salary table, then the details table, then the
 * calendar table.
 */
#include "StaffSchema.h"

#include "ModuleSchema.h"
#include "ModuleTeacherCalendar.h"
#include "RowVersion.h"

using ModuleSchema::AddColumns;
using ModuleSchema::Ensure;
using ModuleSchema::TryExecute;

namespace {

void upgradeStaffTables()
{
    // The probe selects all five columns, so it fails if any one of them is missing; the whole
    // group is then handed to AddColumns.
    Ensure("select estatus, cstart, cend, wpr, wpend from Teachers",
           AddColumns("Teachers", {"estatus TEXT COLLATE NOCASE", "cstart REAL", "cend REAL",
                                   "wpr INTEGER NOT NULL DEFAULT 0", "wpend REAL"}));
    Ensure("select emname, emcontact from Teachers",
           AddColumns("Teachers", {"emname TEXT COLLATE NOCASE", "emcontact TEXT COLLATE NOCASE"}));
    Ensure("select emploeeid from Teachers", AddColumns("Teachers", {"emploeeid TEXT COLLATE NOCASE"}));
    // Every staff row that existed before the kind column counts as a teacher.
    ModuleSchema::EnsureThen("select tflag from Teachers", "alter table Teachers ADD COLUMN tflag INTEGER ",
                             [] { TryExecute("update Teachers set [tflag] = 0"); });
    Ensure("select rowversion from Teachers", RowVersion::AddTo("Teachers"));
    // A "select *" probe fails only when the table itself is absent. Rows are marked deleted with
    // the flag column, which defaults to 0.
    Ensure("select * from SalaryInfo",
           {"CREATE TABLE SalaryInfo ([teacherid] INTEGER, [JobTitle] TEXT COLLATE NOCASE, [SalaryDate] REAL, "
            "[BasicSalary] REAL, [Tax] REAL, [SocialSecurity] REAL, [Loan] REAL, [Bonus] REAL, [Advance] REAL, "
            "[GrossSalary] REAL, [NetSalary] REAL, [deleted] INTEGER NOT NULL DEFAULT 0) "});
}

void createStaffDetailsTable()
{
    Ensure("select * from T01",
           {"CREATE TABLE T01 ([tid] INTEGER, [t01] INTEGER, [t02] TEXT COLLATE NOCASE, [t03] INTEGER, "
            "[t04] TEXT COLLATE NOCASE, [t05] TEXT COLLATE NOCASE, [t06] TEXT COLLATE NOCASE, "
            "[t07] TEXT COLLATE NOCASE, [t08] TEXT COLLATE NOCASE, [t09] TEXT COLLATE NOCASE, "
            "[t10] TEXT COLLATE NOCASE, [deleted] INTEGER NOT NULL DEFAULT 0) "});
}

}

namespace StaffSchema {

// Each step is paired with a label that names it.
SchemaSteps Steps()
{
    return {
        {QStringLiteral("staff columns"), upgradeStaffTables},
        {QStringLiteral("staff details"), createStaffDetailsTable},
        {QStringLiteral("teacher calendar"), ModuleTeacherCalendar::EnsureCalendarTable},
    };
}

}
