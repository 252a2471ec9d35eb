#pragma once

#include <QPoint>

class QWidget;

// The mouse as a user moves and presses it, through the X server of the display the tests run on:
// the server picks the window under the pointer and keeps a pressed button's moves and release for
// the window that took the press, as it does for a real mouse. Each step returns once the program
// has handled what it caused (it sleeps for nothing else).
namespace RealMouse {

// Puts the pointer at the point of the screen.
void MoveTo(QPoint global);
// Whether the window, as the X server stacks windows now, is the one under the pointer: a window
// just closed may still cover it there until the window manager has taken its frame away.
bool IsUnderPointer(const QWidget* window);
// Whether the window, as the X server stacks windows now, lies above the other one.
bool StackedAbove(const QWidget* upper, const QWidget* lower);
// Presses or releases the left button where the pointer is.
void Press();
void Release();
// Both clicks of a double-click reach the server at once, before the program has handled either, as
// from a user quicker than the program.
void DoubleClickAtOnce();

enum class Step { Move, Press, Release };
// Moves the pointer to `global`, or presses or releases the left button, and returns as soon as the
// server has it, before the program handles anything: for steps made while a window's own loop
// runs, which must get back to it at once.
void Send(Step step, QPoint global = {});

}
