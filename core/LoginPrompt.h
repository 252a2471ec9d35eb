#pragma once

#include <QString>

// The windows that ask who is starting the program. They live above the core, which only drives
// them: the security service asks, checks the answer and asks again.
class LoginPrompt {
public:
    virtual ~LoginPrompt() = default;

    // Asks for a login and a password; false when the user gave up.
    virtual bool AskLogin(QString& login, QString& password) = 0;
    // Tells the user that the pair matched no account and readies the next question.
    virtual void RejectLogin() = 0;
    // Asks for the first administrator's login and password; false when the user gave up.
    virtual bool AskFirstAdministrator(QString& login, QString& password) = 0;
};
