#include "Beep.h"

void Beep::Sound()
{
    seam()();
}

Seam<void()>& Beep::seam()
{
    // Silent until the window side installs the real beep.
    static Seam<void()> instance([] {});
    return instance;
}
