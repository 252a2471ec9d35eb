#pragma once

#include "ErrorManager.h"

#include <QObject>

// Connects a signal of `sender` to a member handler of `window`, so that whatever the handler
// raises is reported once, through the error manager, and the window goes on.
template <class Sender, class Signal, class Window>
QMetaObject::Connection ConnectHandled(Sender* sender, Signal signal, Window* window, void (Window::*handler)())
{
    return QObject::connect(sender, signal, window, [window, handler] {
        ErrorManager::instance().HandleErrorsOf([window, handler] { (window->*handler)(); });
    });
}

// The same for a handler that takes the signal's arguments.
template <class Sender, class SignalOwner, class... Args, class Window>
QMetaObject::Connection ConnectHandled(Sender* sender, void (SignalOwner::*signal)(Args...), Window* window,
                                       void (Window::*handler)(Args...))
{
    return QObject::connect(sender, signal, window, [window, handler](Args... args) {
        ErrorManager::instance().HandleErrorsOf([&] { (window->*handler)(args...); });
    });
}
