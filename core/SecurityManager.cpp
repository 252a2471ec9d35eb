#include "SecurityManager.h"

#include "AppError.h"
#include "Connection.h"
#include "ErrorManager.h"
#include "FileError.h"
#include "LoginPrompt.h"
#include "ModuleActionHelper.h"
#include "ModuleStart.h"
#include "PasswordHash.h"
#include "PendingError.h"
#include "RecordSetWrapper.h"
#include "Scrambler.h"
#include "SettingsFile.h"
#include "UnusableDatabase.h"
#include "UserRecords.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

const QString Source = QStringLiteral("SecurityManager");
const QChar FieldSeparator(2);
const QChar GroupSeparator(3);
const QString RecordVersion = QStringLiteral("1");

// A hash of no one's password: an unknown login is checked against it, so that it takes as long
// as a wrong password and the delay does not tell which logins exist.
const QString UnknownLoginHash = QStringLiteral(
    "$argon2id$v=19$m=65536,t=2,p=1$7WdpdVCU9A5I4XaNjF3ywA$PbbZbau5sEM7MYvriLek+UOECeVrry9nCdxKMXPNTIU");

std::unique_ptr<SecurityManager>& slot()
{
    static std::unique_ptr<SecurityManager> instance;
    return instance;
}

// SQLite opens a file of no bytes as a database without tables, while the program's database
// always holds its tables: such a file is told at the start as one the program cannot use.
void refuseEmptyDatabase()
{
    RecordSetWrapper tables(
        ModuleActionHelper::GetConnection().Execute(QStringLiteral("select count(*) from sqlite_master")));
    if (tables.Value(0).toInteger() == 0)
        throw ado::FileError(ado::FileProblem::Empty, AppError::DatabaseError, QStringLiteral("The database holds no table"));
}

// A whole number of the record text; raises when the text is not a number.
qint64 wholeNumber(const QString& text)
{
    return Variant(text).toInteger();
}

// Group numbers are stored as 16-bit whole numbers.
qint32 groupNumber(const QString& text)
{
    const qint64 group = wholeNumber(text);
    if (group < std::numeric_limits<qint16>::min() || group > std::numeric_limits<qint16>::max())
        throw AppError(AppError::Overflow, Source, QStringLiteral("Overflow"));
    return static_cast<qint32>(group);
}

// The bytes of a stored text: two hex digits each, a missing last digit reading as 0.
QByteArray hexBytes(const QString& s)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < s.size(); i += 2) {
        const QString low = i + 1 < s.size() ? QString(s.at(i + 1)) : QString();
        bytes.append(static_cast<char>(16 * ModuleStart::HexDigitValue(QString(s.at(i)))
                                       + ModuleStart::HexDigitValue(low)));
    }
    return bytes;
}

}

SecurityManager& SecurityManager::instance()
{
    if (!slot())
        slot().reset(new SecurityManager());
    return *slot();
}

void SecurityManager::Destroy()
{
    slot().reset();
}

SecurityManager::SecurityManager()
{
    SettingsFile::Load();
}

bool SecurityManager::Login(LoginPrompt& prompt)
{
    bool unusable = true;
    try {
        refuseEmptyDatabase();
        return AccountCount() == 0 ? AskForFirstAdministrator(prompt) : AskForLogin(prompt);
    } catch (const ado::FileError& error) {
        // What is wrong with the file itself is told in plain words; a busy one keeps its own.
        if (error.problem() != ado::FileProblem::Busy) {
            UnusableDatabase(QStringLiteral("The database cannot be used"), {std::current_exception()}).Report();
            return false;
        }
        unusable = false;
        PendingError::Catch();
    } catch (const AppError& error) {
        // A message for the user (a database kept busy by another copy) says nothing against the file.
        unusable = error.number() != AppError::UserMessage;
        PendingError::Catch();
    } catch (...) {
        PendingError::Catch();
    }
    ErrorManager::instance().HandleError();
    if (unusable)
        UnusableDatabase::OfferAnotherFile();
    return false;
}

