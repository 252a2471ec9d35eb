/*
 * Builds a list of steps, each a function that returns true when done, and runs them from a 10 ms
 * timer once start is called. Each tick runs as many steps as finish and stops at the first one
 * still waiting. Waits are timed from when the previous step ended. A wait that runs out sets a
 * failure message, which stops the timer and calls the failure action.
 */
#include "MouseScript.h"

#include "RealMouse.h"

MouseScript::MouseScript(int waitSeconds) : m_waitSeconds(waitSeconds)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &MouseScript::turn);
}

MouseScript& MouseScript::waitUntil(const QString& what, std::function<bool()> condition)
{
    return add([this, what, condition = std::move(condition)] {
        if (condition())
            return true;
        // Here the failure is only set, and the step still returns false; turn then sees the
        // message and ends the script.
        if (m_stepTime.elapsed() > m_waitSeconds * 1000LL)
            m_failure = QStringLiteral("waited %1 s for %2").arg(m_waitSeconds).arg(what);
        return false;
    });
}

MouseScript& MouseScript::moveTo(std::function<QPoint()> point)
{
    return add([point = std::move(point)] {
        RealMouse::Send(RealMouse::Step::Move, point());
        return true;
    });
}

MouseScript& MouseScript::press()
{
    return add([] {
        RealMouse::Send(RealMouse::Step::Press);
        return true;
    });
}

MouseScript& MouseScript::release()
{
    return add([] {
        RealMouse::Send(RealMouse::Step::Release);
        return true;
    });
}

MouseScript& MouseScript::pause(int milliseconds)
{
    // The time counts from the end of the previous step, so a pause of 0 passes on the first tick.
    return add([this, milliseconds] { return m_stepTime.elapsed() >= milliseconds; });
}

MouseScript& MouseScript::then(std::function<void()> action)
{
    return add([action = std::move(action)] {
        action();
        return true;
    });
}

MouseScript& MouseScript::onFailure(std::function<void()> action)
{
    m_onFailure = std::move(action);
    return *this;
}

void MouseScript::start()
{
    m_next = 0;
    m_failure.clear();
    m_stepTime.start();
    m_timer.start();
}

MouseScript& MouseScript::add(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

void MouseScript::turn()
{
    while (m_next < m_steps.size() && m_failure.isEmpty()) {
        if (!m_steps[m_next]())
            break;
        ++m_next;
        m_stepTime.restart();
    }
    if (finished() || !m_failure.isEmpty())
        m_timer.stop();
    if (!m_failure.isEmpty() && m_onFailure)
        m_onFailure();
}
