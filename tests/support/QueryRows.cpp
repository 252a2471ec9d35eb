#include "QueryRows.h"

#include "Connection.h"
#include "ModuleActionHelper.h"
#include "Recordset.h"

#include <QStringList>

std::vector<std::string> QueryRows(const QString& sql)
{
    const auto result = ModuleActionHelper::GetConnection().Execute(sql);
    std::vector<std::string> lines;
    for (; !result->Eof(); result->MoveNext()) {
        QStringList fields;
        for (int i = 0; i < result->FieldCount(); ++i) {
            const Variant value = result->Value(i);
            fields << (value.isNull() ? QStringLiteral("NULL") : value.toText());
        }
        lines.push_back(fields.join(QLatin1Char('|')).toStdString());
    }
    return lines;
}

std::vector<std::string> TableRows(std::initializer_list<const char*> tables)
{
    std::vector<std::string> all;
    for (const char* table : tables) {
        for (const std::string& row : QueryRows(QStringLiteral("select * from %1 order by rowid").arg(QLatin1String(table))))
            all.push_back(std::string(table) + ": " + row);
    }
    return all;
}
