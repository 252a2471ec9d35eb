/*
 * Keeps each person's day statuses in TeacherCalendar, one row per person and day. SaveDay updates
 * a day's row and inserts one only when none was updated; ChangeDays runs those saves in one
 * transaction after checking that the person is still live and that every day still holds the
 * status the calendar showed. Days are bound through ModuleStart::DateOnly on every insert, update
 * and read, so a day carrying a time matches the row of its calendar day.
 */
#include "ModuleTeacherCalendar.h"

#include "AppError.h"
#include "Command.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"
#include "ModuleSchema.h"
#include "ModuleStart.h"
#include "RecordValue.h"
#include "RowClaim.h"
#include "Teacher.h"
#include "Transaction.h"

#include <QLocale>

namespace ModuleTeacherCalendar {

using ado::ParameterType;

// {1} is replaced by the person's full name and {2} by the refused day, formatted by the locale.
const QString ChangedElsewhereWords = QStringLiteral(
    "Another copy of the program stored the time off of \"{1}\" on {2} after this month was shown, so nothing was "
    "stored. The month was read again and shows what the other copy stored. Check it and click again.");

namespace {

// A day that is no date would be stored as a row without one.
void checkDay(double day)
{
    // Raises before any statement is built, so a bad day reaches no table.
    RecordValue::CheckDate(day, QStringLiteral("Time off day"), QStringLiteral("ModuleTeacherCalendar"));
}

}

void EnsureCalendarTable()
{
    // The index on person and day serves StoredDay, SaveDay and ReadDays, which all filter by
    // both.
    ModuleSchema::Ensure("select * from TeacherCalendar",
                         {"create table TeacherCalendar ( [tid] INTEGER, [date] REAL, [presence] INTEGER  ) ",
                          "create index TeacherCalendarTidIndex on TeacherCalendar ([tid],[date]) "});
}

void InsertDay(qint32 tid, double day, qint32 presence)
{
    checkDay(day);
    ado::Command insert(ModuleActionHelper::GetConnection(),
                        QStringLiteral("insert into TeacherCalendar ([tid],[date],[presence])values( ?, ?, ? ) "));
    insert.AppendParameter(ParameterType::Integer, tid);
    // Reduced to the calendar day, as SaveDay and StoredDay bind it, so their equality on [date]
    // finds this row.
    insert.AppendParameter(ParameterType::Double, ModuleStart::DateOnly(day));
    insert.AppendParameter(ParameterType::Integer, presence);
    insert.Execute();
}

void SaveDay(qint32 tid, double day, qint32 presence)
{
    checkDay(day);
    ado::Command update(ModuleActionHelper::GetConnection(),
                        QStringLiteral("update TeacherCalendar set [presence] = ? where [tid] = ? and [date] = ? "));
    update.AppendParameter(ParameterType::Integer, presence);
    update.AppendParameter(ParameterType::Integer, tid);
    update.AppendParameter(ParameterType::Double, ModuleStart::DateOnly(day));
    qint64 changed = 0;
    // The count of updated rows decides: 0 means no row for that day yet, e.g. a person's first
    // vacation day, so one is inserted.
    update.Execute(&changed);
    if (changed == 0)
        InsertDay(tid, day, presence);
}

qint32 StoredDay(qint32 tid, double day)
{
    ado::Command query(ModuleActionHelper::GetConnection(),
                       QStringLiteral("select [presence] from TeacherCalendar where [tid]=? and [date]=? "
                                      "order by rowid desc limit 1"));
    query.AppendParameter(ParameterType::Integer, tid);
    query.AppendParameter(ParameterType::Double, ModuleStart::DateOnly(day));
    RecordSetWrapper row(query.Execute());
    return row.Ready() ? row.Value(0).toInt() : TeacherCalendarData::Normal;
}

void ChangeDays(const Teacher& person, const std::vector<TeacherCalendarDayChange>& changes, const QString& refusal)
{
    // All days are checked before the transaction starts, so one bad day refuses the whole change.
    for (const TeacherCalendarDayChange& change : changes)
        checkDay(change.shown.d);
    // The transaction holds the write lock from its start: no other copy can store a day between
    // the comparison and the write.
    Transaction::Run([&] {
        // Days of a person another copy deleted would be stored beside no live person, unseen.
        ado::RowClaim::RequireLive(ModuleActionHelper::GetConnection(),
                                   {QStringLiteral("Teachers"), QStringLiteral("id"), person.id(),
                                    QStringLiteral("[deleted]=false")},
                                   QStringLiteral("ModuleTeacherCalendar"),
                                   QStringLiteral("The person \"%1\"").arg(person.FullName()));
        for (const TeacherCalendarDayChange& change : changes) {
            // This pass compares every day before the next one writes any, so one changed day
            // refuses the whole list with nothing written.
            if (StoredDay(person.id(), change.shown.d) != change.shown.V)
                throw AppError(AppError::UserMessage, QStringLiteral("ModuleTeacherCalendar"),
                               QString(refusal)
                                   .replace(QStringLiteral("{2}"), QLocale().toString(DayNumber::ToDate(change.shown.d),
                                                                                      QStringLiteral("dd MMM yyyy")))
                                   .replace(QStringLiteral("{1}"), person.FullName()));
        }
        for (const TeacherCalendarDayChange& change : changes) {
            // Days whose wanted status equals the shown one are skipped, so only real changes are
            // written.
            if (change.wanted != change.shown.V)
                SaveDay(person.id(), change.shown.d, change.wanted);
        }
    });
}

RecordSetWrapper ReadDays(const Teacher& person, double from, double to)
{
    ado::Command query(ModuleActionHelper::GetConnection(),
                       QStringLiteral("select * from TeacherCalendar where [tid]=? and ?<=[date] and [date]<=? "
                                      "order by [date] asc, rowid asc"));
    query.AppendParameter(ParameterType::Integer, person.id());
    // Both ends pass through DateOnly like the stored days, so a last day carrying a time still
    // includes that day's row.
    query.AppendParameter(ParameterType::Double, ModuleStart::DateOnly(from));
    query.AppendParameter(ParameterType::Double, ModuleStart::DateOnly(to));
    return RecordSetWrapper(query.Execute());
}

}
