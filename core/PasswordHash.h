#pragma once

#include <QString>

// Passwords are kept only as salted slow hashes (Argon2id, in libsodium's text form).
namespace PasswordHash {

// A new hash of the password; each call draws a new salt, so two hashes of one password differ.
QString Make(const QString& password);
// Whether the password is the one the hash was made from; false for a text that is no such hash.
bool Matches(const QString& hash, const QString& password);

}
