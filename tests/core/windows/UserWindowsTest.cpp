/*
 * Tests the users window, FormUsers, against a database built from the core schema, with head in
 * group 4 and logged in and anna in groups 1 and 2. Each test opens the form and drives it by
 * selecting logins in lstUsers and clicking its buttons. It answers the dialogs and message boxes
 * the form raises through scripts queued in dialogs and answers queued in boxes, and these must be
 * queued before the click that opens them. Results are checked both in the form's lists and in the
 * ST table, which is read back row by row into User values. The last tests change or remove anna's
 * row through inAnotherCopy after the form has loaded it, then check that this copy refuses to
 * save or delete and says which of the two happened.
 */
#include "DialogScripts.h"
#include "Command.h"
#include "FormLogin.h"
#include "FormUsers.h"
#include "MessageBoxRecorder.h"
#include "PasswordHash.h"
#include "ProgramFolderFixture.h"
#include "QueryRows.h"
#include "RecordSetWrapper.h"
#include "CoreSchema.h"
#include "UpgradedDatabase.h"
#include "UserRecords.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

namespace {

using Answer = MessageBox::Answer;

class UserWindowsTest : public ProgramFolderFixture {
protected:
    UserWindowsTest()
    {
        // Each test gets a fresh database built with every schema step.
        UpgradedDatabase::Make(databasePath(), CoreSchema::Steps());
        // Group numbers map to the names the form lists, as the expected texts show: 1 Guests, 2
        // Teachers, 3 Secretaries, 4 Administrators.
        UpgradedDatabase::AddAccounts({{"head", "chief", {4}}, {"anna", "pass1", {1, 2}}});
        // head is the logged-in account, which the deletion test expects the form to refuse to
        // delete.
        UpgradedDatabase::LogIn({"head", "chief", {4}});
    }

    // The accounts as stored, in table order.
    static std::vector<User> stored()
    {
        std::vector<User> users;
        // The first column of each row is passed as text to GGGGGG, and the result is kept as a
        // User; an empty table gives an empty vector.
        RecordSetWrapper rows(ModuleActionHelper::GetConnection().Execute("select * from ST"));
        for (; rows.Ready(); rows.MoveNext())
            users.push_back(SecurityManager::instance().GGGGGG(rows.Value(0).toText()));
        return users;
    }

    static QStringList storedLogins()
    {
        QStringList logins;
        for (const User& user : stored())
            logins << user.Login;
        return logins;
    }

    // Returns the first account whose login equals the given one exactly, case included, or
    // nullopt if none does.
    static std::optional<User> storedUser(const QString& login)
    {
        for (const User& user : stored()) {
            if (user.Login == login)
                return user;
        }
        return std::nullopt;
    }

    static QStringList texts(const QListWidget* list)
    {
        QStringList result;
        for (int row = 0; row < list->count(); ++row)
            result << list->item(row)->text();
        return result;
    }

    // Returns null if the form has no QListWidget with that object name.
    static QListWidget* list(const FormUsers& form, const char* name) { return form.findChild<QListWidget*>(name); }

    static void click(FormUsers& form, const char* button)
    {
        // A mouse click through QTest, so the button's clicked handling runs as it would for a
        // user.
        QTest::mouseClick(form.findChild<QPushButton*>(button), Qt::LeftButton);
    }

