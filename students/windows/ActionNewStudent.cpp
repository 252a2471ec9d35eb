/*
 * Runs "New Student" after the secretaries check, opening the FormStudent card without waiting on
 * it.
 */
#include "ActionNewStudent.h"

#include "FormManager.h"
#include "SecurityManager.h"

void ActionNewStudent::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    FormManager::instance().StartFormAsynch(QStringLiteral("FormStudent"), par, Variant());
}
