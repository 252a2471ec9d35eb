#pragma once

#include "Settings.h"

class QWidget;

// The placement every remembering window keeps in the settings, as four consecutive items Top,
// Left, Height and Width starting at the given Top item: the corner of its outer rectangle in
// screen pixels and the size of its inside. Those are the two measures a window is placed by, so
// that a restart puts it back exactly as it was, whatever frame the window system draws round it
// and whenever that frame becomes known.
namespace WindowPlacement {

// Stores the placement, or -2000, -2000, 1, 1 for a minimised window.
void Save(const QWidget* window, enum Settings::Placement topItem);
// Shows the window at the stored placement when that still overlaps the screen, else centred on
// the screen at its own size.
void Restore(QWidget* window, enum Settings::Placement topItem);
// Shows the window at its own size in the middle of the screen.
void CentreOnScreen(QWidget* window);

}
