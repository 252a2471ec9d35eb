#include "ActionShowClassStudents.h"

#include "Class.h"
#include "FormClassJournal.h"
#include "ModalDialog.h"
#include "SecurityManager.h"

void ActionShowClassStudents::Execute(Variant par)
{
    // The journal stores attendance and marks: the group that may choose a class to take it.
    SecurityManager::instance().Demand(SecurityManager::Teachers);
    const std::vector<Variant>& elements = par.toArray();
    const auto record = elements.at(0).object<std::shared_ptr<Class>>();
    FormClassJournal journal(elements.at(1).object<QWidget*>());
    journal.setClass(record);
    ModalDialog::Exec(&journal);
}
