#pragma once

#include "Settings.h"

class QWidget;

// The placement every remembering window keeps in the settings: its outer rectangle in screen
// pixels, as four consecutive items Top, Left, Height and Width starting at the given Top item.
namespace WindowPlacement {

// Stores the outer rectangle, or -2000, -2000, 1, 1 for a minimised window.
void Save(const QWidget* window, enum Settings::Placement topItem);
// Shows the window at the stored rectangle when that still overlaps the screen, else centred on
// the screen at its own size.
void Restore(QWidget* window, enum Settings::Placement topItem);
// Shows the window at its own size in the middle of the screen.
void CentreOnScreen(QWidget* window);

}
