/*
 * Checks the secretaries' permission, then opens the person editor on a new Teacher owned by the
 * given widget.
 */
#include "ActionNewTeacher.h"

#include "FormTeacher.h"
#include "SecurityManager.h"
#include "Teacher.h"

#include <QWidget>

void ActionNewTeacher::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    FormTeacher::Edit(std::make_shared<Teacher>(), par.holds<QWidget*>() ? par.object<QWidget*>() : nullptr);
}
