/*
 * Turns test calls into mouse events that the window system interface delivers synchronously, so
 * each has been handled when the call returns.
 */
#include "ScreenMouse.h"

#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

void send(QWidget* window, QPoint global, quint64 time, Qt::MouseButtons held, Qt::MouseButton button,
          QEvent::Type type)
{
    // A widget with no window handle gets nothing; the event is dropped without a sign.
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    // The local point is derived from the global one, so both always agree.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        handle, static_cast<ulong>(time), QPointF(window->mapFromGlobal(global)), QPointF(global), held, button, type);
}

}

namespace ScreenMouse {

void Press(QWidget* window, QPoint global, quint64 time)
{
    send(window, global, time, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
}

void Release(QWidget* window, QPoint global, quint64 time)
{
    // A release reports no buttons still held, with the left one as the button that changed.
    send(window, global, time, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

void Move(QWidget* window, QPoint global, quint64 time, Qt::MouseButtons held)
{
    send(window, global, time, held, Qt::NoButton, QEvent::MouseMove);
}

}
