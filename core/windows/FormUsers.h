#pragma once

#include "User.h"

#include <QDialog>
#include <functional>
#include <vector>

class QListWidget;
class QPushButton;

// The user list: the accounts of table ST with the groups of the one selected; accounts are
// added, given groups and deleted here. A stored account is never changed in place: it is deleted
// and inserted anew.
class FormUsers : public QDialog {
    Q_OBJECT

public:
    explicit FormUsers(QWidget* owner = nullptr);

private:
    void RefreshUsers();
    // Runs a change of the stored account of the login and shows the accounts as stored afterwards,
    // also when it failed; then the account stays selected while it is listed. The login is taken
    // as a copy: the refresh replaces the listed account it may come from.
    void ShowStoredAfter(QString login, const std::function<void()>& change);
    // Selects the row of the login, when it is listed.
    void SelectLogin(const QString& login);
    void InsertUserRecord(const QString& text);
    void DeleteUserRecord(const User& user);
    // Replaces the rows of the old stored text by one of the new, in one transaction; a failure is
    // rolled back and not reported, since the list then shows what is stored.
    void ReplaceUserRecord(const QString& newText, const QString& oldText);
    // Raises when a listed login is exactly the same, letter case included.
    void CheckLoginUnique(const QString& login) const;

    void ShowGroups(int row);
    // The row of the selected account, or -1.
    int SelectedRow() const;
    void AddUser();
    void ChangeGroups();
    void DeleteUser();

    QPushButton* btnNewUser;
    QPushButton* Command1;
    QListWidget* lstUsers;
    QPushButton* btnAddGroup;
    QListWidget* lstGroups;
    // The decoded account of each row of lstUsers.
    std::vector<User> m_users;
};
