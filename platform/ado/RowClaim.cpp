/*
 * Builds the statements that guard a loaded record against changes from another copy. Claim raises
 * rowversion only where it still equals the loaded value. When no row changed, Check asks IsLive
 * whether the row is gone or only changed, and Refuse throws the matching message. The table's
 * live condition is added to both queries, so a row it marks deleted counts as gone.
 */
#include "RowClaim.h"

#include "AppError.h"
#include "Command.h"
#include "Recordset.h"

namespace ado {

namespace {

QString withLiveCondition(QString sql, const VersionedRow& row)
{
    // Example: "select count(*) from [students] where [id]=?" becomes "… where [id]=? and
    // [deleted]=false".
    if (!row.liveCondition.isEmpty())
        sql += QStringLiteral(" and ") + row.liveCondition;
    return sql;
}

// What became of the refused change, and what the user does now.
QString outcome(RowClaim::Intent intent)
{
    switch (intent) {
    case RowClaim::Intent::DeleteFromList:
        return QStringLiteral("Nothing was deleted: the list now shows what is stored.");
    case RowClaim::Intent::ChangeFromList:
        return QStringLiteral("Nothing was changed: the list now shows what is stored.");
    case RowClaim::Intent::Save:
        break;
    }
    // Save and any value the switch does not name end here.
    return QStringLiteral("Nothing was saved: open it again and repeat your changes.");
}

}

namespace RowClaim {

bool IsLive(Connection& connection, const VersionedRow& row)
{
    Command probe(connection,
                  withLiveCondition(QStringLiteral("select count(*) from [%1] where [%2]=?").arg(row.table, row.key), row));
    probe.AppendParameter(ParameterType::Numeric, row.id);
    const auto live = probe.Execute();
    // The count is above 0 only when a row with the id passes the live condition.
    return !live->Eof() && live->Value(0).toInteger() > 0;
}

void Claim(Connection& connection, const VersionedRow& row, qint64 loaded, const QString& source, const QString& what,
           Intent intent)
{
    // Example: loaded with version 3 while another copy saved, so the row holds 4. No row matches,
    // changed stays 0, IsLive finds the row and Check refuses with "was changed".
    Command claim(connection, withLiveCondition(QStringLiteral("update [%1] set [rowversion]=[rowversion]+1 where [%2]=? "
                                                               "and [rowversion]=?")
                                                    .arg(row.table, row.key),
                                                row));
    claim.AppendParameter(ParameterType::Numeric, row.id);
    claim.AppendParameter(ParameterType::Numeric, loaded);
    qint64 changed = 0;
    claim.Execute(&changed);
    Check(connection, changed, row, source, what, intent);
}

void Check(Connection& connection, qint64 changed, const VersionedRow& row, const QString& source, const QString& what,
           Intent intent)
{
    if (changed > 0)
        return;
    // Refuse always throws, so Check returns only when a row changed.
    Refuse(IsLive(connection, row), source, what, intent);
}

void RequireLive(Connection& connection, const VersionedRow& row, const QString& source, const QString& what)
{
    if (!IsLive(connection, row))
        Refuse(false, source, what);
}

void Refuse(bool live, const QString& source, const QString& what, Intent intent)
{
    if (!live)
        throw AppError(AppError::UserMessage, source, what + QStringLiteral(" no longer exists; it may have been deleted."));
    throw AppError(AppError::UserMessage, source,
                   what + QStringLiteral(" was changed in another copy of the program after you opened it. ")
                       + outcome(intent));
}

}

}
