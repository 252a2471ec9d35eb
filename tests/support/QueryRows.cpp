/*
 * Runs queries on the program's shared connection; TableRows leads each row with its table's name.
 */
#include "QueryRows.h"

#include "ModuleActionHelper.h"

std::vector<std::string> QueryRows(const QString& sql)
{
    return RowsOf(ModuleActionHelper::GetConnection(), sql);
}

std::vector<std::string> TableRows(std::initializer_list<const char*> tables)
{
    std::vector<std::string> all;
    for (const char* table : tables) {
        // Ordering by rowid keeps the rows as stored, so two snapshots compare row by row.
        for (const std::string& row : QueryRows(QStringLiteral("select * from %1 order by rowid").arg(QLatin1String(table))))
            all.push_back(std::string(table) + ": " + row);
    }
    return all;
}
