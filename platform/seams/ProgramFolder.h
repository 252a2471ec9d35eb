#pragma once

#include "Seam.h"

#include <QString>

// The folder of the program's executable; its data files lie beside it.
class ProgramFolder {
public:
    static QString Path();
    static Seam<QString()>& seam();
};
