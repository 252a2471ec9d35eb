/*
 * Prepares a benchmark database. Open copies the starting file into a folder, adds the bench
 * account, runs the schema upgrade and logs in through the security manager. FillSchool then fills
 * the school's tables with generated rows inside one transaction, using a recursive numbering
 * placed in front of each insert. MedianMilliseconds times a piece of work over several rounds.
 */
#include "BenchmarkDatabase.h"

#include "Connection.h"
#include "LoginPrompt.h"
#include "ModuleActionHelper.h"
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

void execute(const QString& sql)
{
    ModuleActionHelper::GetConnection().Execute(sql);
}

// The numbers 1 to count as the rows of "n(i)", for an insert that follows.
QString numbers(int count)
{
    // Prepending this to an insert that selects from n gives one inserted row for each i from 1 to
    // count.
    return QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ").arg(count);
}

void logIn()
{
    BenchmarkDatabase::AccountLogin prompt;
    // The prompt answers only once, so if the login window asks again after a rejection, it gets
    // false rather than the same account again.
    if (!SecurityManager::instance().Login(prompt))
        throw std::runtime_error("the benchmark account does not log in");
}

}

namespace BenchmarkDatabase {

const QString Account = QStringLiteral("bench");

bool AccountLogin::AskLogin(QString& login, QString& password)
{
    // Every request after the first is refused.
    if (m_asked)
        return false;
    m_asked = true;
    login = Account;
    password = Account;
    return true;
}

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
    // The middle value after sorting is taken. For 4 rounds this is the third-smallest time; for 5
    // rounds it is the third.
    return times[times.size() / 2];
}

QString Path(const QString& folder)
{
    return folder + QStringLiteral("/tfdb.mdb");
}

void FillSchool(int students, int classes, int classesEach, bool details)
{
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    // All of the inserts are committed together, at the end.
    connection.BeginTrans();
    execute(numbers(20) + "insert into Teachers (id, surname, firstname) select i, 'Teacher ' || i, 'T' from n");
    // Each class is given teacher 1 + i % 20. For example, class 1 gets teacher 2, and class 20
    // gets teacher 1.
    execute(numbers(classes)
            + "insert into Classes (id, level, codecollege, codeschool, [start], [end], idteacher, days) "
              "select i, 'Course ' || i, 'C' || i, 'S' || i, 44900 + i, 45100 + i, 1 + i % 20, 'Mon-Wed' from n");
    execute(numbers(students)
            + "insert into Students (id, surname, firstname, street, town, phonehome, gender, emname, dateq, "
              "secondname, dob, snum) select i, 'Surname ' || i, 'First ' || i, 'Street ' || i, 'Town', '0123456', "
              "i % 2, 'Contact', 45000, 'Second', 38000 + i % 3000, i from n");
    // Each student's classes are spread over the school, apart from one another.
    execute(numbers(classesEach)
            + QStringLiteral("insert into StudentClass (idstudent, idclass) select id, 1 + (id + (i - 1) * 77) % %1 "
                             "from Students, n order by id, i")
                  .arg(classes));
    if (details) {
        execute("insert into Exams (idstudent, idclass, score, score2, sertno) select idstudent, idclass, 70, 80, "
                "idstudent from StudentClass");
        execute("insert into Attendance (idstudent, idclass, [date], idoption) select idstudent, idclass, 45010, 1 "
                "from StudentClass");
        execute("insert into EnrolmentForm (idstudent, ef01, ef02, ef27) select id, 'S-' || id, 0, 38000 from Students");
        execute(numbers(students / 4) + "insert into T03 (id, name) select i, 'Family ' || i from n");
        // Every student whose id is divisible by 4 is linked to family id / 4. For example,
        // student 8 goes to family 2, which matches T03's ids from 1 to students / 4.
        execute("insert into T04 (ids, idf) select id, id / 4 from Students where id % 4 = 0");
    }
    connection.CommitTrans();
}

void Open(const QString& folder)
{
    const QString database = Path(folder);
    QFile::copy(QStringLiteral(STARTING_DATABASE), database);
    // The copy is left readable and writable by its owner only.
    QFile::setPermissions(database, QFile::ReadOwner | QFile::WriteOwner);
    {
        // The account is written through a connection of this function's own, which is destroyed
        // at the end of the block, before the schema upgrade and the login run.
        ado::Connection own;
        own.Open(database);
        const QString account = SecurityManager::instance().SSSSSS(
            User{BenchmarkDatabase::Account, PasswordHash::Make(BenchmarkDatabase::Account), {SecurityManager::Secretaries}});
        own.Execute(QStringLiteral("insert into ST (st01) values ('%1')").arg(account));
    }
    // The upgrade runs after the account is added, and the login comes last, once the schema is up
    // to date.
    SchemaUpgrade::Run();
    logIn();
}

}
