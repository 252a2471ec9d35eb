#include "BenchmarkDatabase.h"

#include "Connection.h"
#include "ModalDialog.h"
#include "PasswordHash.h"
#include "SchemaUpgrade.h"
#include "SecurityManager.h"
#include "User.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace {

const QString Account = QStringLiteral("bench");

void logIn()
{
    ModalDialog::seam().replace([](QDialog* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("txtLogin"))->setText(Account);
        dialog->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(Account);
        dialog->findChild<QPushButton*>(QStringLiteral("btnLogin"))->click();
        return dialog->result();
    });
    const bool loggedIn = SecurityManager::instance().Login();
    ModalDialog::seam().restore();
    if (!loggedIn)
        throw std::runtime_error("the benchmark account does not log in");
}

}

namespace BenchmarkDatabase {

void Open(const QString& folder)
{
    const QString database = folder + QStringLiteral("/tfdb.mdb");
    QFile::copy(QStringLiteral(STARTING_DATABASE), database);
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    {
        ado::Connection own;
        own.Open(database);
        const QString account = SecurityManager::instance().SSSSSS(
            User{Account, PasswordHash::Make(Account), {SecurityManager::Secretaries}});
        own.Execute(QStringLiteral("insert into ST (st01) values ('%1')").arg(account));
    }
    SchemaUpgrade::Run();
    logIn();
}

}
