#include "ActionNewClassDB.h"

#include "Class.h"
#include "Command.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperClasses.h"
#include "ModuleClassStorage.h"
#include "SecurityManager.h"
#include "Transaction.h"

void ActionNewClassDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto record = par.object<std::shared_ptr<Class>>();
    ModuleClassStorage::CheckBeforeSave(*record);
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    ado::Command insert(connection, QStringLiteral("insert into Classes ([level],[codecollege],[codeschool],[start],"
                                                   "[end],[idteacher],[days]) values (?,?,?,?,?,?,?)"));
    ModuleClassStorage::AppendColumnParameters(insert, *record);
    try {
        Transaction::Run([&] {
            insert.Execute();
            record->setId(static_cast<qint32>(connection.LastInsertId()));
            ModuleActionHelper::InsertClassTimes(*record);
        });
    } catch (...) {
        record->setId(0);
        throw;
    }
}
