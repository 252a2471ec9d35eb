#pragma once

#include "Seam.h"

// The system beep.
class Beep {
public:
    static void Sound();
    static Seam<void()>& seam();
};
