#pragma once

#include <QPoint>

// The mouse as a user moves and presses it, through the X server of the display the tests run on:
// the server picks the window under the pointer and keeps a pressed button's moves and release for
// the window that took the press, as it does for a real mouse. Each step returns once the program
// has handled what it caused (it sleeps for nothing else).
namespace RealMouse {

// Puts the pointer at the point of the screen.
void MoveTo(QPoint global);
// Presses or releases the left button where the pointer is.
void Press();
void Release();
// Both clicks of a double-click reach the server at once, before the program has handled either, as
// from a user quicker than the program.
void DoubleClickAtOnce();

}
