#pragma once

#include <functional>

// How the fee library reports the errors of its own windows: the description alone in a critical
// message box titled with the product name.
class ErrorManager {
public:
    static ErrorManager& Instance();

    // Shows the error being handled, when there is one; called from a catch block. Outside one it
    // does nothing.
    void HandleError() const;
    // Runs an event handler and reports what it raises; the window stays usable.
    void Run(const std::function<void()>& handler) const;

private:
    ErrorManager() = default;
};
