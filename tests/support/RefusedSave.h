#pragma once

#include "MessageBoxRecorder.h"

#include <functional>
#include <gtest/gtest.h>

namespace ado {
class Connection;
}

// What goes wrong between the opening of a window and its save: another copy of the program writes
// first (a statement the test completes with its ids), or the database refuses the statements that
// hold a fragment; and a piece of what the user is then told.
struct SaveMishap {
    const char* name;
    const char* anotherCopy;
    const char* failing;
    const char* message;
};

// Runs the save while the connection refuses every statement holding `failing` (none when null),
// answering Yes to the `questions` boxes it shows first; succeeds when it then showed exactly one
// more box and that box says `message`.
::testing::AssertionResult SaveReportedOnce(MessageBoxRecorder& boxes, ado::Connection& connection, const char* failing,
                                            const char* message, const std::function<void()>& save, int questions = 0);
