// One copy of the program changing a person's time off over and over, for the test of two copies
// on one file: calendar_changer DATABASE PERSON_ID SECONDS. Each round reads the first three days
// of May 2024 as the calendar shows them and, a moment later, asks to raise one of them by one,
// or, every fourth round, all three at once, as "set all" does. Counting upwards makes every
// stored change visible in the table: the three days end holding the number of day changes
// stored. Prints "stored N refused M days K" (K the day changes stored) and fails only when a
// change ends in anything but being stored or refused with a message for the user.
#include "AppError.h"
#include "DayNumber.h"
#include "ModuleActionHelper.h"
#include "ModuleTeacherCalendar.h"
#include "ScriptedLogin.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "Teacher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 4)
        return 2;
    // The security service reads the settings file when it is made; the path is set after it.
    SecurityManager::instance();
    Settings::instance().setDbPath(QString::fromLocal8Bit(argv[1]));
    Teacher person;
    person.setId(QString::fromLocal8Bit(argv[2]).toInt());
    const qint64 milliseconds = QString::fromLocal8Bit(argv[3]).toLongLong() * 1000;
    if (!ScriptedLogin::LogIn(QStringLiteral("office"), QStringLiteral("secret")))
        return 3;
    const double first = DayNumber::FromDate(QDate(2024, 5, 1));
    constexpr int Days = 3;
    qint64 stored = 0;
    qint64 refused = 0;
    qint64 days = 0;
    QElapsedTimer running;
    running.start();
    for (qint64 round = 0; running.elapsed() < milliseconds; ++round) {
        try {
            TeacherCalendarData shown[Days];
            for (int k = 0; k < Days; ++k)
                shown[k] = {first + k, TeacherCalendarData::Normal};
            for (RecordSetWrapper rows = ModuleTeacherCalendar::ReadDays(person, first, first + Days - 1); rows.Ready();
                 rows.MoveNext()) {
                const auto k = static_cast<int>(rows.Value(QStringLiteral("date")).toDouble() - first);
                shown[k].V = rows.Value(QStringLiteral("presence")).toInt();
            }
            // A user looks at the calendar before clicking: the other copy may store meanwhile.
            QThread::msleep(static_cast<unsigned long>(round % 3));
            std::vector<TeacherCalendarDayChange> changes;
            for (int k = 0; k < Days; ++k) {
                if (round % 4 == 3 || k == round % Days)
                    changes.push_back({shown[k], shown[k].V + 1});
            }
            ModuleTeacherCalendar::ChangeDays(person, changes);
            ++stored;
            days += static_cast<qint64>(changes.size());
        } catch (const AppError& error) {
            if (error.number() != AppError::UserMessage) {
                std::fprintf(stderr, "%s\n", qPrintable(error.description()));
                return 1;
            }
            ++refused;
        }
    }
    std::printf("stored %lld refused %lld days %lld\n", static_cast<long long>(stored), static_cast<long long>(refused),
                static_cast<long long>(days));
    return 0;
}
