/*
 * Lists the canceled sessions not marked deleted, ordered by start and end time, through the
 * shared list report once the Secretaries role has been demanded.
 */
#include "ActionReportCanceledSessions.h"

#include "ModuleListReport.h"
#include "SecurityManager.h"

void ActionReportCanceledSessions::Execute(Variant)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    // Each pair gives a column header and the record field it shows; name is the tutor and name2
    // the signer.
    ModuleListReport::Write(QStringLiteral("select * from CancelSessions where [deleted]=false order "
                                           "by [from],[to]"),
                            {{"Subject", "subject"},
                             {"Venue", "venue"},
                             {"Tutor", "name"},
                             {"Course code", "code"},
                             {"From", "from"},
                             {"To", "to"},
                             {"Reason", "reason"},
                             {"Signed by", "name2"},
                             {"Signing date", "date"}});
}
