/*
 * Adds a nationality name unless a live one with the same letters is already listed, ignoring case
 * and surrounding spaces.
 */
#include "ModuleNationalities.h"

#include "Connection.h"
#include "ModuleActionHelper.h"
#include "RecordSetWrapper.h"
#include "RowStatements.h"
#include "Transaction.h"

namespace {

// Compared in capital letters in the program, so that letters beyond the Latin alphabet count too.
bool IsListed(const QString& capitals)
{
    for (RecordSetWrapper rows(ModuleActionHelper::GetConnection().Execute(
             QStringLiteral("select name from Nationalities where [deleted]=false")));
         rows.Ready(); rows.MoveNext()) {
        if (rows.Value(QStringLiteral("name")).toText().toUpper() == capitals)
            return true;
    }
    return false;
}

}

namespace ModuleNationalities {

std::optional<qint32> Add(const QString& name)
{
    const QString trimmed = name.trimmed();
    std::optional<qint32> id;
    // The check and the insert run in one transaction; when the name is already listed, id stays
    // empty and the caller gets no value, so " french " and "FRENCH" count as the same name.
    Transaction::Run([&] {
        if (IsListed(trimmed.toUpper()))
            return;
        ado::Connection& connection = ModuleActionHelper::GetConnection();
        ado::RowStatements::Insert(connection, QStringLiteral("Nationalities"),
                                   {{QStringLiteral("name"), ado::ParameterType::Text, trimmed}});
        id = static_cast<qint32>(connection.LastInsertId());
    });
    return id;
}

}
