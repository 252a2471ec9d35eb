/*
 * Runs a check as is when not root, or else in a forked child that gives up root and reports
 * through its exit status.
 */
#include "UnprivilegedUser.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <grp.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

}

void AsUnprivilegedUser(const std::function<void()>& check)
{
    if (geteuid() != 0) {
        check();
        return;
    }
    // Buffered output is flushed before the fork so that the child does not write it a second
    // time.
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // Groups and group change before the user id, since a process that is no longer root may
        // change neither.
        if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0 || geteuid() == 0) {
            std::perror("giving up root");
            _exit(2);
        }
        check();
        std::cout.flush();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the check run as an unprivileged user failed (status " << status << ")";
}
