/*
 * Builds the database every report test starts from and lets tests store rows in it directly. The
 * constructor makes the upgraded database from the joined schema steps, adds an office account in
 * the Secretaries group and logs it in, while the clock seam answers a fixed day number. Each
 * store helper runs a plain insert through the shared connection and answers the id of the row it
 * made. lastWorkbook reads back the newest workbook the recorder saw opened.
 */
#include "ReportsFixture.h"

#include "ClassSchema.h"
#include "Connection.h"
#include "CoreSchema.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"
#include "ReportSchema.h"
#include "SecurityManager.h"
#include "StaffSchema.h"
#include "StudentSchema.h"
#include "UpgradedDatabase.h"

#include <stdexcept>

// The clock answers half a day past the start of 15 May 2024, so code that drops the time part
// still lands on that date.
ReportsFixture::ReportsFixture() : clock(Clock::seam(), [] { return DayNumber::FromDate(QDate(2024, 5, 15)) + 0.5; })
{
    // One database is made from the steps of all five schemas joined into a single list.
    UpgradedDatabase::Make(databasePath(),
                           UpgradedDatabase::Joined({CoreSchema::Steps(), StudentSchema::Steps(), ClassSchema::Steps(),
                                                     StaffSchema::Steps(), ReportSchema::Steps()}));
    UpgradedDatabase::AddAccounts({{"office", "secret", {SecurityManager::Secretaries}}});
    // The login uses the same name, password and group as the account just added.
    UpgradedDatabase::LogIn({"office", "secret", {SecurityManager::Secretaries}});
}

void ReportsFixture::execute(const QString& sql)
{
    ModuleActionHelper::GetConnection().Execute(sql);
}

qint32 ReportsFixture::storeTeacher(const QString& firstName, const QString& surname, int tflag, bool deleted)
{
    execute(QStringLiteral("insert into Teachers (firstname, surname, tflag, deleted) values ('%1', '%2', %3, %4)")
                .arg(firstName, surname)
                .arg(tflag)
                .arg(deleted ? 1 : 0));
    // LastInsertId is read straight after the insert on the same connection, so it names the row
    // just stored; it is narrowed to qint32.
    return static_cast<qint32>(ModuleActionHelper::GetConnection().LastInsertId());
}

qint32 ReportsFixture::storeClass(const QString& level, const QString& code, const QDate& start, const QDate& end,
                                  qint32 teacherId, const QString& days, bool deleted)
{
    // The dates go in unquoted as day numbers; level, code and days are quoted text.
    execute(QStringLiteral("insert into Classes ([level], [codeschool], [start], [end], [idteacher], [days], [deleted]) "
                           "values ('%1', '%2', %3, %4, %5, '%6', %7)")
                .arg(level, code)
                .arg(DayNumber::FromDate(start))
                .arg(DayNumber::FromDate(end))
                .arg(teacherId)
                .arg(days)
                .arg(deleted ? 1 : 0));
    return static_cast<qint32>(ModuleActionHelper::GetConnection().LastInsertId());
}

qint32 ReportsFixture::storeStudent(const QString& firstName, const QString& surname, int gender)
{
    execute(QStringLiteral("insert into Students (firstname, surname, gender) values ('%1', '%2', %3)")
                .arg(firstName, surname)
                .arg(gender));
    return static_cast<qint32>(ModuleActionHelper::GetConnection().LastInsertId());
}

void ReportsFixture::enrol(qint32 studentId, qint32 classId, bool deleted)
{
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass, deleted) values (%1, %2, %3)")
                .arg(studentId)
                .arg(classId)
                .arg(deleted ? 1 : 0));
}

WorkbookReadBack ReportsFixture::lastWorkbook() const
{
    // Throwing instead of answering an empty read-back makes a test that expected a workbook fail.
    if (opened().isEmpty())
        throw std::runtime_error("no workbook was opened");
    return WorkbookReadBack(opened().last());
}
