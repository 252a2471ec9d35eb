/*
 * Sounds the beep through a seam whose default calls QApplication::beep.
 */
#include "Beep.h"

#include <QApplication>

void Beep::Sound()
{
    seam()();
}

Seam<void()>& Beep::seam()
{
    static Seam<void()> instance([] { QApplication::beep(); });
    return instance;
}
