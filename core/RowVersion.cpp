/*
 * Binds ado::RowClaim to the shared connection and the id column, and builds the schema change
 * that adds the rowversion column.
 */
#include "RowVersion.h"

#include "ModuleActionHelper.h"
#include "ModuleSchema.h"
#include "RowClaim.h"

namespace RowVersion {

void Claim(const QString& table, qint64 id, qint64 loaded, const QString& liveCondition, const QString& source,
           const QString& what, ado::RowClaim::Intent intent)
{
    // The braces describe the claimed row: the table, the key column "id", the key value and the
    // live-row test.
    ado::RowClaim::Claim(ModuleActionHelper::GetConnection(), {table, QStringLiteral("id"), id, liveCondition}, loaded,
                         source, what, intent);
}

QStringList AddTo(const QString& table)
{
    return ModuleSchema::AddColumns(table, {Definition});
}

}
