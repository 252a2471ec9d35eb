/*
 * Builds each student test's database. It copies the starting database into the program folder and
 * makes the copy writable, adds two login accounts, and runs the core, class and student schema
 * steps in one joined list. It then logs in as the office account and registers the student
 * commands. Helpers run SQL through the program's connection, snapshot the student tables and add
 * classes. StatementWatch hooks every statement so it can count them or fail those matching a
 * text.
 */
#include "StudentDatabase.h"

#include "ActionManager.h"
#include "AppError.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "Recordset.h"
#include "ClassSchema.h"
#include "CoreSchema.h"
#include "SchemaRunner.h"
#include "ScriptedLogin.h"
#include "UpgradedDatabase.h"
#include "StudentSchema.h"
#include "SecurityManager.h"
#include "StudentCommands.h"
#include "TestAccounts.h"
#include "QueryRows.h"

#include <QFile>
#include <QStringList>

StudentDatabase::StudentDatabase()
{
    EXPECT_TRUE(QFile::copy(STARTING_DATABASE, databasePath()));
    EXPECT_TRUE(QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner));
    {
        // A separate local connection adds the accounts and goes out of scope before the schema
        // steps run through the program's connection.
        ado::Connection own;
        own.Open(databasePath());
        // The starting database has table ST already; only the account rows are added.
        const QStringList statements = TestAccounts::Table({{"office", "secret", {3}}, {"teacher", "chalk", {2}}});
        for (qsizetype i = 1; i < statements.size(); ++i)
            own.Execute(statements[i]);
    }
    SchemaRunner::Run(UpgradedDatabase::Joined({CoreSchema::Steps(), ClassSchema::Steps(), StudentSchema::Steps()}));
    // Logging in as office, at level 3, lets the secretary-level commands run in the tests.
    EXPECT_TRUE(ScriptedLogin::LogIn("office", "secret"));
    RegisterCommands(StudentCommands::Table());
}

void StudentDatabase::execute(const QString& sql)
{
    ModuleActionHelper::GetConnection().Execute(sql);
}

Lines StudentDatabase::snapshot()
{
    return TableRows({"Students", "StudentClass", "EnrolmentForm", "Exams", "Attendance", "ClassChanges", "T03", "T04"});
}

qint32 StudentDatabase::addClass(const QString& level, double start, double end, qint32 teacherId)
{
    // Each class gets codes built from its level, so a class "Taught" has college code "C-Taught"
    // and school code "S-Taught". Every class has days "Mon-Wed", and the teacher id defaults from
    // the header.
    execute(QStringLiteral("insert into Classes (level, codecollege, codeschool, [start], [end], idteacher, days) "
                           "values ('%1', 'C-%1', 'S-%1', %2, %3, %4, 'Mon-Wed')")
                .arg(level)
                .arg(start)
                .arg(end)
                .arg(teacherId));
    return static_cast<qint32>(ModuleActionHelper::GetConnection().LastInsertId());
}

StatementWatch::StatementWatch(QString failing) : m_failing(std::move(failing))
{
    // Every statement counts, including one that is about to fail. An empty failing text only
    // counts, while a non-empty one fails any statement containing it, ignoring case.
    ModuleActionHelper::GetConnection().setStatementHook([this](const QString& sql) {
        ++m_count;
        if (!m_failing.isEmpty() && sql.contains(m_failing, Qt::CaseInsensitive))
            throw AppError(AppError::DatabaseError, QStringLiteral("Database"), QStringLiteral("disk I/O error"));
    });
}

StatementWatch::~StatementWatch()
{
    // Removing the hook means statements after the watch's scope are neither counted nor failed.
    ModuleActionHelper::GetConnection().setStatementHook(nullptr);
}
