#pragma once

#include <QFile>
#include <functional>

// Root reads and writes every file whatever its mode, so a check of what a user who may only read
// a file is told must not run as root. As any other user the check runs here; as root it runs in a
// child process that has given up root for the unprivileged user "nobody", and its failures count
// as this test's. Whatever the check touches must be reachable by that user, and a connection
// opened before stays writable: close it first.
void AsUnprivilegedUser(const std::function<void()>& check);

// The modes such checks give a database file and its folder: readable by everyone, a folder
// that can be entered, and writable.
namespace FileModes {
inline constexpr QFile::Permissions Readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
inline constexpr QFile::Permissions Enterable = Readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
inline constexpr QFile::Permissions Writable = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
}
