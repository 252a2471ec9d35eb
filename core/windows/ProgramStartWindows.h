#pragma once

#include "ButtonEnterKey.h"
#include "HeldKeyGuard.h"
#include "HelpKeyFilter.h"
#include "LoginWindows.h"
#include "OpeningClickGuard.h"
#include "StartWindows.h"

#include <QPointer>
#include <QWidget>
#include <functional>

// The windows of a real run: the login windows, the main window the factory makes, F1 for help in
// every window from the login on, Enter pressing the focused button, a held key acting once, and no
// window taking the rest of the click that opened it.
class ProgramStartWindows : public StartWindows {
public:
    using MainWindowFactory = std::function<QWidget*()>;

    explicit ProgramStartWindows(MainWindowFactory createMainWindow);
    ~ProgramStartWindows() override;

    LoginPrompt& Login() override { return m_login; }
    void ShowMainWindow() override;
    void UnloadAll() override;

private:
    MainWindowFactory m_createMainWindow;
    QPointer<QWidget> m_mainWindow;
    LoginWindows m_login;
    HelpKeyFilter m_helpKeys;
    ButtonEnterKey m_buttonEnter;
    HeldKeyGuard m_heldKeys;
    OpeningClickGuard m_openingClicks;
};
