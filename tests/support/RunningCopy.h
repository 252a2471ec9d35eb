#pragma once

#include "Settings.h"
#include "SettingsFile.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

// Another copy of the program running on the same program folder, in a process of its own forked
// from the test: it reads the settings file as a start does and holds it until the test lets it
// end. Start it before the test's own copy reads the settings file: a file held by this process
// would stay held in the fork too.
class RunningCopy {
public:
    // `asItEnds` is what that copy changes before it ends (a setting, its windows' places).
    explicit RunningCopy(std::function<void()> asItEnds = {})
    {
        int started[2];
        int go[2];
        if (::pipe(started) != 0)
            return;
        if (::pipe(go) != 0) {
            ::close(started[0]);
            ::close(started[1]);
            return;
        }
        m_process = ::fork();
        if (m_process == 0) {
            // Without the test's ends, the copy also ends when the test dies before letting it.
            ::close(started[0]);
            ::close(go[1]);
            run(started[1], go[0], asItEnds);
        }
        ::close(started[1]);
        ::close(go[0]);
        m_go = go[1];
        char holds = 0;
        // The copy answers once it has read the file; a copy that failed before answers nothing.
        m_holdsSettings = m_process > 0 && ::read(started[0], &holds, 1) == 1 && holds == 1;
        ::close(started[0]);
    }

    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    ~RunningCopy() { End(); }

    // True when the copy held the settings file once it had started.
    bool HoldsSettings() const { return m_holdsSettings; }

    // Lets the copy end and waits until it has: after this the settings file is free.
    ::testing::AssertionResult End()
    {
        const char byte = 1;
        const bool told = m_go >= 0 && ::write(m_go, &byte, 1) == 1;
        if (m_go >= 0)
            ::close(m_go);
        m_go = -1;
        if (m_process <= 0)
            return ::testing::AssertionFailure() << "the other copy did not start or has ended already";
        int status = 0;
        const bool waited = ::waitpid(m_process, &status, 0) == m_process;
        m_process = -1;
        if (!told || !waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return ::testing::AssertionFailure() << "the other copy did not end well";
        return ::testing::AssertionSuccess();
    }

private:
    // Nothing thrown may leave the copy: it would go on running the test's own code.
    [[noreturn]] static void run(int started, int go, const std::function<void()>& asItEnds)
    {
        try {
            Settings::Destroy();
            SettingsFile::Load();
            char byte = SettingsFile::IsOpen() ? 1 : 0;
            if (::write(started, &byte, 1) != 1 || ::read(go, &byte, 1) != 1)
                ::_exit(2);
            if (asItEnds)
                asItEnds();
            SettingsFile::Close();
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(0);
    }

    pid_t m_process = -1;
    int m_go = -1;
    bool m_holdsSettings = false;
};
