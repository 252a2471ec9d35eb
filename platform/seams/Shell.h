#pragma once

#include "Seam.h"

#include <QString>

// Opens a web page or a file with the desktop's default application.
class Shell {
public:
    // False when no application could be started for the target.
    static bool Open(const QString& target);
    static Seam<bool(const QString&)>& seam();
};
