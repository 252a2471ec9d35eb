#pragma once

#include "AppError.h"

#include <exception>
#include <vector>

// A database the program cannot work with, told to the user once in plain words: what failed and
// why (the file is missing, is not a database, is damaged, is read-only or is busy in another copy
// of the program). It is a message for the user, not an internal error.
class UnusableDatabase : public AppError {
public:
    // `failure` says what failed; the first cause that lies in the file gives the reason, and
    // without one the first cause's own description does.
    UnusableDatabase(const QString& failure, const std::vector<std::exception_ptr>& causes);

    // False for a file that is only busy: it serves again once the other copy lets go of it.
    bool AnotherFileMayHelp() const { return m_anotherFileMayHelp; }
    // Shows the one box and, where another file may help, lets the user choose one.
    void Report() const;

    // Asks for another database file; the settings keep a chosen one for the next start, and
    // cancelling changes nothing.
    static void OfferAnotherFile();

private:
    bool m_anotherFileMayHelp;
};
