/*
 * Loads classes from Classes joined with their live teacher's names, each with its times of day
 * from CL01. Execute picks one of four filter queries by the request's flt, writes the excluded
 * ids into its text, binds today's date to each placeholder, reads inside a read transaction and
 * appends the classes to the request's col. Reload runs the one-class query the same way.
 * ReadClass builds a Class from the current row and calls LoadTimes, whose query also runs inside
 * the caller's read transaction.
 */
#include "ActionFillClassesDB.h"

#include "AppError.h"
#include "Class.h"
#include "Command.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleStart.h"
#include "ReadTransaction.h"
#include "RecordSetWrapper.h"
#include "SecurityManager.h"
#include "SelectClassesData.h"

#include <QStringList>
#include <array>

namespace {

// A filter's SQL and the number of its ? placeholders, each bound to today's date: 0, 2, 3 and 1
// for filters 1 to 4.
struct FilterQuery {
    const char* sql;
    int todayParameters;
};

// The queries of filters 1 to 4; the teacher's names come after the columns of Classes.
const std::array<FilterQuery, 4> Queries = {{
    {"select Classes.*, Teachers.firstname, Teachers.surname from Classes LEFT  JOIN Teachers ON "
     "(Classes.idteacher = Teachers.id and Teachers.deleted=false) where Classes.deleted=false  %excluded% "
     "order by [start],[end] asc",
     0},
    {"select Classes.*, Teachers.firstname, Teachers.surname from Classes LEFT JOIN Teachers ON "
     "(Classes.idteacher = Teachers.id and Teachers.deleted=false) where Classes.deleted=false and "
     "([start] <= ? and ? <= [end])  %excluded% order by [start],[end] asc",
     2},
    {"select Classes.*, Teachers.firstname, Teachers.surname from Classes LEFT  JOIN Teachers ON "
     "(Classes.idteacher = Teachers.id and Teachers.deleted=false) where Classes.deleted=false and "
     "(([start] <= ? and ? <= [end]) or ? <= [start])  %excluded% order by [start],[end] asc",
     3},
    {"select Classes.*, Teachers.firstname, Teachers.surname from Classes LEFT  JOIN Teachers ON "
     "(Classes.idteacher = Teachers.id and Teachers.deleted=false) where Classes.deleted=false and "
     "? <= [start]  %excluded% order by [start],[end] asc",
     1},
}};

// The same columns for one class by id, with no exclusion and no ordering.
const char* const OneClass =
    "select Classes.*, Teachers.firstname, Teachers.surname from Classes LEFT JOIN Teachers ON "
    "(Classes.idteacher = Teachers.id and Teachers.deleted=false) where Classes.deleted=false and Classes.id=?";

// The ids are numbers the program holds, never user text, so they may stand in the SQL text.
QString ExclusionClause(const std::vector<qint32>& ids)
{
    // With no ids the marker " %excluded% " is replaced by nothing, which also takes its two
    // spaces, so "deleted=false  %excluded% order" becomes "deleted=false order".
    if (ids.empty())
        return QString();
    QStringList numbers;
    for (const qint32 id : ids)
        numbers << QString::number(id);
    // Ids 3 and 7 give " and not Classes.id in (3,7) ", whose outer spaces keep the words apart.
    return QStringLiteral(" and not Classes.id in (") + numbers.join(QLatin1Char(',')) + QStringLiteral(") ");
}

}

