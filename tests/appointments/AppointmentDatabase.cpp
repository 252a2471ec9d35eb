/*
 * Gives each appointment test a new database file with the Appointments schema and a clock it
 * controls. Helpers bypass Appointment's own saving: they run raw SQL and raw inserts, set the id
 * counter, inject failures and load rows. All of them use the connection that ModuleActionHelper
 * returns.
 */
#include "AppointmentDatabase.h"

#include "AppError.h"
#include "Command.h"
#include "Connection.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"

const QDate AppointmentDatabase::Today(2024, 5, 15);

// The clock starts at today's day number plus 0.4375 of a day, which is 10.5 hours, or 10:30. The
// seam's lambda reads now on every call, so changing now moves the clock.
AppointmentDatabase::AppointmentDatabase()
    : now(DayNumber::FromDate(Today) + 0.4375), clock(Clock::seam(), [this] { return now; })
{
    // An empty file is made first, so that UpdateDB builds the table from nothing.
    makeDatabase(databasePath(), {});
    Appointment().UpdateDB();
}

double AppointmentDatabase::day(int offset)
{
    return DayNumber::FromDate(Today.addDays(offset));
}

void AppointmentDatabase::execute(const QString& sql)
{
    ModuleActionHelper::GetConnection().Execute(sql);
}

qint64 AppointmentDatabase::store(const QString& caller, double date, double time)
{
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    ado::Command insert(connection,
                        "insert into Appointments (CallerName, AppointmentDate, AppointmentTime) values (?, ?, ?)");
    insert.AppendParameter(ado::ParameterType::Text, caller);
    insert.AppendParameter(ado::ParameterType::Double, date);
    insert.AppendParameter(ado::ParameterType::Double, time);
    insert.Execute();
    return connection.LastInsertId();
}

void AppointmentDatabase::continueIdsFrom(qint64 lastId)
{
    // The counter row exists only after a first insert.
    execute("insert into sqlite_sequence (name, seq) select 'Appointments', 0 "
            "where not exists (select 1 from sqlite_sequence where name='Appointments')");
    // Setting seq to lastId makes AUTOINCREMENT give lastId + 1 next; for example, 40000 gives
    // 40001.
    execute(QStringLiteral("update sqlite_sequence set seq=%1 where name='Appointments'").arg(lastId));
}

void AppointmentDatabase::failInserts(bool fail)
{
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    if (!fail) {
        connection.setStatementHook(nullptr);
        return;
    }
    // The hook receives each statement's SQL; the case-insensitive prefix match throws only for
    // inserts into Appointments.
    connection.setStatementHook([](const QString& sql) {
        if (sql.startsWith(QLatin1String("insert into Appointments"), Qt::CaseInsensitive))
            throw AppError(AppError::DatabaseError, QStringLiteral("Database"), QStringLiteral("The disk is full"));
    });
}

std::vector<std::shared_ptr<Appointment>> AppointmentDatabase::loadAll()
{
    std::vector<std::shared_ptr<Appointment>> loaded;
    for (RecordSetWrapper rows = Appointment::LoadBatch(); rows.Ready(); rows.MoveNext()) {
        auto record = std::make_shared<Appointment>();
        record->LoadFromDB(rows);
        loaded.push_back(record);
    }
    return loaded;
}
