/*
 * Stores the course titles in table ClassLevels. Deletion only sets the deleted flag, and every
 * read skips flagged rows. SaveClassLevels replaces the whole list inside one transaction and,
 * when given the list a window loaded, first checks that the stored list is still that one. Every
 * write path rejects an empty or blank title before it writes anything.
 */
#include "ModuleActionHelperClassLevels.h"

#include "AppError.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "RecordSetWrapper.h"
#include "RowClaim.h"
#include "RowStatements.h"
#include "Transaction.h"

#include <algorithm>

namespace ModuleActionHelper {

namespace {

const QString Table = QStringLiteral("ClassLevels");
const QString Live = QStringLiteral("[deleted]=false");
const QString Source = QStringLiteral("ActonAddNewClassLevel");

// Raises 666 when the stored titles are no longer the ones loaded (in order and by name), that is
// when another copy of the program saved its list meanwhile.
void checkUnchanged(const std::vector<ClassLevel>& loaded)
{
    const std::vector<ClassLevel> stored = LoadClassLevels();
    const auto sameTitle = [](const ClassLevel& one, const ClassLevel& other) {
        return one.level == other.level && one.name == other.name;
    };
    // The four-iterator form also counts a list of a different length as changed.
    if (!std::equal(stored.begin(), stored.end(), loaded.begin(), loaded.end(), sameTitle))
        ado::RowClaim::Refuse(true, Source, QStringLiteral("The list of course titles"));
}

// A title of blanks names nothing: the class dialog would offer an empty choice.
void checkName(const QString& name)
{
    if (name.trimmed().isEmpty())
        throw AppError(AppError::UserMessage, Source, QStringLiteral("A course title cannot be empty. Nothing was saved."));
}

}

std::vector<ClassLevel> LoadClassLevels()
{
    RecordSetWrapper rows(
        GetConnection().Execute(QStringLiteral("select * from ClassLevels where [deleted]=false order by [level] asc")));
    std::vector<ClassLevel> levels;
    // Each row becomes one ClassLevel in the order of its position.
    for (; rows.Ready(); rows.MoveNext())
        levels.push_back({rows.Value(QStringLiteral("level")).toInt(), rows.Value(QStringLiteral("name")).toText()});
    return levels;
}

bool ClassLevelExists(const QString& name)
{
    // Reads the whole list from the database on every call.
    for (const ClassLevel& level : LoadClassLevels()) {
        if (level.name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void SaveClassLevels(const std::vector<ClassLevel>& levels, const std::vector<ClassLevel>* loaded)
{
    // All names are checked before the transaction opens, so one bad title stops the save before
    // anything is written.
    for (const ClassLevel& level : levels)
        checkName(level.name);
    Transaction::Run([&] {
        // The check runs inside the transaction, so the list it compares is the one the writes
        // replace.
        if (loaded)
            checkUnchanged(*loaded);
        ado::Connection& connection = GetConnection();
        // The empty condition marks every row deleted, including rows already deleted, before the
        // new list is inserted.
        ado::RowStatements::Update(connection, Table, {{QStringLiteral("deleted"), ado::ParameterType::Boolean, true}}, {});
        for (const ClassLevel& level : levels)
            ado::RowStatements::Insert(connection, Table,
                                       {{QStringLiteral("level"), ado::ParameterType::Integer, level.level},
                                        {QStringLiteral("name"), ado::ParameterType::Text, level.name}});
    });
}

void InsertClassLevel(const QString& name)
{
    checkName(name);
    // No level column is written, so the title has no position.
    ado::RowStatements::Insert(GetConnection(), Table, {{QStringLiteral("name"), ado::ParameterType::Text, name}});
}

void DeleteClassLevel(const QString& name)
{
    // Update gives the number of rows it changed; 0 means no live title of that name was left to
    // delete.
    if (ado::RowStatements::Update(GetConnection(), Table,
                                   {{QStringLiteral("deleted"), ado::ParameterType::Boolean, true}},
                                   {{QStringLiteral("name"), ado::ParameterType::Text, name}}, Live) == 0)
        ado::RowClaim::Refuse(false, Source, QStringLiteral("The course title \"%1\"").arg(name));
}

}
