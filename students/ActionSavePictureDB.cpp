#include "ActionSavePictureDB.h"

#include "ModuleActionHelper.h"
#include "PictureHolder.h"
#include "RowStatements.h"
#include "SecurityManager.h"

void ActionSavePictureDB::Execute(Variant par)
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto holder = par.object<std::shared_ptr<PictureHolder>>();
    if (!holder->picture)
        return;
    ado::RowStatements::Update(ModuleActionHelper::GetConnection(), QStringLiteral("Students"),
                               {{QStringLiteral("picture"), ado::ParameterType::Binary, *holder->picture}},
                               {{QStringLiteral("id"), ado::ParameterType::Numeric, m_studentId}});
}
