#include "ActionUpdateClassDB.h"

#include "AppError.h"
#include "Class.h"
#include "Command.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperClasses.h"
#include "ModuleClassStorage.h"
#include "RowVersion.h"
#include "SecurityManager.h"
#include "Transaction.h"

void ActionUpdateClassDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto record = par.object<std::shared_ptr<Class>>();
    ModuleClassStorage::CheckBeforeSave(*record);
    ado::Command update(ModuleActionHelper::GetConnection(),
                        QStringLiteral("update Classes set [level]=?,[codecollege]=?,[codeschool]=?,[start]=?,[end]=?,"
                                       "[idteacher]=?,[days]=? where [id]=? and [deleted]=false"));
    ModuleClassStorage::AppendColumnParameters(update, *record);
    update.AppendParameter(ado::ParameterType::Numeric, record->id());
    Transaction::Run([&] {
        // A class deleted, or saved by another copy, since it was loaded is reported, never written over.
        RowVersion::Claim(QStringLiteral("Classes"), record->id(), record->RowVersion(), QStringLiteral("[deleted]=false"),
                          QStringLiteral("ActionUpdateClassDB"), QStringLiteral("The class \"%1\"").arg(record->level()));
        update.Execute();
        ModuleActionHelper::SaveClassTimes(*record);
    });
    record->setRowVersion(record->RowVersion() + 1);
}
