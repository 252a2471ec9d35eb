#pragma once

#include <QPoint>

class QWidget;

// The mouse wheel as the window system turns it: the turn reaches the window at a point and goes to
// the widget under that point, then up through its parents until one takes it, and a widget that
// takes the focus by the wheel gets it on the way, as in the running program.
namespace ScreenWheel {

// Turns the wheel by whole notches (negative: towards the user, scrolling down) with the pointer
// at `point` of the top-level `window`; returns once the turn has been handled.
void Turn(QWidget* window, QPoint point, int notches);

}
