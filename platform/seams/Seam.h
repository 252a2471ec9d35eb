#pragma once

#include <functional>
#include <utility>

// One outside effect (the clock, a message box, the beep...) behind a function that tests can
// replace. The program always runs the real one. Effects that need the window system start with a
// stand-in; the window-side platform layer installs the real one at start, so that the engines
// reach the effect without linking any widget code. The seams live in one shared library, so the
// program and the fee library it loads reach the same seam and the one installation holds for both.
template <class Signature>
class Seam;

template <class Result, class... Args>
class Seam<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    explicit Seam(Function real) : m_real(std::move(real)) {}

    Result operator()(Args... args) const
    {
        return m_replacement ? m_replacement(std::forward<Args>(args)...)
                             : m_real(std::forward<Args>(args)...);
    }
    // Sets the real effect, for the layer that can carry it out.
    void install(Function real)
    {
        m_real = std::move(real);
        m_installed = true;
    }
    // Whether the layer that can carry the effect out has installed it.
    bool installed() const { return m_installed; }
    void replace(Function replacement) { m_replacement = std::move(replacement); }
    void restore() { m_replacement = nullptr; }
    // The replacement in force, empty when the real effect runs.
    const Function& replacement() const { return m_replacement; }

private:
    Function m_real;
    Function m_replacement;
    bool m_installed = false;
};
