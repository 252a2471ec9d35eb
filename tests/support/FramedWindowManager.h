#pragma once

#include <functional>

struct _XDisplay;

// The window manager of a run of tests on a display of their own. It handles what the programs on
// the display ask of it in the order they ask, so that its answer to a question shows that it has
// handled everything asked before the question, such as a window's mapping or move.
namespace FramedWindowManager {

// Asks the window manager for the frame it would draw round a window and waits for its answer,
// asking again now and then, as a manager not yet listening never hears a question. `keepWaiting`
// waits a moment between looks, and gives up when it returns false. False when no answer came.
bool Answers(_XDisplay* display, const std::function<bool()>& keepWaiting);

// Waits until the window manager has handled everything this program asked of the display before,
// for at most `seconds`; the question goes through the program's own connection, behind its
// requests. False when the manager did not answer in time.
bool CaughtUp(int seconds);

}
