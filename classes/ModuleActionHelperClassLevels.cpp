#include "ModuleActionHelperClassLevels.h"

#include "AppError.h"
#include "Command.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "RecordSetWrapper.h"

#include <algorithm>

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

void CheckClassLevelsUnchanged(const std::vector<ClassLevel>& loaded)
{
    const std::vector<ClassLevel> stored = LoadClassLevels();
    const auto sameTitle = [](const ClassLevel& one, const ClassLevel& other) {
        return one.level == other.level && one.name == other.name;
    };
    if (!std::equal(stored.begin(), stored.end(), loaded.begin(), loaded.end(), sameTitle))
        throw AppError(AppError::UserMessage, QStringLiteral("ActonAddNewClassLevel"),
                       QStringLiteral("The course titles were changed in another copy of the program after you opened "
                                      "them. Nothing was saved: open them again and repeat your changes."));
}

void InsertClassLevel(const QString& name)
{
    ado::Command insert(GetConnection(), QStringLiteral("insert into ClassLevels ([name]) values (?)"));
    insert.AppendParameter(ado::ParameterType::Text, name);
    insert.Execute();
}

}
