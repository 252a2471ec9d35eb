/*
 * Shows the search dialog on the caller's record and, unless it was cancelled, turns the chosen
 * terms into a select over live students. Each filled term becomes one LIKE condition with its
 * pattern bound in order.
 */
#include "ActionPrepareSearchSql.h"

#include "FormSearch.h"
#include "ModalDialog.h"

#include <QWidget>

namespace {

QString EscapedForLike(QString term)
{
    // The backslash is doubled first, so the escapes added for % and _ are not doubled again: a_b%
    // becomes a\_b\%.
    return term.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
}

}

void ActionPrepareSearchSql::Execute(Variant par)
{
    const std::vector<Variant> parts = par.toArray();
    m_lastData = parts.at(0).object<std::shared_ptr<SearchData>>();
    // The dialog goes before the statement is built; when it is cancelled, the record keeps its
    // old terms and statement.
    bool cancelled = true;
    {
        FormSearch dialog(parts.at(1).object<QWidget*>());
        dialog.setSearchData(*m_lastData);
        ModalDialog::Exec(&dialog);
        cancelled = dialog.Cancel();
        if (!cancelled)
            *m_lastData = dialog.SearchData();
    }
    if (!cancelled)
        BuildSearchSql(*m_lastData);
}

void ActionPrepareSearchSql::BuildSearchSql(SearchData& data)
{
    // Pattern 0 matches anywhere (%x%), 1 at the end (%x) and 2 at the start (x%); any other value
    // gets the leading % only.
    const QString prefix = data.Pattern == 2 ? QString() : QStringLiteral("%");
    const QString suffix = data.Pattern == 0 || data.Pattern == 2 ? QStringLiteral("%") : QString();
    const QString connector = data.UseAnd ? QStringLiteral(" and ") : QStringLiteral(" or ");
    const std::pair<const char*, QString> terms[] = {
        {" firstname like ? escape '\\' ", data.FirstName},
        {" surname like ? escape '\\' ", data.Surname},
        {" phonehome like ? escape '\\' ", data.PhomeHome},
        {" mcellphone like ? escape '\\' ", data.PhoneMobile},
    };
    QString conditions;
    data.Parameters.clear();
    for (const auto& [column, term] : terms) {
        if (term.isEmpty())
            continue;
        if (!conditions.isEmpty())
            conditions += connector;
        conditions += QLatin1String(column);
        data.Parameters << prefix + EscapedForLike(term) + suffix;
    }
    // With no term filled, the statement has no order by clause and returns every live student.
    data.finalSql = QStringLiteral("select * from Students where [deleted]=false ");
    if (!conditions.isEmpty())
        data.finalSql += QStringLiteral(" and (") + conditions + QStringLiteral(") order by id ");
}
