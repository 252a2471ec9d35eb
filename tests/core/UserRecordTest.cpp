/*
 * Tests how SecurityManager's SSSSSS turns a User (login, password text, group numbers) into
 * stored hex text and how GGGGGG reads it back, what GGGGGG tolerates and what it refuses,
 * IsDefOnly, and a deletion over another copy's save. Field and Group are the separators of a
 * plain record, and TestAccounts::Stored turns a plain record into its stored form. The database
 * tests build a fresh database through the fixture and close the shared connection afterwards.
 */
#include "AnotherCopy.h"
#include "AppError.h"
#include "ModuleActionHelper.h"
#include "ProgramFolderFixture.h"
#include "SecurityManager.h"
#include "TestAccounts.h"
#include "UserRecords.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Separates the record's fields: version, login, password and the group list.
const QString Field(QChar(2));
// Separates one group number from the next inside the group field.
const QString Group(QChar(3));
const QString Hash = "$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHRzYWx0$aGFzaGhhc2hoYXNoaGFzaA";

class UserRecordTest : public ProgramFolderFixture {
protected:
    SecurityManager& security = SecurityManager::instance();
};

}

TEST_F(UserRecordTest, TheStoredFormIsTheScrambledRecordTextInHex)
{
    // The passwords are empty, so the expected text holds only the version, the login and the
    // groups.
    const struct {
        User user;
        QString text;
    } cases[] = {
        // "1", code 2, "office", code 2, code 2, "1", code 3, "3", each byte XOR A7.
        {{"office", "", {1, 3}}, "96A5C8C1C1CEC4C2A5A596A494"},
        {{"a", "", {}}, "96A5C6A5A5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(security.SSSSSS(c.user), c.text) << qPrintable(c.user.Login);
}

TEST_F(UserRecordTest, AnAccountSurvivesTheRoundTripInEveryCharacter)
{
    const User users[] = {
        {"office", Hash, {1, 3}},
        {"Zoë Ünal", Hash, {4, 2, 1}},
        {"مدير", Hash, {}},
        {"", Hash, {4}},
        {"edge", Hash, {-32768, 32767}},
    };
    // The stored form is upper-case hex in whole byte pairs.
    const QRegularExpression hexOnly("^([0-9A-F]{2})+$");
    for (const User& user : users) {
        const QString text = security.SSSSSS(user);
        EXPECT_TRUE(hexOnly.match(text).hasMatch()) << qPrintable(text);
        const User back = security.GGGGGG(text);
        EXPECT_EQ(back.Login, user.Login);
        EXPECT_EQ(back.Password, user.Password);
        EXPECT_EQ(back.MemberOf, user.MemberOf);
        // Encoding the decoded user again gives the same text, so nothing is lost or reordered.
        EXPECT_EQ(security.SSSSSS(back), text);
    }
    // A user without groups still ends with a Field after the password, leaving an empty group
    // field.
    const QString noGroups = TestAccounts::Stored("1" + Field + "a" + Field + Hash + Field);
    EXPECT_EQ(security.SSSSSS({"a", Hash, {}}), noGroups);
}

TEST_F(UserRecordTest, DecodingIsLenientWithTheDigitsAndTheVersion)
{
    const struct {
        QString text;
        QString login;
        std::vector<qint32> groups;
    } cases[] = {
        {"96a5c6a5a5", "a", {}},
        // An odd last digit is the high half of a byte whose low half is 0: 0x90 gives "7".
        {"96A5C6A5A59", "a", {7}},
        // A character that is no hex digit counts as 0.
        {"96A5C6A5A59G", "a", {7}},
        {TestAccounts::Stored("7" + Field + "b" + Field + Field + "2"), "b", {2}},
        {TestAccounts::Stored("1" + Field + "c" + Field + Field + "3" + Field + "ignored"), "c", {3}},
    };
    for (const auto& c : cases) {
        const User user = security.GGGGGG(c.text);
        EXPECT_EQ(user.Login, c.login) << qPrintable(c.text);
        EXPECT_EQ(user.MemberOf, c.groups) << qPrintable(c.text);
    }
}

TEST_F(UserRecordTest, RecordsThatDoNotDecodeRaise)
{
    const struct {
        QString record;
        qint32 number;
    } cases[] = {
        {"x" + Field + "a" + Field + Field, AppError::TypeMismatch},
        {"", AppError::TypeMismatch},
        {"1" + Field + "a" + Field, AppError::SubscriptOutOfRange},
        {"1" + Field + "a" + Field + Field + "1" + Group, AppError::TypeMismatch},
        {"1" + Field + "a" + Field + Field + "x", AppError::TypeMismatch},
        {"1" + Field + "a" + Field + Field + "32768", AppError::Overflow},
    };
    for (const auto& c : cases) {
        try {
            security.GGGGGG(TestAccounts::Stored(c.record));
            // Reached only if GGGGGG did not raise.
            ADD_FAILURE() << "decoded " << qPrintable(TestAccounts::Stored(c.record));
        } catch (const AppError& error) {
            // Any AppError raised must carry the expected number.
            EXPECT_EQ(error.number(), c.number) << qPrintable(TestAccounts::Stored(c.record));
        }
    }
}

TEST_F(UserRecordTest, IsDefOnlyUntilTheSecondAccount)
{
    const struct {
        std::vector<TestAccount> accounts;
        bool defOnly;
    } cases[] = {
        {{}, true},
        {{{"head", "a", {4}}}, true},
        {{{"head", "a", {4}}, {"office", "b", {3}}}, false},
    };
    // Each case gets a fresh database file, and the connection is closed before the file is
    // removed, so the next case opens the new file.
    for (const auto& c : cases) {
        ProgramFolderFixture::makeDatabase(databasePath(), TestAccounts::Table(c.accounts));
        // IsDefOnly is true for zero or one account and false from the second one on.
        EXPECT_EQ(security.IsDefOnly(), c.defOnly) << c.accounts.size();
        ModuleActionHelper::CloseConnection();
        QFile::remove(databasePath());
    }
    // No one has logged in, so both answers stay empty.
    EXPECT_EQ(security.UserInfo(), QString());
    EXPECT_EQ(security.CurrentUserLogin(), QString());
}

TEST_F(UserRecordTest, ADeletionOverAnotherCopysSaveIsRefusedAndDeletesNothing)
{
    ProgramFolderFixture::makeDatabase(databasePath(), TestAccounts::Table({}));
    const User clerk{"clerk", Hash, {1}};
    const QString loaded = security.SSSSSS(clerk);
    UserRecords::Insert(loaded);
    // The other copy gives the clerk another group over a connection of its own.
    ModuleActionHelper::CloseConnection();
    // After this the stored record differs from loaded, the text this copy still holds.
    UserRecords::Replace("clerk", loaded, security.SSSSSS({"clerk", Hash, {3}}));
    ModuleActionHelper::CloseConnection();
    // The deletion passes the stale text. DeleteRefused is given the delete, a reader of every
    // stored record and the connection, and must return true.
    EXPECT_TRUE(AnotherCopy::DeleteRefused(
        [&] { UserRecords::Delete("clerk", loaded); },
        [] {
            std::vector<std::string> texts;
            for (const QString& text : UserRecords::Load())
                texts.push_back(text.toStdString());
            return texts;
        },
        ModuleActionHelper::GetConnection()));
}
