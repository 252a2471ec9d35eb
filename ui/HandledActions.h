#pragma once

#include "HandledConnection.h"

#include <QAction>
#include <initializer_list>
#include <type_traits>
#include <utility>

// Connects each toolbar button or menu item to its handler of `window`, so that what a handler
// raises is reported once and the window goes on.
template <class Window>
void ConnectHandledActions(Window* window,
                           std::initializer_list<std::pair<QAction*, void (std::type_identity_t<Window>::*)()>> actions)
{
    for (const auto& [action, handler] : actions)
        ConnectHandled(action, &QAction::triggered, window, handler);
}
