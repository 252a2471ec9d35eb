#pragma once

#include "Seam.h"

#include <QString>

// The user's folder for temporary files.
class TempFolder {
public:
    static QString Path();
    static Seam<QString()>& seam();
};
