/*
 * Drives SecurityManager::Login through LoginWindows against account databases that the fixture
 * builds, answering each login or first-administrator dialog with a queued DialogScripts script as
 * it opens. logIn destroys the SecurityManager singleton before each call, and the tests then read
 * the current login and groups from the fresh instance. The message box, dialog and file dialog
 * recorders collect what the user would have been shown, and the tests compare that with what each
 * path should produce. The tests also cover Demand's group rule, the hashed storage of the first
 * administrator, and the reports for missing, foreign, busy or partly unreadable databases.
 */
#include "AnotherWindow.h"
#include "AppError.h"
#include "Connection.h"
#include "DialogScripts.h"
#include "FileDialog.h"
#include "FileDialogRecorder.h"
#include "KeyStrokes.h"
#include "LoginWindows.h"
#include "MessageBoxRecorder.h"
#include "ModuleActionHelper.h"
#include "ModuleSql.h"
#include "ModuleStart.h"
#include "ProgramFolderFixture.h"
#include "RecordSetWrapper.h"
#include "Scrambler.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "TestAccounts.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <array>
#include <functional>
#include <string>

namespace {

// Each entry is a login, a password and a list of groups. Tests pick entries by index: 0 has group
// 4, 1 has groups 2 and 3, 4 has none, and 5 has groups 1 and 3.
const std::vector<TestAccount> Accounts = {
    {"head", "chief", {4}},       {"office", "secret", {2, 3}}, {"teacher", "chalk", {2}},
    {"guest", "visit", {1}},      {"nobody", "none", {}},       {"mixed", "both", {1, 3}},
};

class LoginTest : public ProgramFolderFixture {
protected:
    // An empty list still creates table ST, only with no rows, which is how the first-start tests
    // get there.
    void makeAccounts(const std::vector<TestAccount>& accounts = Accounts)
    {
        makeDatabase(databasePath(), TestAccounts::Table(accounts));
    }

    // Logs in afresh, as at a new start.
    bool logIn()
    {
        // Dropping the singleton means instance() builds a new one with no user, so nothing from
        // the previous login carries over.
        SecurityManager::Destroy();
        LoginWindows windows;
        return SecurityManager::instance().Login(windows);
    }

    static QString boxText(QDialog* dialog, const QString& box)
    {
        auto* edit = dialog->findChild<QLineEdit*>(box);
        // A missing box yields "(no box)", so a wrong name fails the comparison instead of
        // dereferencing null.
        return edit ? edit->text() : "(no box)";
    }

    MessageBoxRecorder boxes;
    DialogScripts dialogs;
    FileDialogRecorder fileDialogs;
};

}

TEST_F(LoginTest, TheRightPairLogsInWithThatUsersGroups)
{
    makeAccounts();
    // Includes the account with no groups, which must still log in, with an empty group list.
    for (const TestAccount& account : {Accounts[0], Accounts[1], Accounts[4]}) {
        dialogs.queue([&](QDialog* dialog) {
            // Each login window must open with both boxes empty.
            EXPECT_EQ(boxText(dialog, "txtLogin"), "");
            EXPECT_EQ(boxText(dialog, "txtPassword"), "");
            DialogScripts::LogIn(account.login, account.password)(dialog);
        });
        EXPECT_TRUE(logIn()) << qPrintable(account.login);
        EXPECT_EQ(SecurityManager::instance().CurrentGroups(), account.groups);
        EXPECT_EQ(SecurityManager::instance().CurrentUserLogin(), account.login);
    }
    EXPECT_EQ(dialogs.shown(), QStringList({"FormLogin", "FormLogin", "FormLogin"}));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(fileDialogs.titles.isEmpty());
}

