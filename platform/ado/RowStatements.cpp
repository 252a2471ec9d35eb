/*
 * Builds insert, update and delete statements with bracketed column names and "?" markers. One
 * helper binds the values in the order the markers appear. Update binds the set values first and
 * then the keys, matching "set … where …"; the condition is added as text and binds nothing.
 * UpdateElseInsert uses Update's count of changed rows to decide whether to insert.
 */
#include "RowStatements.h"

#include "Connection.h"

#include <QStringList>

namespace ado {

namespace {

// "[a]=? and [b]=?" (or the given separator) over the columns.
QString assignments(const ColumnValues& columns, const QString& separator)
{
    QStringList parts;
    for (const ColumnValue& column : columns)
        parts << QStringLiteral("[%1]=?").arg(column.column);
    return parts.join(separator);
}

QString whereClause(const ColumnValues& keys, const QString& condition)
{
    QStringList conditions;
    if (!keys.empty())
        conditions << assignments(keys, QStringLiteral(" and "));
    if (!condition.isEmpty())
        conditions << condition;
    // Without keys or a condition there is no where clause, and the update or delete reaches every
    // row of the table.
    return conditions.isEmpty() ? QString() : QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
}

qint64 run(Connection& connection, const QString& sql, const std::vector<const ColumnValues*>& parameters)
{
    Command command(connection, sql);
    // The lists are bound in the order given, which must be the order of their markers in the SQL.
    for (const ColumnValues* columns : parameters) {
        for (const ColumnValue& column : *columns)
            command.AppendParameter(column.type, column.value);
    }
    qint64 changed = 0;
    command.Execute(&changed);
    return changed;
}

}

namespace RowStatements {

qint64 Insert(Connection& connection, const QString& table, const ColumnValues& columns)
{
    QStringList names;
    QStringList markers;
    for (const ColumnValue& column : columns) {
        names << QStringLiteral("[%1]").arg(column.column);
        markers << QStringLiteral("?");
    }
    return run(connection,
               QStringLiteral("insert into %1 (%2) values (%3)")
                   .arg(table, names.join(QLatin1Char(',')), markers.join(QLatin1Char(','))),
               {&columns});
}

qint64 Update(Connection& connection, const QString& table, const ColumnValues& values, const ColumnValues& keys,
              const QString& condition)
{
    // With nothing to set there is no assignment to write, so nothing runs.
    if (values.empty())
        return 0;
    return run(connection,
               QStringLiteral("update %1 set %2").arg(table, assignments(values, QStringLiteral(","))) +
                   whereClause(keys, condition),
               {&values, &keys});
}

void UpdateElseInsert(Connection& connection, const QString& table, const ColumnValues& values,
                      const ColumnValues& keys, const QString& condition)
{
    if (Update(connection, table, values, keys, condition) > 0)
        return;
    // Keys come first, then values, in one list, so the insert's names, markers and bound values
    // line up. Example: key id=7 and value name='Ann' give "insert into T ([id],[name]) values
    // (?,?)", bound 7 then 'Ann'.
    ColumnValues row = keys;
    row.insert(row.end(), values.begin(), values.end());
    // The condition applies to the update only; the inserted row carries just the keys and values.
    Insert(connection, table, row);
}

qint64 Delete(Connection& connection, const QString& table, const ColumnValues& keys)
{
    return run(connection, QStringLiteral("delete from %1").arg(table) + whereClause(keys, QString()), {&keys});
}

}

}
