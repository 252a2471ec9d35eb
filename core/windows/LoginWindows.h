#pragma once

#include "LoginPrompt.h"

#include <QPointer>

class FormLogin;

// The login window and the first administrator's window, as the security service asks them.
class LoginWindows : public LoginPrompt {
public:
    LoginWindows();
    ~LoginWindows() override;

    bool AskLogin(QString& login, QString& password) override;
    void RejectLogin() override;
    bool AskFirstAdministrator(QString& login, QString& password) override;

private:
    // One login window for every try, so that a retry keeps the login typed. A run's end may
    // unload it with every other window, hence the guarded pointer.
    QPointer<FormLogin> m_login;
};
