#pragma once

#include "Seam.h"

#include <QString>

// Opens a web page or a file with the desktop's default application. The result is not checked.
class Shell {
public:
    static void Open(const QString& target);
    static Seam<void(const QString&)>& seam();
};
