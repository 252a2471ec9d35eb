#include "BenchmarkDatabase.h"

#include "Connection.h"
#include "LoginPrompt.h"
#include "PasswordHash.h"
#include "SchemaUpgrade.h"
#include "SecurityManager.h"
#include "User.h"

#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <vector>
#include <stdexcept>

namespace {

const QString Account = QStringLiteral("bench");

// Answers the login once with the benchmark's account.
class BenchmarkLogin : public LoginPrompt {
public:
    bool AskLogin(QString& login, QString& password) override
    {
        if (m_asked)
            return false;
        m_asked = true;
        login = Account;
        password = Account;
        return true;
    }
    void RejectLogin() override {}
    bool AskFirstAdministrator(QString&, QString&) override { return false; }

private:
    bool m_asked = false;
};

void logIn()
{
    BenchmarkLogin prompt;
    if (!SecurityManager::instance().Login(prompt))
        throw std::runtime_error("the benchmark account does not log in");
}

}

namespace BenchmarkDatabase {

double MedianMilliseconds(int rounds, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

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
