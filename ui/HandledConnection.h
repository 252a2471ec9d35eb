#pragma once

#include "ErrorManager.h"

#include <QObject>
#include <concepts>
#include <type_traits>
#include <utility>

// Connects a signal of `sender` to a handler run for `window`, so that whatever the handler raises
// is reported once, through the error manager, and the window goes on. The handler is any
// callable; as with a plain connection, it takes the signal's leading arguments it asks for.
template <class Sender, class Signal, class Handler>
    requires(!std::is_member_function_pointer_v<Handler>)
QMetaObject::Connection ConnectHandled(Sender* sender, Signal signal, const QObject* window, Handler handler)
{
    return QObject::connect(
        sender, signal, window,
        [handler = std::move(handler)](auto&&... args) requires std::invocable<const Handler&, decltype(args)...> {
            ErrorManager::instance().HandleErrorsOf([&] { handler(args...); });
        });
}

// The same for a member handler of `window` that takes no arguments.
template <class Sender, class Signal, class Window>
QMetaObject::Connection ConnectHandled(Sender* sender, Signal signal, Window* window, void (Window::*handler)())
{
    return ConnectHandled(sender, signal, static_cast<const QObject*>(window),
                          [window, handler] { (window->*handler)(); });
}

// The same for a member handler that takes the signal's arguments.
template <class Sender, class SignalOwner, class... Args, class Window>
    requires(sizeof...(Args) > 0)
QMetaObject::Connection ConnectHandled(Sender* sender, void (SignalOwner::*signal)(Args...), Window* window,
                                       void (Window::*handler)(Args...))
{
    return ConnectHandled(sender, signal, static_cast<const QObject*>(window),
                          [window, handler](Args... args) { (window->*handler)(args...); });
}
