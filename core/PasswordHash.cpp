/*
 * Wraps libsodium's password hashing. Make produces a hash text with the interactive cost limits,
 * and Matches checks a password against such a text. Both first make sure the library has started.
 */
#include "PasswordHash.h"

#include "AppError.h"

#include <array>
#include <sodium.h>

namespace {

const QString Source = QStringLiteral("PasswordHash");

void requireSodium()
{
    // A static local, so sodium_init runs once per process, on the first call. A failed start is
    // remembered, and every later call raises again.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw AppError(AppError::InternalError, Source, QStringLiteral("The password library cannot start"));
}

}

namespace PasswordHash {

QString Make(const QString& password)
{
    requireSodium();
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw AppError(AppError::InternalError, Source, QStringLiteral("Not enough memory to hash the password"));
    // The hash is NUL-terminated inside the zeroed array, so fromLatin1 stops at the end of its
    // text.
    return QString::fromLatin1(hash.data());
}

bool Matches(const QString& hash, const QString& password)
{
    requireSodium();
    // The library reads the hash from a buffer of its full text size, ended by a NUL.
    const QByteArray hashText = hash.toLatin1();
    std::array<char, crypto_pwhash_STRBYTES> buffer{};
    // A text of STRBYTES bytes or more would leave no room for the terminating NUL, so it is
    // rejected as no hash.
    if (hashText.size() >= static_cast<qsizetype>(buffer.size()))
        return false;
    std::copy(hashText.begin(), hashText.end(), buffer.begin());
    const QByteArray bytes = password.toUtf8();
    return crypto_pwhash_str_verify(buffer.data(), bytes.constData(), static_cast<unsigned long long>(bytes.size()))
        == 0;
}

}
