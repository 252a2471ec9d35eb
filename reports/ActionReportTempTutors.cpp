/*
 * Lists temporary-tutor records not marked deleted through the shared list report after demanding
 * the Secretaries role.
 */
#include "ActionReportTempTutors.h"

#include "ModuleListReport.h"
#include "SecurityManager.h"

void ActionReportTempTutors::Execute(Variant)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    // Each record carries three people: name1 is the original tutor with from1 and to1, name2 the
    // replacing tutor with from2 and to2, and name3 the signer.
    ModuleListReport::Write(QStringLiteral("select * from TempTutors where [deleted]=false order by "
                                           "[name1],[from1],[to1],[name2]"),
                            {{"Venue", "venue"},
                             {"Course code", "code"},
                             {"Original tutor", "name1"},
                             {"From", "from1"},
                             {"To", "to1"},
                             {"Reason", "reason"},
                             {"Tutor", "name2"},
                             {"From", "from2"},
                             {"To", "to2"},
                             {"Signed by", "name3"},
                             {"Signing date", "date"}});
}
