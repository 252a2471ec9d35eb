#pragma once

#include <QPoint>
#include <Qt>
#include <QtGlobal>

class QWidget;

// The mouse as the window system reports it to the program: each event reaches a top-level window
// at a point of the screen, stamped with a time of the test's choosing, and goes through the
// program's filters and the toolkit's own double-click detection before the widget under the
// point. Each call returns once the event has been handled.
namespace ScreenMouse {

// Presses or releases the left button at `global` in `window`, at `time` in milliseconds.
void Press(QWidget* window, QPoint global, quint64 time);
void Release(QWidget* window, QPoint global, quint64 time);
// Moves the pointer to `global` in `window` with the buttons held.
void Move(QWidget* window, QPoint global, quint64 time, Qt::MouseButtons held = Qt::NoButton);

}