void ActionFillClassesDB::Execute(Variant par)
{
    // Reading classes is for teachers too; only writing them is kept for the office.
    SecurityManager::instance().Demand(SecurityManager::Teachers);
    const auto request = par.object<std::shared_ptr<SelectClassesData>>();
    // Checked before indexing: flt 0 or 5 throws before any query runs, and col is left unchanged.
    if (request->flt < 1 || request->flt > static_cast<qint32>(Queries.size()))
        throw AppError(AppError::InternalError, QStringLiteral("ActionFillClassesDB"),
                       QStringLiteral("There is no class filter %1").arg(request->flt));
    // Filter 1 takes every live class, 2 those running today, 3 those running today or starting
    // later, 4 only those whose first day is today or later.
    const FilterQuery& query = Queries[request->flt - 1];
    // Read once, as a date only, so every placeholder and every row compares with the same day.
    const double today = ModuleStart::DateOnly(ModuleStart::Now());

    QString sql = QString::fromLatin1(query.sql);
    sql.replace(QStringLiteral(" %excluded% "), ExclusionClause(request->ExcludeClasses));
    ado::Command select(ModuleActionHelper::GetConnection(), sql);
    // Placeholders are bound in order, all with the same date.
    for (int parameter = 0; parameter < query.todayParameters; ++parameter)
        select.AppendParameter(ado::ParameterType::Date, Variant::FromDate(today));

    // Each class's row and its times as one save of another copy left them, never two.
    const ado::ReadTransaction read(ModuleActionHelper::GetConnection());
    // A Null column reads as the empty value, so one incomplete row never stops the list.
    RecordSetWrapper rows(select.Execute());
    // Classes are gathered here and appended only once every row is read, so an exception while
    // reading leaves col as it was.
    std::vector<std::shared_ptr<Class>> loaded;
    for (; rows.Ready(); rows.MoveNext())
        loaded.push_back(ReadClass(rows));
    // Appended after what col already holds; nothing there is removed and repeated ids are not
    // merged.
    request->col.insert(request->col.end(), loaded.begin(), loaded.end());
}

std::shared_ptr<Class> ActionFillClassesDB::Reload(qint32 id)
{
    ado::Command select(ModuleActionHelper::GetConnection(), QString::fromLatin1(OneClass));
    select.AppendParameter(ado::ParameterType::Integer, id);
    const ado::ReadTransaction read(ModuleActionHelper::GetConnection());
    RecordSetWrapper rows(select.Execute());
    // The query excludes deleted classes, so a deleted or unknown id gives nullptr.
    return rows.Ready() ? ReadClass(rows) : nullptr;
}

std::shared_ptr<Class> ActionFillClassesDB::ReadClass(RecordSetWrapper& rows)
{
    auto record = std::make_shared<Class>();
    // Columns 0 to 7 are read by position from Classes.*; the joined teacher columns come after
    // them and are read by name.
    record->setId(rows.Value(0).toInt());
    record->setLevel(rows.Value(1).toText());
    record->setCollegeCode(rows.Value(2).toText());
    record->setSchoolCode(rows.Value(3).toText());
    record->setDateStart(rows.Value(4).toDate());
    record->setDateEnd(rows.Value(5).toDate());
    record->setTeacherID(rows.Value(6).toInt());
    record->setDays(rows.Value(7).toText());
    record->setRowVersion(rows.Value(QStringLiteral("rowversion")).toInteger());
    // With no live teacher the LEFT JOIN gives Null names, which read as empty, so the name
    // becomes a single space.
    record->setTeacherName(rows.Value(QStringLiteral("firstname")).toText() + QLatin1Char(' ')
                           + rows.Value(QStringLiteral("surname")).toText());
    LoadTimes(*record);
    return record;
}

void ActionFillClassesDB::LoadTimes(Class& record)
{
    // The id is a number, written straight into the SQL; only times not marked deleted are read.
    RecordSetWrapper rows(ModuleActionHelper::GetConnection().Execute(
        QStringLiteral("select * from CL01 where [deleted]=false and [cl01]=") + QString::number(record.id())));
    // Each row overwrites the times, so with several rows the last one returned wins; with none
    // the class keeps its default times.
    for (; rows.Ready(); rows.MoveNext()) {
        record.setTimeStart(rows.Value(QStringLiteral("cl02")).toDate());
        record.setTimeEnd(rows.Value(QStringLiteral("cl03")).toDate());
    }
}
