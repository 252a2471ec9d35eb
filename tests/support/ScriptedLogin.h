#pragma once

#include "LoginPrompt.h"
#include "SecurityManager.h"

#include <utility>

// A login that answers with a fixed pair, for tests of the engines, which show no login window.
class ScriptedLogin : public LoginPrompt {
public:
    ScriptedLogin(QString login, QString password) : m_login(std::move(login)), m_password(std::move(password)) {}

    bool AskLogin(QString& login, QString& password) override
    {
        if (m_asked)
            return false;
        m_asked = true;
        login = m_login;
        password = m_password;
        return true;
    }
    void RejectLogin() override {}
    bool AskFirstAdministrator(QString& login, QString& password) override { return AskLogin(login, password); }

    // Logs in with the pair; false when it matches no account.
    static bool LogIn(const QString& login, const QString& password)
    {
        ScriptedLogin prompt(login, password);
        return SecurityManager::instance().Login(prompt);
    }

private:
    QString m_login;
    QString m_password;
    bool m_asked = false;
};
