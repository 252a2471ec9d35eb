#include "ActionUpdateClassDB.h"

#include "AppError.h"
#include "Class.h"
#include "Command.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperClasses.h"
#include "ModuleClassStorage.h"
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
        qint64 changed = 0;
        update.Execute(&changed);
        // A class deleted meanwhile is reported, never counted as saved.
        if (changed == 0)
            throw AppError(AppError::UserMessage, QStringLiteral("ActionUpdateClassDB"),
                           QStringLiteral("The class no longer exists; it may have been deleted."));
        ModuleActionHelper::SaveClassTimes(*record);
    });
}
