/*
 * Lists the stored accounts and, for the selected one, its group names; it also adds, deletes and
 * regroups accounts. RefreshUsers reloads everything from UserRecords, passing each stored text
 * through SecurityManager::GGGGGG into a User. It keeps m_users in step with the rows of lstUsers,
 * so one row index picks both. Every change writes the store first and then reloads the lists.
 * Regrouping and deleting go through ShowStoredAfter, which also reloads and reselects when the
 * change fails.
 */
#include "FormUsers.h"

#include "AppError.h"
#include "DialogLayout.h"
#include "ErrorManager.h"
#include "FormGroups.h"
#include "FormNewUser.h"
#include "HandledConnection.h"
#include "MessageBox.h"
#include "ModalDialog.h"
#include "ModuleActionHelper.h"
#include "ModuleStartWindows.h"
#include "PasswordHash.h"
#include "ProductInfo.h"
#include "ProgramIcons.h"
#include "SecurityManager.h"
#include "UserGroups.h"
#include "UserRecords.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int HelpTopic = 150;
// 5000 twips, the smallest height and width of the window.
constexpr int SmallestSide = 334;

QPushButton* pictureButton(QWidget* parent, const QString& name, const QString& picture, const QString& toolTip)
{
    // The button shows only an icon, with the tool tip as its description. autoDefault is off, so
    // Enter presses none of these buttons.
    QPushButton* button = DialogLayout::Button(parent, name, QString(), toolTip);
    button->setIcon(ProgramIcons::Named(picture));
    button->setIconSize(QSize(24, 24));
    button->setAutoDefault(false);
    return button;
}

}

FormUsers::FormUsers(QWidget* owner)
    : QDialog(owner, DialogLayout::FixedDialogFlags),
      btnNewUser(pictureButton(this, QStringLiteral("btnNewUser"), QStringLiteral("list-add"),
                               QStringLiteral("Add a new user"))),
      Command1(pictureButton(this, QStringLiteral("Command1"), QStringLiteral("edit-delete"),
                             QStringLiteral("Delete the selected user"))),
      lstUsers(new QListWidget(this)),
      btnAddGroup(pictureButton(this, QStringLiteral("btnAddGroup"), QStringLiteral("system-users"),
                                QStringLiteral("Edit the list of groups"))),
      lstGroups(new QListWidget(this))
{
    setObjectName(QStringLiteral("FormUsers"));
    setWindowTitle(QStringLiteral("Users"));
    lstUsers->setObjectName(QStringLiteral("lstUsers"));
    lstGroups->setObjectName(QStringLiteral("lstGroups"));
    lstGroups->setSelectionMode(QAbstractItemView::NoSelection);

    auto* accountButtons = new QHBoxLayout();
    accountButtons->addWidget(btnNewUser);
    accountButtons->addWidget(Command1);
    accountButtons->addStretch();
    auto* groupButtons = new QHBoxLayout();
    groupButtons->addWidget(btnAddGroup);
    groupButtons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(accountButtons);
    layout->addWidget(lstUsers, 3);
    layout->addLayout(groupButtons);
    layout->addWidget(lstGroups, 2);
    setMinimumSize(SmallestSide, SmallestSide);
    resize(360, 420);
    DialogLayout::CentreOnScreen(this);

    ConnectHandled(btnNewUser, &QPushButton::clicked, this, &FormUsers::AddUser);
    ConnectHandled(btnAddGroup, &QPushButton::clicked, this, &FormUsers::ChangeGroups);
    ConnectHandled(Command1, &QPushButton::clicked, this, &FormUsers::DeleteUser);
    connect(lstUsers, &QListWidget::currentRowChanged, this, &FormUsers::ShowGroups);

    setProperty("HelpContextID", HelpTopic);
    ErrorManager::instance().HandleErrorsOf([this] { RefreshUsers(); });
}

void FormUsers::RefreshUsers()
{
    const QStringList stored = UserRecords::Load();
    lstGroups->clear();
    lstUsers->clear();
    m_users.clear();
    for (const QString& text : stored) {
        m_users.push_back(SecurityManager::instance().GGGGGG(text));
        lstUsers->addItem(m_users.back().Login);
    }
    // Selecting row 0 fires ShowGroups, so the first account's groups show after each reload. With
    // no accounts, both lists stay empty.
    if (lstUsers->count() > 0)
        lstUsers->setCurrentRow(0);
}

void FormUsers::InsertUserRecord(const QString& text)
{
    UserRecords::Insert(text);
}