TEST_F(LoginTest, AWrongPairIsRefusedAlikeAndTheUserTriesAgain)
{
    makeAccounts();
    // Covers a password differing only in case, a login differing only in case, an empty password,
    // an unknown login and an empty pair. All are refused, so both fields compare case-sensitively
    // and an empty pair is not accepted.
    const std::pair<QString, QString> wrongPairs[] = {
        {"office", "Secret"}, {"Office", "secret"}, {"office", ""}, {"stranger", "secret"}, {"", ""}};
    for (const auto& [login, password] : wrongPairs)
        dialogs.queue(DialogScripts::LogIn(login, password));
    // All six scripts are used by a single logIn, because after each refusal the window is shown
    // again for another try.
    dialogs.queue(DialogScripts::LogIn("office", "secret"));

    EXPECT_TRUE(logIn());
    EXPECT_EQ(SecurityManager::instance().CurrentUserLogin(), "office");
    EXPECT_EQ(SecurityManager::instance().CurrentGroups(), (std::vector<qint32>{2, 3}));
    // Exactly one box per wrong pair, five here, and each carries the same prompt, so the message
    // does not reveal which half was wrong.
    ASSERT_EQ(boxes.shown().size(), std::size(wrongPairs));
    for (const MessageBox::Request& box : boxes.shown()) {
        EXPECT_EQ(box.prompt, "Invalid login or password");
        EXPECT_EQ(box.buttons, MessageBox::Buttons::Ok);
        EXPECT_EQ(box.title, "Tallowfield");
    }
}

TEST_F(LoginTest, AWrongPasswordKeepsTheLoginTyped)
{
    makeAccounts();
    dialogs.queue(DialogScripts::LogIn("office", "wrong"));
    dialogs.queue([](QDialog* dialog) {
        // After a wrong try the window is shown again with the login kept and the password
        // cleared.
        EXPECT_EQ(boxText(dialog, "txtLogin"), "office");
        EXPECT_EQ(boxText(dialog, "txtPassword"), "");
        DialogScripts::Type(dialog, "txtPassword", "secret");
        DialogScripts::Click(dialog, "btnLogin");
    });
    EXPECT_TRUE(logIn());
    EXPECT_EQ(boxes.prompts(), QStringList{"Invalid login or password"});
}

TEST_F(LoginTest, WhatIsTypedGoesOnAfterAVisitToAnotherWindowOrAContextMenu)
{
    makeAccounts({{"probe", "probe", {2}}});
    // The other window has come to the front by the time the user looks at the login again.
    const auto visitAnotherWindow = [](QDialog* dialog, QLineEdit* box) {
        VisitAnotherWindow(dialog, [&] {
            QApplication::processEvents();
            EXPECT_EQ(box->text(), "pro");
        });
    };
    const struct {
        const char* name;
        const char* box;
        std::function<void(QDialog*, QLineEdit*)> visit;
    } cases[] = {
        {"login, another window", "txtLogin", visitAnotherWindow},
        {"password, another window", "txtPassword", visitAnotherWindow},
        {"login, context menu", "txtLogin", [](QDialog*, QLineEdit* box) { VisitAContextMenu(box); }},
        {"password, context menu", "txtPassword", [](QDialog*, QLineEdit* box) { VisitAContextMenu(box); }},
    };
    // In each case the other box gets "probe" in one go, while the chosen box gets "pro", a visit,
    // then "be". Both boxes end up reading "probe", which is the one account's login and password.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.queue([&](QDialog* dialog) {
            // The window is shown and activated so that the mouse clicks and key presses reach its
            // boxes.
            dialog->show();
            QApplication::setActiveWindow(dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            for (const char* name : {"txtLogin", "txtPassword"}) {
                auto* box = dialog->findChild<QLineEdit*>(name);
                QTest::mouseClick(box, Qt::LeftButton);
                QApplication::processEvents();
                // name and c.box are both char pointers, so one is wrapped in std::string to
                // compare text rather than addresses.
                if (name != std::string(c.box)) {
                    KeyStrokes::Press({"probe"});
                    continue;
                }
                KeyStrokes::Press({"pro"});
                c.visit(dialog, box);
                // The keys come once the window has done what its coming back asks.
                QApplication::processEvents();
                KeyStrokes::Press({"be"});
                EXPECT_EQ(box->text(), "probe");
            }
            DialogScripts::Click(dialog, "btnLogin");
        });
        EXPECT_TRUE(logIn());
        EXPECT_EQ(SecurityManager::instance().CurrentUserLogin(), "probe");
    }
    // The recorded prompts are joined into the failure message so that an unexpected box can be
    // seen.
    EXPECT_TRUE(boxes.shown().empty()) << qPrintable(boxes.prompts().join(" / "));
}

