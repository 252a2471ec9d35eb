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
    // The loaded list belongs to this call alone, also when it is refused.
    const std::optional<std::vector<ClassLevel>> loaded = std::exchange(m_loaded, std::nullopt);
    // Course titles are part of the classes, which only the office writes.
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    const auto levels = par.object<std::shared_ptr<std::vector<ClassLevel>>>();
    ModuleActionHelper::SaveClassLevels(*levels, loaded ? &*loaded : nullptr);
}