void FormUsers::DeleteUserRecord(const User& user)
{
    // The record is found by its login and by the text SSSSSS gives for the account.
    UserRecords::Delete(user.Login, SecurityManager::instance().SSSSSS(user));
}

void FormUsers::ReplaceUserRecord(const QString& newText, const QString& oldText)
{
    // Only a failure inside the transaction goes unreported: a database out of reach is reported.
    ModuleActionHelper::GetConnection();
    try {
        // The login to replace comes from the old text, so the lookup finds the stored record even
        // though the User in memory has already changed.
        UserRecords::Replace(SecurityManager::instance().GGGGGG(oldText).Login, oldText, newText);
    } catch (const AppError& error) {
        // Rolled back; the refresh that follows lists the accounts as they are stored. Another
        // copy's change is still told, so no change goes missing without a word.
        if (error.number() == AppError::UserMessage)
            throw;
    } catch (...) {
        // Rolled back, as above.
    }
}

void FormUsers::ShowStoredAfter(QString login, const std::function<void()>& change)
{
    // login is taken by value because RefreshUsers clears m_users, which holds the User the
    // caller's login came from. The second callable reloads and reselects that account.
    ModuleStart::ShowStoredOnFailure(change, [&] {
        RefreshUsers();
        SelectLogin(login);
    });
    // The lists are reloaded on every outcome that returns here, so they match the store. The
    // selection goes back to the first row.
    RefreshUsers();
}

void FormUsers::SelectLogin(const QString& login)
{
    // Exact, case-sensitive match. A login that is not found leaves the current row as
    // RefreshUsers set it.
    const QList<QListWidgetItem*> found = lstUsers->findItems(login, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty())
        lstUsers->setCurrentItem(found.first());
}

void FormUsers::CheckLoginUnique(const QString& login) const
{
    for (int row = 0; row < lstUsers->count(); ++row) {
        // The comparison is case-sensitive, so "Admin" passes when "admin" is listed. The check
        // sees only the logins shown by the last reload.
        if (lstUsers->item(row)->text() == login)
            throw AppError(AppError::UserMessage, QStringLiteral("FormUsers"),
                           QStringLiteral("The user with the same login already exists"));
    }
}

void FormUsers::ShowGroups(int row)
{
    lstGroups->clear();
    if (row < 0 || row >= int(m_users.size()))
        return;
    for (const qint32 group : m_users[row].MemberOf) {
        const QString name = UserGroups::Name(group);
        if (!name.isEmpty())
            lstGroups->addItem(name);
    }
}

int FormUsers::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = lstUsers->selectedItems();
    // Uses the selection rather than the current row, so with nothing selected no action runs,
    // even when a row is current.
    return selected.isEmpty() ? -1 : lstUsers->row(selected.first());
}

void FormUsers::AddUser()
{
    FormNewUser dialog(this);
    ModalDialog::Exec(&dialog);
    if (!dialog.OK())
        return;
    // Checked after the dialog has closed, so a taken login raises the message and the typed
    // account is dropped.
    CheckLoginUnique(dialog.LoginText());
    // A new account gets only the Guests group, and its password is stored as the result of
    // PasswordHash::Make.
    const User user{dialog.LoginText(), PasswordHash::Make(dialog.PasswordText()), {SecurityManager::Guests}};
    InsertUserRecord(SecurityManager::instance().SSSSSS(user));
    RefreshUsers();
}

void FormUsers::ChangeGroups()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // A reference into m_users: the dialog edits MemberOf in place, and oldText is taken before
    // that so the store can find the old record.
    User& user = m_users[row];
    const QString oldText = SecurityManager::instance().SSSSSS(user);
    FormGroups dialog(this);
    dialog.setMemberOf(&user.MemberOf);
    ModalDialog::Exec(&dialog);
    if (!dialog.OK())
        return;
    // The new text is built from the edited user inside the change, before any reload clears
    // m_users.
    ShowStoredAfter(user.Login, [&] { ReplaceUserRecord(SecurityManager::instance().SSSSSS(user), oldText); });
}

void FormUsers::DeleteUser()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // A copy, because the reload in ShowStoredAfter clears m_users.
    const User user = m_users[row];
    if (!ModuleStart::ConfirmTwice(QStringLiteral("Do you want to delete '") + user.Login + QStringLiteral("'?")))
        return;
    if (user.Login == SecurityManager::instance().CurrentUserLogin()) {
        MessageBox::Show(QStringLiteral("You can't delete current logged in user."), MessageBox::Buttons::Ok,
                         MessageBox::Icon::Critical, ProductInfo::Name, this);
        return;
    }
    ShowStoredAfter(user.Login, [&] { DeleteUserRecord(user); });
}
