/*
 * Runs two copies of the STUDENT_SAVER program at once against one database, with both saving
 * student 1. Each copy reports how many saves it stored and how many it refused. Their stored
 * counts together must equal the row version left in the database, and the file must still pass
 * SQLite's integrity check.
 */
#include "ModuleActionHelper.h"
#include "StudentDatabase.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

class TwoCopiesTest : public StudentDatabase {};

TEST_F(TwoCopiesTest, TwoProgramsSavingOneStudentStoreOrReportEverySave)
{
    execute("insert into Students (id, firstname, surname) values (1, 'Ann', 'Lee')");
    // Closes this process's connection first, so the two copies are the only writers.
    ModuleActionHelper::CloseConnection();
    std::vector<std::unique_ptr<QProcess>> copies;
    for (const char* tag : {"A", "B"}) {
        auto copy = std::make_unique<QProcess>();
        copy->start(QStringLiteral(STUDENT_SAVER), {databasePath(), "1", "3", tag});
        copies.push_back(std::move(copy));
    }
    qint64 stored = 0;
    for (const auto& copy : copies) {
        // Each copy gets up to 60 seconds; its output and error text are shown if it fails.
        ASSERT_TRUE(copy->waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(copy->readAllStandardOutput());
        EXPECT_EQ(copy->exitCode(), 0) << qPrintable(output + QString::fromLocal8Bit(copy->readAllStandardError()));
        const QRegularExpressionMatch counts = QRegularExpression("stored (\\d+) refused (\\d+)").match(output);
        ASSERT_TRUE(counts.hasMatch()) << qPrintable(output);
        stored += counts.captured(1).toLongLong();
    }
    EXPECT_GT(stored, 0);
    // Every stored save raised the version once, so none was lost without a word.
    EXPECT_EQ(rows("select rowversion from Students where id=1"), Lines{std::to_string(stored)});
    EXPECT_EQ(rows("PRAGMA integrity_check"), Lines{"ok"});
}

}
