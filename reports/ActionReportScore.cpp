/*
 * Lists every student not marked deleted, with names and score, through the shared list report
 * after demanding the Secretaries role.
 */
#include "ActionReportScore.h"

#include "ModuleListReport.h"
#include "SecurityManager.h"

void ActionReportScore::Execute(Variant)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    ModuleListReport::Write(QStringLiteral("select * from Students where [deleted]=false"),
                            {{"First Name", "firstname"}, {"Surname", "surname"}, {"Score", "score"}});
}
