#include "ActonAddNewClassLevel.h"

#include "ModuleActionHelperClassLevels.h"
#include "SecurityManager.h"

#include <memory>
#include <utility>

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
    const std::optional<std::vector<ClassLevel>> loaded = std::exchange(m_loaded, std::nullopt);
    const auto levels = par.object<std::shared_ptr<std::vector<ClassLevel>>>();
    ModuleActionHelper::SaveClassLevels(*levels, loaded ? &*loaded : nullptr);
}
