#include "ActonAddNewClassLevel.h"

#include "ModuleActionHelperClassLevels.h"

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
    const std::optional<std::vector<ClassLevel>> loaded = std::exchange(m_loaded, std::nullopt);
    const auto levels = par.object<std::shared_ptr<std::vector<ClassLevel>>>();
    ModuleActionHelper::SaveClassLevels(*levels, loaded ? &*loaded : nullptr);
}