TEST_F(LoginTest, GivingUpEndsTheLoginWithNoRights)
{
    makeAccounts();
    const struct {
        const char* way;
        std::vector<DialogScripts::Script> scripts;
        // The number of message boxes each way of giving up must add: only the wrong try before
        // the cancel shows one.
        std::size_t boxes;
    } cases[] = {
        {"cancel", {DialogScripts::PressCancel()}, 0},
        {"escape", {DialogScripts::PressEscape()}, 0},
        {"close box", {DialogScripts::CloseBox()}, 0},
        {"cancel after a wrong try", {DialogScripts::LogIn("office", "wrong"), DialogScripts::PressCancel()}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        for (const DialogScripts::Script& script : c.scripts)
            dialogs.queue(script);
        // The recorder accumulates across cases, so each case counts only the boxes it added.
        const std::size_t boxesBefore = boxes.shown().size();
        EXPECT_FALSE(logIn());
        EXPECT_TRUE(SecurityManager::instance().CurrentGroups().empty());
        EXPECT_EQ(SecurityManager::instance().CurrentUserLogin(), "");
        // After giving up the user has no groups, so even a demand for Guests is refused.
        EXPECT_THROW(SecurityManager::instance().Demand(SecurityManager::Guests), AppError);
        EXPECT_EQ(boxes.shown().size(), boxesBefore + c.boxes);
    }
    EXPECT_TRUE(fileDialogs.titles.isEmpty());
}

// Demand grants a group when the user's highest group is at least that high. For example, mixed
// has groups 1 and 3 and is granted 2 as well, while nobody is refused group 1.
TEST_F(LoginTest, DemandGrantsTheUsersGroupsAndTheLowerOnes)
{
    makeAccounts();
    // Granted groups 1 to 4 for each account.
    const std::pair<TestAccount, std::array<bool, 4>> cases[] = {
        {Accounts[0], {true, true, true, true}},   {Accounts[1], {true, true, true, false}},
        {Accounts[2], {true, true, false, false}}, {Accounts[3], {true, false, false, false}},
        {Accounts[4], {false, false, false, false}}, {Accounts[5], {true, true, true, false}},
    };
    for (const auto& [account, granted] : cases) {
        dialogs.queue(DialogScripts::LogIn(account.login, account.password));
        ASSERT_TRUE(logIn());
        for (qint32 group = 1; group <= 4; ++group) {
            SCOPED_TRACE(qPrintable(account.login + " asks " + QString::number(group)));
            if (granted[group - 1]) {
                EXPECT_NO_THROW(SecurityManager::instance().Demand(group));
                continue;
            }
            // A refusal must come as an AppError with this number and text. Any other exception
            // type escapes the catch and fails the test.
            try {
                SecurityManager::instance().Demand(group);
                ADD_FAILURE() << "granted";
            } catch (const AppError& error) {
                EXPECT_EQ(error.number(), 666);
                EXPECT_EQ(error.description(), "Access denied");
            }
        }
    }
}

TEST_F(LoginTest, TheFirstStartStoresTheFirstAdministratorHashedAndLogsItIn)
{
    // An empty ST makes Login open the first-administrator form instead of the login window.
    makeAccounts({});
    dialogs.queue([this](QDialog* dialog) {
        // A password that differs from its confirmation and an empty password are both refused.
        // Each shows an error box, and the dialog is not accepted.
        const std::pair<QString, QString> refused[] = {{"chief", "chef"}, {"", ""}};
        for (const auto& [password, confirmation] : refused) {
            DialogScripts::Type(dialog, "txtLogin", "head");
            DialogScripts::Type(dialog, "txtPassword", password);
            DialogScripts::Type(dialog, "txtConfirmPassword", confirmation);
            DialogScripts::Click(dialog, "btnSave");
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
        }
        EXPECT_EQ(boxes.prompts(), QStringList({"Error: The passwords are different\nSend bug report now?",
                                                "Error: The password shouldn't be empty\nSend bug report now?"}));
        DialogScripts::Type(dialog, "txtPassword", "chief");
        DialogScripts::Type(dialog, "txtConfirmPassword", "chief");
        DialogScripts::Click(dialog, "btnSave");
    });

    EXPECT_TRUE(logIn());
    EXPECT_EQ(SecurityManager::instance().CurrentGroups(), std::vector<qint32>{4});
    EXPECT_EQ(SecurityManager::instance().CurrentUserLogin(), "head");
    // ST must hold exactly one row: the new administrator, read back through GGGGGG.
    RecordSetWrapper rows(ModuleActionHelper::GetConnection().Execute("select * from ST"));
    ASSERT_TRUE(rows.Ready());
    const User stored = SecurityManager::instance().GGGGGG(rows.Value(0).toText());
    rows.MoveNext();
    EXPECT_FALSE(rows.Ready());
    EXPECT_EQ(stored.Login, "head");
    EXPECT_EQ(stored.MemberOf, std::vector<qint32>{4});
    // The stored password is an argon2id hash string, and the typed password does not appear in
    // it.
    EXPECT_TRUE(stored.Password.startsWith("$argon2id$")) << qPrintable(stored.Password);
    EXPECT_FALSE(stored.Password.contains("chief"));

    // At the next start the stored account logs in through the login window.
    dialogs.queue(DialogScripts::LogIn("head", "chief"));
    EXPECT_TRUE(logIn());
    EXPECT_EQ(dialogs.shown(), QStringList({"FormFirstAdministrator", "FormLogin"}));
    // The only two boxes are the two refusals from the first-administrator form.
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(LoginTest, GivingUpTheFirstStartStoresNothing)
{
    makeAccounts({});
    // Both cancelling and closing the form after filling it in end the login and leave ST with no
    // rows.
    for (const DialogScripts::Script& script : {DialogScripts::PressCancel(), DialogScripts::CloseBox()}) {
        dialogs.queue([&](QDialog* dialog) {
            DialogScripts::Type(dialog, "txtLogin", "head");
            DialogScripts::Type(dialog, "txtPassword", "chief");
            DialogScripts::Type(dialog, "txtConfirmPassword", "chief");
            script(dialog);
        });
        EXPECT_FALSE(logIn());
        EXPECT_TRUE(SecurityManager::instance().CurrentGroups().empty());
        EXPECT_EQ(ModuleSql::ExecuteScalar("select count(*) from ST"), "0");
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(LoginTest, WithoutAUsableDatabaseTheErrorIsReportedAndAnotherFileMayBeChosen)
{
    // The settings file holds only a version record, so the database path comes from the settings
    // set in each case.
    writeSettingsFile({QStringLiteral("VERSION\x03") + "2"});
    QFile text(filePath("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a database\n");
    text.close();
    // What lies in the file is said in plain words; a database without the accounts' table is not
    // the program's, and that is an internal error.
    const struct {
        const char* why;
        QString databasePath;
        QString chosen;
        QString dbPathAfter;
        QString box;
    } cases[] = {
        {"missing file, another chosen", databasePath(), "/school/other.mdb", "/school/other.mdb",
         "Error: The database cannot be used because the file " + databasePath() + " does not exist.\n"},
        {"not a database, choice cancelled", filePath("notes.txt"), "", filePath("notes.txt"),
         "Error: The database cannot be used because the file " + filePath("notes.txt") + " is not a database.\n"},
        {"no table ST", filePath("empty.mdb"), "", filePath("empty.mdb"), "Error: Internal error.\n"},
    };
    // empty.mdb has a table, but not ST, so it counts as another program's database.
    makeDatabase(filePath("empty.mdb"), {"create table Students (id INTEGER PRIMARY KEY)"});
    SecurityManager& security = SecurityManager::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Settings::instance().setDbPath(c.databasePath);
        // Closing the connection makes the next Login open the newly set path rather than reuse
        // the old connection.
        ModuleActionHelper::CloseConnection();
        // The recorder returns this as the user's choice; an empty string stands for a cancelled
        // dialog.
        fileDialogs.chosenFile = c.chosen;
        const std::size_t boxesBefore = boxes.shown().size();
        const qsizetype asksBefore = fileDialogs.titles.size();

        LoginWindows windows;
        EXPECT_FALSE(security.Login(windows));

        ASSERT_EQ(boxes.shown().size(), boxesBefore + 1);
        EXPECT_TRUE(boxes.shown().back().prompt.startsWith(c.box)) << qPrintable(boxes.shown().back().prompt);
        ASSERT_EQ(fileDialogs.titles.size(), asksBefore + 1);
        EXPECT_EQ(fileDialogs.titles.last(), "Select database location");
        // A chosen file becomes the database path and is written to the settings file, while a
        // cancelled choice keeps the path that failed.
        EXPECT_EQ(Settings::instance().DbPath(), c.dbPathAfter);
        EXPECT_TRUE(readSettingsFile().contains(QStringLiteral("{AD70A875-978D-4179-82CD-1728BD238204}\x03")
                                                + c.dbPathAfter));
        EXPECT_TRUE(security.CurrentGroups().empty());
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // A failed login never creates the missing database file.
    EXPECT_FALSE(QFile::exists(databasePath()));
}

TEST_F(LoginTest, ADatabaseKeptBusyByAnotherCopyIsReportedInPlainWordsAndOffersNoOtherFile)
{
    makeAccounts();
    ado::Connection otherCopy;
    otherCopy.Open(databasePath());
    // The other connection holds an exclusive transaction, so the login's reads meet a locked
    // database.
    otherCopy.Execute("BEGIN EXCLUSIVE");
    // The busy timeout is set through the class. At 300 the login gives up quickly; it is
    // restored, and the lock released, before any ASSERT can end the test early.
    ado::Connection::SetBusyTimeout(300);
    // Closing the connection forces Login to open a new one that runs into the lock.
    ModuleActionHelper::CloseConnection();

    EXPECT_FALSE(logIn());

    ado::Connection::SetBusyTimeout(10000);
    otherCopy.Execute("ROLLBACK");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().back().prompt,
              "Error: The database is busy in another copy of the program; try again.\nSend bug report now?");
    // A busy database is a plain-words error, not an internal error, and no other file is offered.
    EXPECT_FALSE(boxes.shown().back().prompt.contains("Internal error"));
    EXPECT_TRUE(fileDialogs.titles.isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(LoginTest, AnUnreadableAccountIsSkippedAndReportedOnceWhileTheOthersStillLogIn)
{
    QStringList statements = TestAccounts::Table(Accounts);
    QString unreadable;
    for (const char byte : Scrambler::Apply(QByteArray("not an account")))
        unreadable += ModuleStart::ByteToHex(static_cast<quint8>(byte));
    statements.insert(1, "insert into ST ([st01]) values ('" + unreadable + "')");
    // The same unreadable row is inserted twice: once among the statements and once after all the
    // accounts.
    statements << "insert into ST ([st01]) values ('" + unreadable + "')";
    makeDatabase(databasePath(), statements);
    dialogs.queue(DialogScripts::LogIn("office", "wrong"));
    dialogs.queue(DialogScripts::LogIn("office", "secret"));

    EXPECT_TRUE(logIn());
    EXPECT_EQ(SecurityManager::instance().CurrentUserLogin(), "office");
    EXPECT_EQ(SecurityManager::instance().CurrentGroups(), (std::vector<qint32>{2, 3}));
    QStringList prompts;
    // Only the first line of each prompt is compared, since error boxes add further lines after
    // it.
    for (const MessageBox::Request& box : boxes.shown())
        prompts << box.prompt.section('\n', 0, 0);
    // Despite two unreadable rows and two login tries, the skip is reported once, followed by the
    // refusal of the wrong try.
    ASSERT_EQ(prompts.size(), 2);
    EXPECT_TRUE(prompts[0].startsWith("Error: An account in table ST could not be read and was skipped"))
        << qPrintable(prompts[0]);
    EXPECT_EQ(prompts[1], "Invalid login or password");
    EXPECT_TRUE(fileDialogs.titles.isEmpty());
}
