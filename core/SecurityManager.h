#pragma once

#include "User.h"

#include <QString>
#include <vector>

class AppError;
class LoginPrompt;

// The security service of the running program: who is logged in and the user groups the program
// acts for, the permission check, and the stored form of the user accounts of table ST.
// Its creation reads the settings file, which is why the start routine reaches it first.
class SecurityManager {
public:
    // A higher-numbered group holds every right of the lower ones.
    enum Group : qint32 { Guests = 1, Teachers = 2, Secretaries = 3, Administrators = 4 };

    static SecurityManager& instance();
    static void Destroy();

    const QString& CurrentUserLogin() const { return m_currentUserLogin; }
    // Asks for a login and password until they match an account, and takes that account's groups;
    // while no account exists, asks for the first administrator instead. False when the run must
    // end: the user gave up, or the accounts cannot be read (reported, and another database file
    // may be chosen for the next start).
    bool Login(LoginPrompt& prompt);
    // Raises 666 "Access denied" unless the current user holds the group or a higher-numbered one.
    void Demand(qint32 group) const;
    // The account a stored text of ST holds; raises when the text does not decode.
    User GGGGGG(const QString& s) const;
    // The stored text of the account; the same account always gives the same text.
    QString SSSSSS(const User& u) const;
    // True unless table ST holds more than one account.
    bool IsDefOnly() const;
    // The account clause of the database connection: the database file carries no account.
    QString UserInfo() const { return QString(); }

    const std::vector<qint32>& CurrentGroups() const { return m_groups; }

private:
    SecurityManager();
    bool Authenticate(const QString& login, const QString& password);
    bool AskForLogin(LoginPrompt& prompt);
    bool AskForFirstAdministrator(LoginPrompt& prompt);
    void LogIn(const User& account);
    qint32 AccountCount() const;

    void ReportUnreadableAccount(const AppError& error);

    std::vector<qint32> m_groups;
    QString m_currentUserLogin;
    bool m_unreadableAccountReported = false;
};
