#pragma once

#include "LoginPrompt.h"

#include <QString>
#include <functional>

// The starting database copied into a folder, brought up by the schema upgrade, with one
// secretary's account that is then logged in, as a user would through the login window.
namespace BenchmarkDatabase {

// The secretary's account, its login and password alike.
extern const QString Account;

// Answers the login window once with the benchmark's account, as a user types it.
class AccountLogin : public LoginPrompt {
public:
    bool AskLogin(QString& login, QString& password) override;
    void RejectLogin() override {}
    bool AskFirstAdministrator(QString&, QString&) override { return false; }

private:
    bool m_asked = false;
};

void Open(const QString& folder);
// The open database's file.
QString Path(const QString& folder);
// A school of the given students, 20 teachers and the classes, each student enrolled in
// classesEach of them; with details, each enrolment has marks and attendance, each student an
// enrolment form, and every fourth student a family record.
void FillSchool(int students, int classes, int classesEach, bool details);
// The median of the work's times over the rounds, in milliseconds.
double MedianMilliseconds(int rounds, const std::function<void()>& work);

}
