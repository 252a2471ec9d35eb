/*
 * Runs the search action on a fresh SearchData, then opens a result list on the SQL and parameters
 * that the action filled in.
 */
#include "StudentSearch.h"

#include "ActionManager.h"
#include "FormStudentList.h"
#include "SearchData.h"

namespace StudentSearch {

FormStudentList* Run(QWidget* owner)
{
    auto search = std::make_shared<SearchData>();
    ActionManager::instance().Execute(QStringLiteral("ActionPrepareSearchSql"),
                                      Variant(std::vector<Variant>{Variant::FromObject(search),
                                                                   Variant::FromObject<QWidget*>(owner)}));
    // An empty final SQL means the search produced no query, so no window is made.
    if (search->finalSql.isEmpty())
        return nullptr;
    auto* window = new FormStudentList(owner);
    // A search result before its query numbers the rows.
    window->MakeSearchResult();
    window->setSql(search->finalSql, search->Parameters);
    window->show();
    return window;
}

}
