/*
 * Checks the secretaries' rights first, then gives a new class its start and end dates and shows
 * it in the class dialog, modal over the window passed in par.
 */
#include "ActionNewClass.h"

#include "Class.h"
#include "FormNewClass.h"
#include "ModalDialog.h"
#include "ModuleStart.h"
#include "SecurityManager.h"

void ActionNewClass::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    auto record = std::make_shared<Class>();
    record->setDateStart(ModuleStart::Now());
    record->setDateEnd(ModuleStart::Now() + 1);
    FormNewClass dialog(par.object<QWidget*>());
    dialog.setClass(record);
    ModalDialog::Exec(&dialog);
}
