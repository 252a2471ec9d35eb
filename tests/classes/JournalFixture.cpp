/*
 * Extends ClassesFixture for journal tests. The constructor adds the Exams and Students columns
 * that the journal tests write and read. The helpers store a class with its weekdays and enrol
 * students into it, each giving the new row's id from the connection's last insert.
 */
#include "JournalFixture.h"

#include "Connection.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"

JournalFixture::JournalFixture()
{
    // The columns are added once per test, after ClassesFixture has upgraded the schema.
    for (const char* column : {"score2 INTEGER", "sertno INTEGER"})
        execute(QStringLiteral("alter table Exams add column %1").arg(QLatin1String(column)));
    for (const char* column : {"secondname TEXT", "phonemather TEXT"})
        execute(QStringLiteral("alter table Students add column %1").arg(QLatin1String(column)));
}

std::shared_ptr<Class> JournalFixture::storeJournalClass(const QString& level, const QString& days, const QDate& first,
                                                         const QDate& last)
{
    auto record = std::make_shared<Class>();
    record->setLevel(level);
    record->setDays(days);
    record->setDateStart(dayOf(first));
    record->setDateEnd(dayOf(last));
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    connection.Execute(QStringLiteral("insert into Classes ([level],[start],[end],[days]) values ('%1', %2, %3, '%4')")
                           .arg(level)
                           .arg(record->DateStart())
                           .arg(record->DateEnd())
                           .arg(days));
    // The id from the insert is set on the record so the record can be handed to the journal and
    // to enrol.
    record->setId(static_cast<qint32>(connection.LastInsertId()));
    return record;
}

qint32 JournalFixture::enrol(const std::shared_ptr<Class>& record, const QString& firstName, const QString& surname)
{
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    // Fixed values fill the other student columns. The student row must exist before the
    // StudentClass row that links it to the class.
    connection.Execute(QStringLiteral("insert into Students (firstname, surname, secondname, phonemather, phonehome) "
                                      "values ('%1', '%2', 'Mid', '555', '123')")
                           .arg(firstName, surname));
    const auto id = static_cast<qint32>(connection.LastInsertId());
    connection.Execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (%1, %2)").arg(id).arg(record->id()));
    return id;
}

double JournalFixture::dayOf(const QDate& date)
{
    return DayNumber::FromDate(date);
}
