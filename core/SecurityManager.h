#pragma once

#include <vector>

// The security service of the running program: the user groups it currently acts for.
// Its creation reads the settings file, which is why the start routine reaches it first.
class SecurityManager {
public:
    static SecurityManager& instance();
    static void Destroy();

    void Login();
    const std::vector<int>& CurrentGroups() const { return m_groups; }

private:
    SecurityManager();

    std::vector<int> m_groups;
};
