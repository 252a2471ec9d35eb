#pragma once

#include "Connection.h"
#include "ModuleActionHelper.h"
#include "SchemaRunner.h"
#include "ScriptedLogin.h"
#include "TestAccounts.h"

#include <QFile>
#include <gtest/gtest.h>

// The program's starting database brought up to date by the given schema steps, and accounts to
// log in with. A test that includes this names the starting database in STARTING_DATABASE.
namespace UpgradedDatabase {

// The steps of several subsystems, one list after the other.
inline SchemaSteps Joined(std::initializer_list<SchemaSteps> lists)
{
    SchemaSteps all;
    for (const SchemaSteps& steps : lists)
        all.insert(all.end(), steps.begin(), steps.end());
    return all;
}

inline void Make(const QString& path, const SchemaSteps& steps)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(STARTING_DATABASE), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    SchemaRunner::Run(steps);
}

inline void AddAccounts(const std::vector<TestAccount>& accounts)
{
    for (const QString& statement : TestAccounts::Rows(accounts))
        ModuleActionHelper::GetConnection().Execute(statement);
}

inline void LogIn(const TestAccount& account)
{
    ASSERT_TRUE(ScriptedLogin::LogIn(account.login, account.password));
}

}
