/*
 * Builds SQL statements that make or fill table ST with account records: each record joins its
 * fields with QChar(2) and its groups with QChar(3), hashes the password with libsodium at its
 * least work, and is stored scrambled in upper-case hex.
 */
#include "TestAccounts.h"

#include "Scrambler.h"

#include <array>
#include <sodium.h>
#include <stdexcept>

namespace {

QString cheapHash(const QString& password)
{
    // sodium_init returns 1 when already started, so only a negative result is an error.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium does not start");
    const QByteArray bytes = password.toUtf8();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // crypto_pwhash_str salts each hash at random, so one password gives a different string on
    // each call.
    if (crypto_pwhash_str(hash.data(), bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN)
        != 0)
        throw std::runtime_error("libsodium cannot hash");
    return QString::fromLatin1(hash.data());
}

}

namespace TestAccounts {

QString Stored(const QString& recordText)
{
    return QString::fromLatin1(Scrambler::Apply(recordText.toUtf8()).toHex().toUpper());
}

QStringList Table(const std::vector<TestAccount>& accounts)
{
    return QStringList{QStringLiteral("CREATE TABLE ST (st01 TEXT COLLATE NOCASE)")} + Rows(accounts);
}

QStringList Rows(const std::vector<TestAccount>& accounts)
{
    QStringList statements;
    for (const TestAccount& account : accounts) {
        QStringList groups;
        for (const qint32 group : account.groups)
            groups << QString::number(group);
        const QString record = QStringList{QStringLiteral("1"), account.login, cheapHash(account.password),
                                           groups.join(QChar(3))}
                                   .join(QChar(2));
        // Upper-case hex holds no apostrophe, so the stored text needs no escaping inside the
        // quoted literal.
        statements << QStringLiteral("insert into ST ([st01]) values ('%1')").arg(Stored(record));
    }
    return statements;
}

}
