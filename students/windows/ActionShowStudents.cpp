#include "ActionShowStudents.h"

#include "FormStudentList.h"
#include "SecurityManager.h"

#include <QPointer>

namespace {

// Cleared by itself when the window goes.
QPointer<FormStudentList>& mainList()
{
    static QPointer<FormStudentList> list;
    return list;
}

}

void ActionShowStudents::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    if (FormStudentList* list = mainList()) {
        // A list that Esc hid is shown again, with its rows, selection and filter as they were.
        list->show();
        list->raise();
        list->activateWindow();
        return;
    }
    auto* list = new FormStudentList(par.holds<QWidget*>() ? par.object<QWidget*>() : nullptr);
    mainList() = list;
    list->setSql(FormStudentList::DefaultSql);
    list->setFilter(FormStudentList::FilterAll);
    list->show();
}

FormStudentList* ActionShowStudents::MainList()
{
    return mainList();
}

void ActionShowStudents::CloseStudentList()
{
    if (FormStudentList* list = mainList())
        list->close();
}
