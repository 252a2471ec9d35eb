#pragma once

class LoginPrompt;

// The windows of one run as the start routine sees them: the login, the main window, and the
// unloading of whatever is still open at the end. They live above the core.
class StartWindows {
public:
    virtual ~StartWindows() = default;

    virtual LoginPrompt& Login() = 0;
    // Creates, loads and shows the main window; its unload asks the run to end.
    virtual void ShowMainWindow() = 0;
    // Unloads every window still loaded, the main window first when it has not unloaded itself,
    // so that each saves its placement before the settings file closes.
    virtual void UnloadAll() = 0;
};
