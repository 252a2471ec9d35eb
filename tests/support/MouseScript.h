#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

// Steps of the real mouse, run one after another from the event loop, each once the one before is
// done, while the test itself waits in a call that a window's own loop holds (a question asked
// twice): every step returns to the loop at once, so the program handles each press as it would
// a user's, and a question answered by a click gives way to the next as soon as the click ends.
class MouseScript : public QObject {
public:
    // How long one wait may last on a busy machine.
    explicit MouseScript(int waitSeconds);

    // Goes on once the condition holds; fails the script, naming `what`, when it does not in time.
    MouseScript& waitUntil(const QString& what, std::function<bool()> condition);
    // Puts the pointer at the point the function gives when the step runs.
    MouseScript& moveTo(std::function<QPoint()> point);
    MouseScript& press();
    MouseScript& release();
    MouseScript& pause(int milliseconds);
    MouseScript& then(std::function<void()> action);
    // Runs `action` instead of the steps left when the script fails, to free the test's call.
    MouseScript& onFailure(std::function<void()> action);

    void start();
    bool finished() const { return m_next == m_steps.size(); }
    // What the failed step waited for; empty while none has failed.
    const QString& failure() const { return m_failure; }

private:
    // Runs the step: true when it is done, false to be run again at the next turn.
    using Step = std::function<bool()>;
    MouseScript& add(Step step);
    void turn();

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    int m_waitSeconds;
    QElapsedTimer m_stepTime;
    QTimer m_timer;
    QString m_failure;
    std::function<void()> m_onFailure;
};