void SecurityManager::Demand(qint32 group) const
{
    const bool granted =
        std::any_of(m_groups.begin(), m_groups.end(), [group](qint32 held) { return held >= group; });
    if (!granted)
        throw AppError(AppError::UserMessage, Source, QStringLiteral("Access denied"));
}

User SecurityManager::GGGGGG(const QString& s) const
{
    const QString text = QString::fromUtf8(Scrambler::Apply(hexBytes(s)));
    const QStringList fields = text.split(FieldSeparator);
    // Any numeric record version is read alike.
    wholeNumber(fields.at(0));
    if (fields.size() < 4)
        throw AppError(AppError::SubscriptOutOfRange, Source, QStringLiteral("Subscript out of range"));
    User user;
    user.Login = fields.at(1);
    user.Password = fields.at(2);
    if (!fields.at(3).isEmpty()) {
        for (const QString& group : fields.at(3).split(GroupSeparator))
            user.MemberOf.push_back(groupNumber(group));
    }
    return user;
}

QString SecurityManager::SSSSSS(const User& u) const
{
    QStringList groups;
    for (const qint32 group : u.MemberOf)
        groups << QString::number(group);
    const QString text = RecordVersion + FieldSeparator + u.Login + FieldSeparator + u.Password + FieldSeparator
        + groups.join(GroupSeparator);
    QString stored;
    for (const char byte : Scrambler::Apply(text.toUtf8()))
        stored += ModuleStart::ByteToHex(static_cast<quint8>(byte));
    return stored;
}

bool SecurityManager::IsDefOnly() const
{
    return AccountCount() <= 1;
}

bool SecurityManager::Authenticate(const QString& login, const QString& password)
{
    RecordSetWrapper accounts(ModuleActionHelper::GetConnection().Execute(QStringLiteral("select * from ST")));
    bool loginKnown = false;
    for (; accounts.Ready(); accounts.MoveNext()) {
        User account;
        try {
            account = GGGGGG(accounts.Value(0).toText());
        } catch (const AppError& error) {
            // One damaged account must not lock every other one out.
            ReportUnreadableAccount(error);
            continue;
        }
        if (account.Login != login)
            continue;
        loginKnown = true;
        if (PasswordHash::Matches(account.Password, password)) {
            LogIn(account);
            return true;
        }
    }
    if (!loginKnown)
        PasswordHash::Matches(UnknownLoginHash, password);
    return false;
}

void SecurityManager::ReportUnreadableAccount(const AppError& error)
{
    if (m_unreadableAccountReported)
        return;
    m_unreadableAccountReported = true;
    // A damaged record is a fault of the data, not of the program: the user is told plainly.
    ErrorManager::instance().HandleErrorDirect(
        AppError::UserMessage, Source,
        QStringLiteral("An account in table ST could not be read and was skipped: ") + error.description(), true);
}

bool SecurityManager::AskForLogin(LoginPrompt& prompt)
{
    QString login;
    QString password;
    while (prompt.AskLogin(login, password)) {
        if (Authenticate(login, password))
            return true;
        prompt.RejectLogin();
    }
    return false;
}

bool SecurityManager::AskForFirstAdministrator(LoginPrompt& prompt)
{
    QString login;
    QString password;
    if (!prompt.AskFirstAdministrator(login, password))
        return false;
    const User administrator{login, PasswordHash::Make(password), {Administrators}};
    UserRecords::Insert(SSSSSS(administrator));
    LogIn(administrator);
    return true;
}

void SecurityManager::LogIn(const User& account)
{
    m_groups = account.MemberOf;
    m_currentUserLogin = account.Login;
}

qint32 SecurityManager::AccountCount() const
{
    RecordSetWrapper count(
        ModuleActionHelper::GetConnection().Execute(QStringLiteral("select count(*) as cnt from ST")));
    return count.Ready() ? count.Value(QStringLiteral("cnt")).toInt() : 0;
}
