/*
 * Runs two separate copies of the calendar changer against one database and one stored person at
 * the same time, then checks that no change was lost between them. Each copy gets the database
 * path, the person's id and "3", and prints a "stored N refused N days N" line. The test parses
 * that line and adds up the stored and days counts from both copies. It then compares the sum with
 * the person's calendar rows and asks SQLite to check the file's integrity.
 */
#include "ModuleActionHelper.h"
#include "StaffFixture.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class CalendarTwoCopiesTest : public StaffFixture {};

TEST_F(CalendarTwoCopiesTest, TwoProgramsChangingOnePersonsTimeOffStoreOrReportEveryChange)
{
    const auto person = store("Ann", "Lee");
    // The fixture's own connection is closed before the copies start, so only the two processes
    // work on the file while they run.
    ModuleActionHelper::CloseConnection();
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int copy = 0; copy < 2; ++copy) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->start(QStringLiteral(CALENDAR_CHANGER), {databasePath(), QString::number(person->id()), "3"});
    }
    qint64 stored = 0;
    qint64 days = 0;
    for (const auto& copy : copies) {
        // A copy that does not end within 60 seconds fails the test instead of blocking it.
        ASSERT_TRUE(copy->waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(copy->readAllStandardOutput());
        // On a non-zero exit, both standard output and standard error are printed.
        EXPECT_EQ(copy->exitCode(), 0) << qPrintable(output + QString::fromLocal8Bit(copy->readAllStandardError()));
        const QRegularExpressionMatch counts =
            QRegularExpression("stored (\\d+) refused (\\d+) days (\\d+)").match(output);
        ASSERT_TRUE(counts.hasMatch()) << qPrintable(output);
        // Only the stored and days counts are summed; the refused count in group 2 has to be
        // present for the match but is not checked.
        stored += counts.captured(1).toLongLong();
        days += counts.captured(3).toLongLong();
    }
    EXPECT_GT(stored, 0);
    // Each stored change raised its days by one, so none was written over without a word.
    EXPECT_EQ(rows(QStringLiteral("select sum(presence), count(*) from TeacherCalendar where tid=%1").arg(person->id())),
              Lines{std::to_string(days) + "|3"});
    EXPECT_EQ(rows("PRAGMA integrity_check"), Lines{"ok"});
}

}
