/*
 * Delivers a vertical wheel turn to a window through the window system interface and waits until
 * it is handled.
 */
#include "ScreenWheel.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace ScreenWheel {

void Turn(QWidget* window, QPoint point, int notches)
{
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    // Each notch is 120 in the angle delta, so -2 notches send (0, -240), and the pixel delta
    // stays empty.
    QWindowSystemInterface::handleWheelEvent(handle, QPointF(point), QPointF(window->mapToGlobal(point)), QPoint(),
                                             QPoint(0, 120 * notches));
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::sendPostedEvents();
}

}
