#include "RowVersion.h"

#include "AppError.h"
#include "Command.h"
#include "ModuleActionHelper.h"
#include "ModuleSchema.h"
#include "RecordSetWrapper.h"

namespace RowVersion {

void Check(qint64 changed, const QString& table, qint64 id, const QString& liveCondition, const QString& source,
           const QString& what)
{
    if (changed > 0)
        return;
    QString sql = QStringLiteral("select count(*) from [%1] where [id]=?").arg(table);
    if (!liveCondition.isEmpty())
        sql += QStringLiteral(" and ") + liveCondition;
    ado::Command probe(ModuleActionHelper::GetConnection(), sql);
    probe.AppendParameter(ado::ParameterType::Numeric, id);
    RecordSetWrapper live(probe.Execute());
    if (live.Ready() && live.Value(0).toInteger() > 0)
        throw AppError(AppError::UserMessage, source,
                       what + QStringLiteral(" was changed in another copy of the program after you opened it. "
                                             "Nothing was saved: open it again and repeat your changes."));
    throw AppError(AppError::UserMessage, source, what + QStringLiteral(" no longer exists; it may have been deleted."));
}

void Claim(const QString& table, qint64 id, qint64 loaded, const QString& liveCondition, const QString& source,
           const QString& what)
{
    QString sql = QStringLiteral("update [%1] set %2 where [id]=? and %3").arg(table, Raise, Matches);
    if (!liveCondition.isEmpty())
        sql += QStringLiteral(" and ") + liveCondition;
    ado::Command claim(ModuleActionHelper::GetConnection(), sql);
    claim.AppendParameter(ado::ParameterType::Numeric, id);
    claim.AppendParameter(ado::ParameterType::Numeric, loaded);
    qint64 changed = 0;
    claim.Execute(&changed);
    Check(changed, table, id, liveCondition, source, what);
}

QStringList AddTo(const QString& table)
{
    return ModuleSchema::AddColumns(table, {Definition});
}

}
