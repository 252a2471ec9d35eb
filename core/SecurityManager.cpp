#include "SecurityManager.h"

#include "SettingsFile.h"

#include <memory>

namespace {

constexpr int Administrators = 4;

std::unique_ptr<SecurityManager>& slot()
{
    static std::unique_ptr<SecurityManager> instance;
    return instance;
}

}

SecurityManager& SecurityManager::instance()
{
    if (!slot())
        slot().reset(new SecurityManager());
    return *slot();
}

void SecurityManager::Destroy()
{
    slot().reset();
}

SecurityManager::SecurityManager()
{
    SettingsFile::Load();
}

void SecurityManager::Login()
{
    m_groups.push_back(Administrators);
}
