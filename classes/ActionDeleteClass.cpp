#include "ActionDeleteClass.h"

#include "Class.h"
#include "Connection.h"
#include "EventDispatcher.h"
#include "ModuleActionHelper.h"
#include "SecurityManager.h"
#include "Transaction.h"

#include <QStringList>

void ActionDeleteClass::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto record = par.object<std::shared_ptr<Class>>();
    const QStringList statements = {
        QStringLiteral("update Attendance set [deleted]=true where [idclass]="),
        QStringLiteral("update ClassChanges set [deleted]=true where [idclass]="),
        QStringLiteral("update StudentClass set [deleted]=true where [idclass]="),
        QStringLiteral("update Exams set [deleted]=true where [idclass]="),
        QStringLiteral("update CL01 set [deleted]=true where [cl01]="),
        QStringLiteral("update Classes set [deleted]=true where [id]="),
    };
    const QString id = QString::number(record->id());
    Transaction::Run([&] {
        for (const QString& statement : statements)
            ModuleActionHelper::GetConnection().Execute(statement + id);
    });
    EventDispatcher::instance().FireOnClassDeleted(record->id());
}
