#include "Screen.h"

QSize Screen::Size()
{
    return seam()();
}

Seam<QSize()>& Screen::seam()
{
    // No screen is known until the window side installs the real one.
    static Seam<QSize()> instance([] { return QSize(); });
    return instance;
}
