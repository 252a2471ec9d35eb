#pragma once

#include <QString>

// The password of a new account, typed twice.
namespace NewPassword {

// Refuses, with the message the user sees, a password that is empty or whose confirmation differs
// (letter case counts). The error names the window that asked; its handler reports it.
void Check(const QString& password, const QString& confirmation, const QString& source);

}
