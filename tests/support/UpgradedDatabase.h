#pragma once

#include "Connection.h"
#include "DialogScripts.h"
#include "MainForm.h"
#include "ModuleActionHelper.h"
#include "SecurityManager.h"
#include "TestAccounts.h"

#include <QFile>
#include <gtest/gtest.h>

// The program's starting database brought up to date by the schema upgrade, and accounts to log
// in with. A test that includes this links the main window and names the starting database in
// STARTING_DATABASE.
namespace UpgradedDatabase {

inline void Make(const QString& path)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(STARTING_DATABASE), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    MainForm::UpgradeDatabaseSchema();
}

inline void AddAccounts(const std::vector<TestAccount>& accounts)
{
    for (const QString& statement : TestAccounts::Rows(accounts))
        ModuleActionHelper::GetConnection().Execute(statement);
}

// Logs in with a listed account through the login window, answered by the test's dialog scripts.
inline void LogIn(DialogScripts& dialogs, const TestAccount& account)
{
    dialogs.queue(DialogScripts::LogIn(account.login, account.password));
    ASSERT_TRUE(SecurityManager::instance().Login());
}

}
