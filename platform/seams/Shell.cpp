#include "Shell.h"

bool Shell::Open(const QString& target)
{
    return seam()(target);
}

Seam<bool(const QString&)>& Shell::seam()
{
    // Nothing can be opened until the window side installs the desktop's opener.
    static Seam<bool(const QString&)> instance([](const QString&) { return false; });
    return instance;
}
