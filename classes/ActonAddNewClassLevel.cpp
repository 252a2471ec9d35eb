#include "ActonAddNewClassLevel.h"

#include "ClassLevel.h"
#include "Command.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "SecurityManager.h"
#include "Transaction.h"

#include <memory>
#include <vector>

QString ActonAddNewClassLevel::name() const
{
    return QStringLiteral("ActonAddNewClassLevel");
}

void ActonAddNewClassLevel::setName(const QString&)
{
}

void ActonAddNewClassLevel::Execute(Variant par)
{
    // Course titles are part of the classes, which only the office writes.
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto levels = par.object<std::shared_ptr<std::vector<ClassLevel>>>();
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    Transaction::Run([&] {
        connection.Execute(QStringLiteral("update ClassLevels set [deleted]=true"));
        for (const ClassLevel& level : *levels) {
            ado::Command insert(connection, QStringLiteral("insert into ClassLevels ([level],[name])values(?,?)"));
            insert.AppendParameter(ado::ParameterType::Integer, level.level);
            insert.AppendParameter(ado::ParameterType::Text, level.name);
            insert.Execute();
        }
    });
}
