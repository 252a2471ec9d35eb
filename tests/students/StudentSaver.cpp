// One copy of the program saving a student over and over, for the test of two copies on one file:
// student_saver DATABASE STUDENT_ID SECONDS TAG. Each round reads the student, changes its first
// name and saves it. Prints "stored N refused M" and fails only when a save ends in anything but
// being stored or refused with a message for the user.
#include "AppError.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperStudents.h"
#include "ScriptedLogin.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "Student.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 5)
        return 2;
    // The security service reads the settings file when it is made; the path is set after it.
    SecurityManager::instance();
    Settings::instance().setDbPath(QString::fromLocal8Bit(argv[1]));
    const QString id = QString::fromLocal8Bit(argv[2]);
    const qint64 milliseconds = QString::fromLocal8Bit(argv[3]).toLongLong() * 1000;
    const QString tag = QString::fromLocal8Bit(argv[4]);
    if (!ScriptedLogin::LogIn(QStringLiteral("office"), QStringLiteral("secret")))
        return 3;
    qint64 stored = 0;
    qint64 refused = 0;
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < milliseconds) {
        try {
            std::vector<std::shared_ptr<Student>> students;
            ModuleActionHelper::LoadStudentsWithDetails(
                students, QStringLiteral("select Students.* from Students where [deleted]=false and id=") + id);
            Student& student = *students.at(0);
            student.setFirstName(tag + QString::number(stored));
            student.UpdateInDB(student);
            ++stored;
        } catch (const AppError& error) {
            if (error.number() != AppError::UserMessage) {
                std::fprintf(stderr, "%s\n", qPrintable(error.description()));
                return 1;
            }
            ++refused;
        }
    }
    std::printf("stored %lld refused %lld\n", static_cast<long long>(stored), static_cast<long long>(refused));
    return 0;
}
