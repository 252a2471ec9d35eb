#include "ModuleActionHelperClassLevels.h"

#include "Command.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "RecordSetWrapper.h"

namespace ModuleActionHelper {

std::vector<ClassLevel> LoadClassLevels()
{
    RecordSetWrapper rows(
        GetConnection().Execute(QStringLiteral("select * from ClassLevels where [deleted]=false order by [level] asc")));
    std::vector<ClassLevel> levels;
    for (; rows.Ready(); rows.MoveNext())
        levels.push_back({rows.Value(QStringLiteral("level")).toInt(), rows.Value(QStringLiteral("name")).toText()});
    return levels;
}

bool ClassLevelExists(const QString& name)
{
    for (const ClassLevel& level : LoadClassLevels()) {
        if (level.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void InsertClassLevel(const QString& name)
{
    ado::Command insert(GetConnection(), QStringLiteral("insert into ClassLevels ([name]) values (?)"));
    insert.AppendParameter(ado::ParameterType::Text, name);
    insert.Execute();
}

}
