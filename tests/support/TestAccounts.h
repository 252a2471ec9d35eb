#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// User accounts for table ST, hashed with the least work the hash allows, so that a test can log
// in quickly; the program itself always hashes with its full work.
struct TestAccount {
    QString login;
    QString password;
    std::vector<qint32> groups;
};

namespace TestAccounts {

// The stored form of a record text, made independently of the program's encoder: its UTF-8 bytes
// scrambled, in upper-case hex.
QString Stored(const QString& recordText);
// The statements that make table ST, as the starting database has it, holding the accounts.
QStringList Table(const std::vector<TestAccount>& accounts);
// The statements that add the accounts to an existing table ST.
QStringList Rows(const std::vector<TestAccount>& accounts);

}
