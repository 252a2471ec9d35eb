/*
 * Builds each staff test's starting state. It copies the starting database into the program
 * folder, adds a secretary account and runs the staff schema steps. It then logs that account in
 * and registers the staff storage commands, with the clock seam pinned to a fixed moment. The
 * helpers reach storage only through the action manager's named commands and the module
 * connection, the same path the editor takes. The destructor removes any statement hook a test
 * left on the connection.
 */
#include "StaffFixture.h"

#include "ActionManager.h"
#include "Connection.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"
#include "QueryRows.h"
#include "SecurityManager.h"
#include "StaffCommands.h"
#include "SchemaRunner.h"
#include "ScriptedLogin.h"
#include "StaffSchema.h"
#include "TestAccounts.h"

#include <QFile>
#include <gtest/gtest.h>
#include <map>

// A fixed day, so that code reading the date sees the same day on every run.
const QDate StaffFixture::Today(2024, 5, 15);

// The time is the day number of Today plus 0.4375 of a day, and 0.4375 × 24 = 10.5 hours, which is
// 10:30. The seam's lambda reads now on each call, so a test can move the clock by assigning to
// now.
StaffFixture::StaffFixture()
    : now(DayNumber::FromDate(Today) + 0.4375), clock(Clock::seam(), [this] { return now; })
{
    EXPECT_TRUE(QFile::copy(QStringLiteral(STARTING_DATABASE), databasePath()));
    // The copy is made readable and writable by its owner so the tests can write to it whatever
    // permissions it arrived with.
    QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
    const QStringList accounts = TestAccounts::Table({{"office", "secret", {SecurityManager::Secretaries}}});
    // Statements are run from index 1 onward, so entry 0 of the table is not executed.
    for (qsizetype index = 1; index < accounts.size(); ++index)
        execute(accounts[index]);
    SchemaRunner::Run(StaffSchema::Steps());
    EXPECT_TRUE(ScriptedLogin::LogIn("office", "secret"));
    RegisterCommands(StaffCommands::Table());
}

StaffFixture::~StaffFixture()
{
    try {
        // Throwing from a destructor would end the program, so an AppError from reaching the
        // connection is caught here.
        ModuleActionHelper::GetConnection().setStatementHook({});
    } catch (const AppError&) {
        // No connection, no hook.
    }
}

void StaffFixture::execute(const QString& sql)
{
    ModuleActionHelper::GetConnection().Execute(sql);
}

// Builds the record only, so its id stays at the new-record value of 0 until a storing command
// sets it.
std::shared_ptr<Teacher> StaffFixture::person(const QString& firstName, const QString& surname, qint32 kind)
{
    auto record = std::make_shared<Teacher>();
    record->setFirstName(firstName);
    record->setSurname(surname);
    record->settflag(kind);
    return record;
}

std::shared_ptr<Teacher> StaffFixture::store(const QString& firstName, const QString& surname, qint32 kind)
{
    auto record = person(firstName, surname, kind);
    // The command writes the new id into the shared record, so the pointer returned to the caller
    // carries that id.
    save(QStringLiteral("New Teacher DB"), record);
    return record;
}

void StaffFixture::save(const QString& command, const std::shared_ptr<Teacher>& record)
{
    ActionManager::instance().Execute(command, Variant::FromObject(record));
}

// The command appends into the shared list named by "collection", picking persons by "tflag", and
// the list is then copied out to the caller.
TeacherList StaffFixture::fill(qint32 kind)
{
    auto persons = std::make_shared<TeacherList>();
    const std::map<QString, Variant> request = {{QStringLiteral("collection"), Variant::FromObject(persons)},
                                                {QStringLiteral("tflag"), Variant(kind)}};
    ActionManager::instance().Execute(QStringLiteral("Fill Teacher List"), Variant::FromObject(request));
    return *persons;
}

// When work raises nothing, the failure is recorded and an error numbered 0 with empty texts is
// returned, so callers can still read its fields.
AppError StaffFixture::raised(const std::function<void()>& work)
{
    try {
        work();
    } catch (const AppError& error) {
        return error;
    }
    ADD_FAILURE() << "nothing was raised";
    return AppError(0, QString(), QString());
}

void StaffFixture::failStatementsContaining(const QString& text)
{
    // The text is captured by value and matched without regard to case before each statement runs.
    // The hook stays in place until a test replaces it or the fixture's destructor clears it.
    ModuleActionHelper::GetConnection().setStatementHook([text](const QString& sql) {
        if (sql.contains(text, Qt::CaseInsensitive))
            throw AppError(AppError::DatabaseError, QStringLiteral("Database"), QStringLiteral("injected failure"));
    });
}
