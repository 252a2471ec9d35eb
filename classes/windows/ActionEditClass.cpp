/*
 * "Edit Class" demands the secretaries' right first, then opens a modal class dialog on the class
 * in par.
 */
#include "ActionEditClass.h"

#include "Class.h"
#include "FormNewClass.h"
#include "ModalDialog.h"
#include "SecurityManager.h"

void ActionEditClass::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    FormNewClass dialog(m_parentForm);
    dialog.setClass(par.object<std::shared_ptr<Class>>());
    ModalDialog::Exec(&dialog);
}
