/*
 * Brings a new or older database up to the current schema at start-up through a fixed sequence of
 * probe-then-change steps built on ModuleSchema's helpers. Run checks the connection first and
 * stops silently when it cannot be opened. It then creates tables, adds columns to older tables,
 * and builds the statistics views that read them. Last, it lets other modules and the fee library
 * upgrade their own tables. A probe that succeeds leaves the database untouched, so the whole
 * sequence can run at every start.
 */
#include "SchemaUpgrade.h"

#include "AppError.h"
#include "Appointment.h"
#include "ComponentObject.h"
#include "IFeeManager.h"
#include "ModuleActionHelper.h"
#include "ModuleClassInfo.h"
#include "ModuleDubaiStudent.h"
#include "ModuleEmergency.h"
#include "ModuleInitialScores.h"
#include "ModuleSchema.h"
#include "ModuleStudentClass.h"
#include "ModuleTeacherCalendar.h"
#include "ParentModule.h"

using ModuleSchema::AddColumns;
using ModuleSchema::Ensure;
using ModuleSchema::IgnoreFailure;
using ModuleSchema::TryExecute;

void SchemaUpgrade::Run()
{
    // A database that cannot be opened would fail every statement at the opening, one by one; the
    // first window that reads the database reports it.
    try {
        ModuleActionHelper::GetConnection();
    } catch (const AppError&) {
        return;
    }
    // Tables and columns are handled before the views that read Students, EnrolmentForm, Classes
    // and StudentClass, and the subsystem steps run last.
    createSchoolAndFamilyTables();
    addEnrolmentColumns();
    upgradeStaffTables();
    upgradeStudentTables();
    createStatisticsViews();
    runSubsystemSteps();
}

void SchemaUpgrade::createSchoolAndFamilyTables()
{
    // A probe of select * fails only when the table is missing. A table that exists with fewer
    // columns is left as it is, so new columns of an existing table need their own probe naming
    // them, as the later steps do.
    Ensure("select * from T02",
           {"create table T02 (name TEXT COLLATE NOCASE, address1 TEXT COLLATE NOCASE, address2 TEXT COLLATE NOCASE, "
            "town TEXT COLLATE NOCASE, country TEXT COLLATE NOCASE, postcode TEXT COLLATE NOCASE, "
            "email TEXT COLLATE NOCASE, website TEXT COLLATE NOCASE, T0201 TEXT COLLATE NOCASE, "
            "T0202 TEXT COLLATE NOCASE, T0203 TEXT COLLATE NOCASE, T0204 TEXT COLLATE NOCASE, "
            "T0205 TEXT COLLATE NOCASE, T0206 TEXT COLLATE NOCASE, T0207 TEXT COLLATE NOCASE)"});
    Ensure("select * from T03",
           {"create table T03 (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT COLLATE NOCASE, fpw TEXT COLLATE NOCASE, "
            "mpw TEXT COLLATE NOCASE, T0301 TEXT COLLATE NOCASE, T0302 TEXT COLLATE NOCASE, T0303 TEXT COLLATE NOCASE, "
            "T0304 TEXT COLLATE NOCASE, T0305 TEXT COLLATE NOCASE, deleted INTEGER NOT NULL DEFAULT 0)"});
    Ensure("select * from T04", {"create table T04 (ids INTEGER, idf INTEGER, deleted INTEGER NOT NULL DEFAULT 0)"});
}

void SchemaUpgrade::addEnrolmentColumns()
{
    Ensure("select score2 from Exams", AddColumns("Exams", {"score2 INTEGER"}));
    // One probe covers three columns: a table lacking any one of them fails the whole select, and
    // that starts the additions for the group.
    Ensure("select datejoin, dateleft, reason from EnrolmentForm",
           AddColumns("EnrolmentForm", {"datejoin REAL", "dateleft REAL", "reason TEXT COLLATE NOCASE"}));
    Ensure("select ptype, stype from EnrolmentForm",
           AddColumns("EnrolmentForm", {"ptype TEXT COLLATE NOCASE", "stype TEXT COLLATE NOCASE"}));
}

