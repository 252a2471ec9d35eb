/*
 * Small SQL helpers on the shared connection: quoting text for a literal, and reading a single
 * value.
 */
#include "ModuleSql.h"

#include "Connection.h"
#include "ModuleActionHelper.h"
#include "RecordSetWrapper.h"

namespace ModuleSql {

QString SqlQuote(const QString& text)
{
    QString quoted = text;
    // For example, it's becomes it''s.
    return quoted.replace(QLatin1Char('\''), QLatin1String("''"));
}

QString ExecuteScalar(const QString& sql)
{
    RecordSetWrapper wrapper;
    wrapper.setRs(ModuleActionHelper::GetConnection().Execute(sql));
    if (!wrapper.Ready())
        return QString();
    return wrapper.Value(0).toText();
}

}
