#include "ModuleTeacherCalendar.h"

#include "Command.h"
#include "ModuleActionHelper.h"
#include "ModuleSchema.h"
#include "ModuleStart.h"
#include "Teacher.h"
#include "Transaction.h"

namespace ModuleTeacherCalendar {

using ado::ParameterType;

void EnsureCalendarTable()
{
    ModuleSchema::Ensure("select * from TeacherCalendar",
                         {"create table TeacherCalendar ( [tid] INTEGER, [date] REAL, [presence] INTEGER  ) ",
                          "create index TeacherCalendarTidIndex on TeacherCalendar ([tid],[date]) "});
}

void InsertDay(qint32 tid, double day, qint32 presence)
{
    ado::Command insert(ModuleActionHelper::GetConnection(),
                        QStringLiteral("insert into TeacherCalendar ([tid],[date],[presence])values( ?, ?, ? ) "));
    insert.AppendParameter(ParameterType::Integer, tid);
    insert.AppendParameter(ParameterType::Double, ModuleStart::DateOnly(day));
    insert.AppendParameter(ParameterType::Integer, presence);
    insert.Execute();
}

void SaveDay(qint32 tid, double day, qint32 presence)
{
    ado::Command update(ModuleActionHelper::GetConnection(),
                        QStringLiteral("update TeacherCalendar set [presence] = ? where [tid] = ? and [date] = ? "));
    update.AppendParameter(ParameterType::Integer, presence);
    update.AppendParameter(ParameterType::Integer, tid);
    update.AppendParameter(ParameterType::Double, ModuleStart::DateOnly(day));
    qint64 changed = 0;
    update.Execute(&changed);
    if (changed == 0)
        InsertDay(tid, day, presence);
}

void SaveDays(qint32 tid, const std::vector<TeacherCalendarData>& days)
{
    Transaction::Run([&] {
        for (const TeacherCalendarData& day : days)
            SaveDay(tid, day.d, day.V);
    });
}

RecordSetWrapper ReadDays(const Teacher& person, double from, double to)
{
    ado::Command query(ModuleActionHelper::GetConnection(),
                       QStringLiteral("select * from TeacherCalendar where [tid]=? and ?<=[date] and [date]<=? "
                                      "order by [date] asc"));
    query.AppendParameter(ParameterType::Integer, person.id());
    query.AppendParameter(ParameterType::Double, ModuleStart::DateOnly(from));
    query.AppendParameter(ParameterType::Double, ModuleStart::DateOnly(to));
    return RecordSetWrapper(query.Execute());
}

}