void SchemaUpgrade::upgradeStaffTables()
{
    Ensure("select estatus, cstart, cend, wpr, wpend from Teachers",
           AddColumns("Teachers", {"estatus TEXT COLLATE NOCASE", "cstart REAL", "cend REAL",
                                   "wpr INTEGER NOT NULL DEFAULT 0", "wpend REAL"}));
    Ensure("select emname, emcontact from Teachers",
           AddColumns("Teachers", {"emname TEXT COLLATE NOCASE", "emcontact TEXT COLLATE NOCASE"}));
    Ensure("select emploeeid from Teachers", AddColumns("Teachers", {"emploeeid TEXT COLLATE NOCASE"}));
    // Every staff row that existed before the kind column counts as a teacher.
    ModuleSchema::EnsureThen("select tflag from Teachers", "alter table Teachers ADD COLUMN tflag INTEGER ",
                             [] { TryExecute("update Teachers set [tflag] = 0"); });
    Ensure("select * from SalaryInfo",
           {"CREATE TABLE SalaryInfo ([teacherid] INTEGER, [JobTitle] TEXT COLLATE NOCASE, [SalaryDate] REAL, "
            "[BasicSalary] REAL, [Tax] REAL, [SocialSecurity] REAL, [Loan] REAL, [Bonus] REAL, [Advance] REAL, "
            "[GrossSalary] REAL, [NetSalary] REAL, [deleted] INTEGER NOT NULL DEFAULT 0) "});
}

void SchemaUpgrade::upgradeStudentTables()
{
    Ensure("select gender from Students", AddColumns("Students", {"gender INTEGER"}));
    Ensure("select emname, emcontact from Students ",
           AddColumns("Students", {"emname TEXT COLLATE NOCASE", "emcontact TEXT COLLATE NOCASE"}));
    Ensure("select dateq,sessionstart,pfee,tfee,balance from Students ",
           AddColumns("Students", {"dateq REAL", "sessionstart REAL", "pfee REAL", "tfee REAL", "balance REAL"}));
    Ensure("SELECT * FROM T05", {"CREATE TABLE T05 (idstudent INTEGER,idclass INTEGER)"});
}

