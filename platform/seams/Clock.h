#pragma once

#include "Seam.h"

// The program's clock: the current date and time as a day number.
class Clock {
public:
    static double Now();
    static Seam<double()>& seam();
};
