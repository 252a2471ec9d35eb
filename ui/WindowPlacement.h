#pragma once

#include "Settings.h"

class QPoint;
class QRect;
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
// Places a window not yet shown, at its own size, centred on its owner's outer rectangle, then moved
// in by the least amount that brings the whole of it, frame included, onto the available area of
// the owner's screen; a window larger than that area keeps its top left corner on it. Nothing
// without an owner.
void CentreOnOwner(QWidget* window, const QWidget* owner);
// The corner that moves `outer` in by the least amount onto `area`, its top left corner kept on
// `area` when it is larger.
QPoint KeptOn(const QRect& outer, const QRect& area);

}