// Each view reads the one made before it, so their order is fixed.
void SchemaUpgrade::createStatisticsViews()
{
    // Holds the ids of students not marked deleted; the nationality views start from it.
    Ensure("SELECT * FROM QSEL_ALL_STUDENT_IDS",
           {"CREATE VIEW QSEL_ALL_STUDENT_IDS AS SELECT Students.id From students WHERE [deleted]=false"});
    // Made anew at every start, so that its definition is this one whatever an older database held.
    if (TryExecute("SELECT * FROM QSEL_ALL_NATIONALITY_IDS"))
        TryExecute("DROP VIEW QSEL_ALL_NATIONALITY_IDS");
    // This create goes through TryExecute rather than Ensure, so a failure leaves the view absent
    // until the next start. The left join keeps each live student even without a live enrolment
    // form, and coalesce turns a missing form or an empty ef02 into id 0. For example, student A
    // with a form holding ef02 = 3 and student B with no form give ids 3 and 0.
    TryExecute("CREATE VIEW QSEL_ALL_NATIONALITY_IDS AS "
               "SELECT coalesce(enr.ef02,0) AS id FROM QSEL_ALL_STUDENT_IDS AS ids "
               "LEFT JOIN EnrolmentForm AS enr ON (enr.idstudent=ids.id and enr.deleted=false)");
    // Counts students per id: ids 3, 3 and 0 give the rows (3, 2) and (0, 1). Like the views after
    // it, this view is made only when missing, so an older definition stays.
    Ensure("SELECT * FROM QSEL_NATIONALITY_COUNT",
           {"CREATE VIEW QSEL_NATIONALITY_COUNT AS SELECT id, count(id) as cnt FROM QSEL_ALL_NATIONALITY_IDS GROUP BY id"});
    // The left join keeps every count; an id with no live Nationalities row, such as 0, shows a
    // null name.
    Ensure("SELECT * FROM QSEL_NAT_STAT",
           {"CREATE VIEW QSEL_NAT_STAT AS SELECT nat.name, qsel.* FROM QSEL_NATIONALITY_COUNT as qsel "
            "LEFT JOIN Nationalities as nat ON (qsel.id = nat.id and nat.deleted=false)"});
    // today() is the calendar date of the program's clock, asked for whenever the view is read.
    Ensure("SELECT * FROM QSEL_RUNNING_CLASSES",
           {"CREATE VIEW QSEL_RUNNING_CLASSES AS "
            "SELECT id From Classes WHERE [deleted]=False And [start]<=today() And today()<=[end]"});
    // Without a distinct, a student in two running classes appears twice.
    Ensure("SELECT * FROM QSEL_ENROLLED_STUDENTS",
           {"CREATE VIEW QSEL_ENROLLED_STUDENTS AS "
            "SELECT idstudent From StudentClass "
            "WHERE [deleted]=false and [idclass] in (SELECT * FROM QSEL_RUNNING_CLASSES)"});
    // Only classes with at least one live StudentClass row get a count; a class with none has no
    // row rather than a zero.
    Ensure("SELECT * FROM QSEL_STUDENTS_PER_CLASS",
           {"CREATE VIEW QSEL_STUDENTS_PER_CLASS AS "
            "SELECT count(idclass) as cnt, idclass FROM StudentClass  WHERE deleted=false GROUP BY idclass"});
    // The level is null for a class that is deleted or missing.
    Ensure("SELECT * FROM QSEL_CLASS_STAT",
           {"CREATE VIEW QSEL_CLASS_STAT AS "
            "SELECT [level], qsel.* FROM QSEL_STUDENTS_PER_CLASS AS qsel "
            "LEFT JOIN Classes AS cls ON (qsel.idclass=cls.id and cls.deleted=false)"});
}

// Steps owned by other modules run one after another, each wrapped in IgnoreFailure. The exception
// is T01, which goes through Ensure like the earlier steps.
void SchemaUpgrade::runSubsystemSteps()
{
    IgnoreFailure(ModuleInitialScores::EnsureScoreColumns);
    IgnoreFailure(ModuleClassInfo::EnsureClassInfoTable);
    Ensure("select * from T01",
           {"CREATE TABLE T01 ([tid] INTEGER, [t01] INTEGER, [t02] TEXT COLLATE NOCASE, [t03] INTEGER, "
            "[t04] TEXT COLLATE NOCASE, [t05] TEXT COLLATE NOCASE, [t06] TEXT COLLATE NOCASE, "
            "[t07] TEXT COLLATE NOCASE, [t08] TEXT COLLATE NOCASE, [t09] TEXT COLLATE NOCASE, "
            "[t10] TEXT COLLATE NOCASE, [deleted] INTEGER NOT NULL DEFAULT 0) "});
    IgnoreFailure(ParentModule::EnsureParentColumns);
    IgnoreFailure(ModuleEmergency::EnsureEmergencyColumns);
    IgnoreFailure(ModuleStudentClass::EnsureExamColumns);
    IgnoreFailure(ModuleDubaiStudent::EnsureExtendedColumns);
    // The appointment upgrade is a member call, so a temporary Appointment is made inside the
    // wrapped lambda.
    IgnoreFailure([] { Appointment().UpdateDB(); });
    IgnoreFailure(ModuleTeacherCalendar::EnsureCalendarTable);
    IgnoreFailure(updateFeeTables);
}

// Without the fee library, or with one that is not registered, the creation raises and the
// fee tables wait for a start that has it.
void SchemaUpgrade::updateFeeTables()
{
    // The class id is parsed from text into a QUuid; when creation raises, UpdateDB is never
    // reached.
    auto feeManager = com::ComponentObject<IFeeManager>::Create(QUuid::fromString(QLatin1String(FeeManagerClassId)));
    feeManager->UpdateDB(ModuleActionHelper::GetConnection());
}
