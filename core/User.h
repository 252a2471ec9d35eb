#pragma once

#include <QString>
#include <vector>

// One user account: the decoded form of one row of table ST.
struct User {
    QString Login;
    // The salted hash of the password (PasswordHash::Make), never the password itself.
    QString Password;
    // Group numbers in the order they were added.
    std::vector<qint32> MemberOf;
};
