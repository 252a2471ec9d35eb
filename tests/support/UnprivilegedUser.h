#pragma once

#include <functional>

// Root reads and writes every file whatever its mode, so a check of what a user who may only read
// a file is told must not run as root. As any other user the check runs here; as root it runs in a
// child process that has given up root for the unprivileged user "nobody", and its failures count
// as this test's. Whatever the check touches must be reachable by that user, and a connection
// opened before stays writable: close it first.
void AsUnprivilegedUser(const std::function<void()>& check);