    static void select(FormUsers& form, const QString& login)
    {
        QListWidget* users = list(form, "lstUsers");
        // Exact, case-sensitive match, so anna and Anna are told apart; the assert requires
        // exactly one listed item.
        const QList<QListWidgetItem*> found = users->findItems(login, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ASSERT_EQ(found.size(), 1);
        users->setCurrentItem(found.first());
    }

    // Types the new account into the new-account dialog and saves it.
    static DialogScripts::Script newAccount(const QString& login, const QString& password, const QString& confirm)
    {
        // Captures by value because the script runs later, when the dialog opens, after this
        // helper has returned.
        return [=](QDialog* dialog) {
            DialogScripts::Type(dialog, "txtLogin", login);
            DialogScripts::Type(dialog, "txtPwd", password);
            DialogScripts::Type(dialog, "txtConfirmPwd", confirm);
            DialogScripts::Click(dialog, "btnSave");
            // When Save left the dialog unaccepted, as on a refused entry, Cancel is clicked to
            // close it so the form's click can return.
            if (dialog->result() != QDialog::Accepted)
                DialogScripts::Click(dialog, "btnCancel");
        };
    }

    // Ticks the boxes of the groups given and unticks the others, then leaves with the button.
    static DialogScripts::Script groups(const std::vector<int>& ticked, const char* button)
    {
        return [=](QDialog* dialog) {
            // The four boxes chkGroups0 to chkGroups3 stand for groups 1 to 4, hence index + 1:
            // ticked {2, 3} checks chkGroups1 and chkGroups2 and clears chkGroups0 and chkGroups3.
            for (int index = 0; index < 4; ++index) {
                auto* box = dialog->findChild<QCheckBox*>(QString("chkGroups%1").arg(index));
                ASSERT_NE(box, nullptr);
                box->setChecked(std::find(ticked.begin(), ticked.end(), index + 1) != ticked.end());
            }
            DialogScripts::Click(dialog, button);
        };
    }

    MessageBoxRecorder boxes;
    DialogScripts dialogs;
};

}

TEST_F(UserWindowsTest, TheListShowsTheLoginsAndTheGroupsOfTheSelectedAccountButNeverAPassword)
{
    FormUsers form;
    // Logins appear in table order, and the first row starts selected, so head's groups are shown
    // first.
    EXPECT_EQ(texts(list(form, "lstUsers")), QStringList({"head", "anna"}));
    EXPECT_EQ(list(form, "lstUsers")->currentRow(), 0);
    EXPECT_EQ(texts(list(form, "lstGroups")), QStringList{"Administrators"});
    select(form, "anna");
    EXPECT_EQ(texts(list(form, "lstGroups")), QStringList({"Guests", "Teachers"}));
    // No list may show a stored hash, found by its argon2 marker, or either plain password.
    for (const QListWidget* shown : form.findChildren<QListWidget*>()) {
        for (const QString& text : texts(shown))
            EXPECT_FALSE(text.contains("argon2") || text.contains("chief") || text.contains("pass1"));
    }
    EXPECT_EQ(form.property("HelpContextID").toInt(), 150);
    EXPECT_GE(form.width(), 334);
    EXPECT_GE(form.height(), 334);
}

TEST_F(UserWindowsTest, AnAccountIsAddedInTheGuestsGroupWithItsPasswordHashed)
{
    const struct {
        const char* name;
        QString login;
        QString password;
        QString confirm;
        // Start of the one error box expected; empty when the account must be added.
        QString refusal;
        // Login expected in the new row, unused for refused cases; christopher1 has 12 characters
        // and is stored as christophe, its first 10.
        QString storedLogin;
    } cases[] = {
        {"a new login", "maria", "abc12", "abc12", "", "maria"},
        {"a login differing only in case", "Anna", "xyz", "xyz", "", "Anna"},
        {"an empty login", "", "12345", "12345", "", ""},
        {"a longer login is cut", "christopher1", "secret", "secret", "", "christophe"},
        {"a password as long as the login window takes", "lena", QString(50, 'p'), QString(50, 'p'), "", "lena"},
        {"a longer password is cut where the login window cuts it", "lena", QString(60, 'q'), QString(60, 'q'), "",
         "lena"},
        {"an empty password", "omar", "", "", "Error: The password shouldn't be empty", ""},
        {"a confirmation that differs", "omar", "abc", "abd", "Error: The passwords are different", ""},
        {"a confirmation differing only in case", "omar", "abc", "ABC", "Error: The passwords are different", ""},
        {"a login already listed", "head", "abc", "abc", "Error: The user with the same login already exists", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<User> before = stored();
        const std::size_t boxesBefore = boxes.shown().size();
        // A new form for each case, so it lists the accounts as they stand after the previous
        // case's cleanup.
        FormUsers form;
        dialogs.queue(newAccount(c.login, c.password, c.confirm));
        click(form, "btnNewUser");
        EXPECT_EQ(dialogs.shown().last(), "FormNewUser");
        // Only the boxes raised by this case are checked.
        const QStringList prompts = boxes.prompts().mid(boxesBefore);
        if (!c.refusal.isEmpty()) {
            ASSERT_EQ(prompts.size(), 1);
            EXPECT_TRUE(prompts[0].startsWith(c.refusal)) << qPrintable(prompts[0]);
            // A refused entry leaves the number of rows unchanged.
            EXPECT_EQ(stored().size(), before.size());
            continue;
        }
        EXPECT_TRUE(prompts.isEmpty());
        ASSERT_EQ(stored().size(), before.size() + 1);
        const User added = stored().back();
        EXPECT_EQ(added.Login, c.storedLogin);
        // Every new account gets group 1 alone, whatever its login.
        EXPECT_EQ(added.MemberOf, std::vector<qint32>{1});
        // The stored password is a hash of the password cut to FormLogin::MaxLength, never the cut
        // text itself, so the 60-character case matches only on its first MaxLength characters.
        EXPECT_NE(added.Password, c.password.left(FormLogin::MaxLength));
        EXPECT_TRUE(PasswordHash::Matches(added.Password, c.password.left(FormLogin::MaxLength)));
        EXPECT_TRUE(texts(list(form, "lstUsers")).contains(added.Login));
        // Removes the row with the highest rowid, the account just added, so each case starts from
        // the same two accounts.
        ModuleActionHelper::GetConnection().Execute("delete from ST where rowid = (select max(rowid) from ST)");
    }
}

TEST_F(UserWindowsTest, GroupsAreChangedByReplacingTheRowInOneTransaction)
{
    const struct {
        const char* name;
        std::vector<int> ticked;
        const char* button;
        std::vector<qint32> groups;
        QStringList shown;
    } cases[] = {
        {"new groups", {2, 3}, "btnSave", {2, 3}, {"Teachers", "Secretaries"}},
        {"Close after ticking", {4}, "btnCancel", {2, 3}, {"Teachers", "Secretaries"}},
        {"no group at all", {}, "btnSave", {}, {}},
    };
    // Close after ticking runs after new groups and expects anna to keep {2, 3}, so the cases rely
    // on their order.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FormUsers form;
        select(form, "anna");
        dialogs.queue(groups(c.ticked, c.button));
        click(form, "btnAddGroup");
        // The replaced row leaves the same accounts in the same order.
        EXPECT_EQ(storedLogins(), QStringList({"head", "anna"}));
        ASSERT_TRUE(storedUser("anna").has_value());
        EXPECT_EQ(storedUser("anna")->MemberOf, c.groups);
        // Changing groups leaves the password hash unchanged.
        EXPECT_TRUE(PasswordHash::Matches(storedUser("anna")->Password, "pass1"));
        // Selecting again refreshes lstGroups from the stored row.
        select(form, "anna");
        EXPECT_EQ(texts(list(form, "lstGroups")), c.shown);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(UserWindowsTest, AGroupChangeThatFailsIsRolledBackWithoutAReport)
{
    // Any insert into ST now aborts, so the insert that replaces anna's row fails inside the
    // transaction.
    ModuleActionHelper::GetConnection().Execute(
        "create trigger refuse_accounts before insert on ST begin select raise(abort, 'refused'); end");
    FormUsers form;
    select(form, "anna");
    dialogs.queue(groups({4}, "btnSave"));
    click(form, "btnAddGroup");
    ASSERT_TRUE(storedUser("anna").has_value());
    // anna is still stored with groups 1 and 2, so removing her old row was undone along with the
    // failed insert.
    EXPECT_EQ(storedUser("anna")->MemberOf, std::vector<qint32>({1, 2}));
    // After the failure the groups list shows head's Administrators, not anna's groups.
    EXPECT_EQ(texts(list(form, "lstGroups")), QStringList({"Administrators"}));
    // No transaction is left open after the rollback.
    EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(UserWindowsTest, AnAccountWithAnUnknownGroupCannotBeGivenGroups)
{
    // Group 7 has no box in the groups dialog, which has four.
    UpgradedDatabase::AddAccounts({{"odd", "x", {7}}});
    FormUsers form;
    select(form, "odd");
    click(form, "btnAddGroup");
    // One box is shown, the groups dialog never opens and the row keeps group 7.
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_FALSE(dialogs.shown().contains("FormGroups"));
    EXPECT_EQ(storedUser("odd")->MemberOf, std::vector<qint32>{7});
}

TEST_F(UserWindowsTest, DeletingAsksTwiceAndNeverDeletesTheLoggedInAccount)
{
    const struct {
        const char* name;
        QString login;
        std::vector<Answer> answers;
        QStringList asked;
        bool deleted;
    } cases[] = {
        {"No to the first question", "anna", {Answer::No}, {"Do you want to delete 'anna'?"}, false},
        {"No to the second", "anna", {Answer::Yes, Answer::No}, {"Do you want to delete 'anna'?", "Are you sure?"},
         false},
        {"the logged-in account", "head", {Answer::Yes, Answer::Yes},
         {"Do you want to delete 'head'?", "Are you sure?", "You can't delete current logged in user."}, false},
        {"Yes to both", "anna", {Answer::Yes, Answer::Yes}, {"Do you want to delete 'anna'?", "Are you sure?"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t boxesBefore = boxes.shown().size();
        // Answers are queued in the order the questions are asked; a case with one No never
        // reaches the second question.
        for (const Answer answer : c.answers)
            boxes.queueAnswer(answer);
        FormUsers form;
        select(form, c.login);
        // Command1 is the delete button.
        click(form, "Command1");
        // The prompts raised by this case, in order.
        EXPECT_EQ(boxes.prompts().mid(boxesBefore), c.asked);
        EXPECT_EQ(storedLogins().contains(c.login), !c.deleted);
        EXPECT_EQ(texts(list(form, "lstUsers")).contains(c.login), !c.deleted);
    }
    // The last box is the second question of the final case; three boxes back is the critical
    // refusal to delete head from the case before it.
    EXPECT_EQ(boxes.shown().back().icon, MessageBox::Icon::Question);
    EXPECT_EQ(boxes.shown()[boxes.shown().size() - 3].icon, MessageBox::Icon::Critical);
}

TEST_F(UserWindowsTest, WithNoAccountBothListsAreEmptyAndNothingCanBeChangedOrDeleted)
{
    // Empties ST, leaving the form no account to load.
    ModuleActionHelper::GetConnection().Execute("delete from ST");
    FormUsers form;
    EXPECT_EQ(list(form, "lstUsers")->count(), 0);
    EXPECT_EQ(list(form, "lstGroups")->count(), 0);
    const qsizetype dialogsBefore = dialogs.shown().size();
    click(form, "btnAddGroup");
    click(form, "Command1");
    // Neither button opens a dialog or shows a box.
    EXPECT_EQ(dialogs.shown().size(), dialogsBefore);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(UserWindowsTest, AChangeOrADeletionOverAnotherCopysChangeOfTheAccountIsRefusedInItsOwnWords)
{
    // What this copy does on the account after the other copy's change: gives it groups, or
    // deletes it; and what it is then told, after its questions.
    const struct {
        const char* name;
        std::function<void(FormUsers&)> act;
        QStringList asked;
    } cases[] = {
        {"groups given",
         [this](FormUsers& form) {
             dialogs.queue(groups({4}, "btnSave"));
             click(form, "btnAddGroup");
         },
         {"Error: The user \"anna\" was changed in another copy of the program after you opened it. Nothing was saved: "
          "open it again and repeat your changes.\nSend bug report now?"}},
        {"deleted",
         [this](FormUsers& form) {
             boxes.queueAnswer(Answer::Yes);
             boxes.queueAnswer(Answer::Yes);
             click(form, "Command1");
         },
         {"Do you want to delete 'anna'?", "Are you sure?",
          "Error: The user \"anna\" was changed in another copy of the program after you opened it. Nothing was "
          "deleted: the list now shows what is stored.\nSend bug report now?"}},
    };
    // Writes anna's row as another copy would: the row whose st01 equals anna's current SSSSSS
    // text is set to the SSSSSS text of a copy with the given groups.
    const auto storeGroups = [this](const std::vector<qint32>& groups) {
        const QString before = SecurityManager::instance().SSSSSS(*storedUser("anna"));
        User changed = *storedUser("anna");
        changed.MemberOf = groups;
        inAnotherCopy(QString("update ST set st01='%1' where st01='%2'").arg(SecurityManager::instance().SSSSSS(changed), before));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets anna to groups 1 and 2, since the previous case left her in group 3.
        storeGroups({1, 2});
        const qsizetype boxesBefore = boxes.prompts().size();
        FormUsers form;
        select(form, "anna");
        // Another copy of the program gives the account other groups after this list was shown.
        storeGroups({3});
        c.act(form);

        EXPECT_EQ(boxes.prompts().mid(boxesBefore), c.asked);
        // The other copy's group 3 survives, and anna is neither deleted nor given group 4.
        EXPECT_EQ(storedUser("anna")->MemberOf, std::vector<qint32>{3});
        EXPECT_EQ(storedLogins(), QStringList({"head", "anna"}));
        select(form, "anna");
        // After selecting anna again, the form shows the stored group 3 as Secretaries.
        EXPECT_EQ(texts(list(form, "lstGroups")), QStringList{"Secretaries"});
    }
}

TEST_F(UserWindowsTest, ARefusalSaysWhetherTheAccountWasChangedOrRemovedAndKeepsItSelectedWhileListed)
{
    // Another copy of the program gives anna other groups or removes her after this list was shown;
    // this copy then deletes her, answering Yes twice, or gives her groups. What this copy is then
    // told, what the list shows and which account it selects, with the groups shown for it.
    const auto deleteAnna = [this](FormUsers& form) {
        boxes.queueAnswer(Answer::Yes);
        boxes.queueAnswer(Answer::Yes);
        click(form, "Command1");
    };
    const auto giveGroups = [this](FormUsers& form) {
        dialogs.queue(groups({4}, "btnSave"));
        click(form, "btnAddGroup");
    };
    const QStringList deleteQuestions = {"Do you want to delete 'anna'?", "Are you sure?"};
    const QString changed = "Error: The user \"anna\" was changed in another copy of the program after you opened it. ";
    const QString gone = "Error: The user \"anna\" no longer exists; it may have been deleted.\nSend bug report now?";
    const struct {
        const char* name;
        bool removed;
        std::function<void(FormUsers&)> act;
        QStringList asked;
        QStringList listed;
        QString selected;
        QStringList groupsShown;
    } cases[] = {
        {"changed, then deleted", false, deleteAnna,
         deleteQuestions + QStringList{changed + "Nothing was deleted: the list now shows what is stored.\nSend bug report now?"},
         {"head", "anna", "mia"}, "anna", {"Secretaries"}},
        {"removed, then deleted", true, deleteAnna, deleteQuestions + QStringList{gone}, {"head", "mia"}, "head",
         {"Administrators"}},
        {"changed, then given groups", false, giveGroups,
         {changed + "Nothing was saved: open it again and repeat your changes.\nSend bug report now?"},
         {"head", "anna", "mia"}, "anna", {"Secretaries"}},
        {"removed, then given groups", true, giveGroups, {gone}, {"head", "mia"}, "head", {"Administrators"}},
    };
    // mia is added so the list still holds more than head once anna is removed; the rows are saved
    // so they can be restored before each case.
    UpgradedDatabase::AddAccounts({{"mia", "pass2", {2}}});
    const QStringList original = UserRecords::Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the saved rows, undoing the previous case's change or removal.
        ModuleActionHelper::GetConnection().Execute("delete from ST");
        for (const QString& text : original)
            UserRecords::Insert(text);
        const qsizetype boxesBefore = boxes.prompts().size();
        FormUsers form;
        select(form, "anna");
        // anna's text is read after the form has loaded, so the row the form shows is then changed
        // or removed under it.
        const QString anna = SecurityManager::instance().SSSSSS(*storedUser("anna"));
        User changedAnna = *storedUser("anna");
        changedAnna.MemberOf = {3};
        inAnotherCopy(c.removed ? QString("delete from ST where st01='%1'").arg(anna)
                                : QString("update ST set st01='%1' where st01='%2'")
                                      .arg(SecurityManager::instance().SSSSSS(changedAnna), anna));
        // Snapshot taken after the other copy's change; the check after act requires that this
        // copy wrote nothing.
        const QStringList stored = UserRecords::Load();

        c.act(form);

        EXPECT_EQ(boxes.prompts().mid(boxesBefore), c.asked);
        EXPECT_EQ(UserRecords::Load(), stored);
        EXPECT_EQ(texts(list(form, "lstUsers")), c.listed);
        // Exactly one item must be selected: anna while she is still listed, otherwise head, as in
        // the removed cases, which list head and mia and show Administrators.
        QStringList selected;
        for (const QListWidgetItem* item : list(form, "lstUsers")->selectedItems())
            selected << item->text();
        EXPECT_EQ(selected, QStringList{c.selected});
        EXPECT_EQ(texts(list(form, "lstGroups")), c.groupsShown);
    }
}
