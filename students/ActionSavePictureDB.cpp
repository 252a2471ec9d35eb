#include "ActionSavePictureDB.h"

#include "Command.h"
#include "ModuleActionHelper.h"
#include "PictureHolder.h"
#include "SecurityManager.h"

void ActionSavePictureDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto holder = par.object<std::shared_ptr<PictureHolder>>();
    if (!holder->picture)
        return;
    ado::Command command(ModuleActionHelper::GetConnection(), QStringLiteral("update Students set [picture]=? where [id]=?"));
    command.AppendParameter(ado::ParameterType::Binary, *holder->picture);
    command.AppendParameter(ado::ParameterType::Numeric, m_studentId);
    command.Execute();
}
