#pragma once

#include <functional>
#include <utility>

// One outside effect (the clock, a message box, the beep...) behind a function that tests can
// replace. The program always runs the real one.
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
    void replace(Function replacement) { m_replacement = std::move(replacement); }
    void restore() { m_replacement = nullptr; }

private:
    Function m_real;
    Function m_replacement;
};
