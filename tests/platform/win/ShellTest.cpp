/*
 * Runs Shell::Open against DesktopOpenerStandIn, which takes shell commands as the opener's body
 * and records each target it is called with. The opener's exit status decides the result, a
 * crashed opener counts as not opened, an opener still running counts as opened, and an answer
 * that comes late reaches the callback given to Open.
 */
#include "DesktopOpenerStandIn.h"
#include "Shell.h"

#include <QFile>
#include <QTest>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>

TEST(Shell, TheDesktopOpenersExitStatusTellsWhetherTheFileWasOpened)
{
    QTemporaryDir folder;
    const QString workbook = folder.filePath("workbook-a1b2c3.xlsx");
    // Only the file's existence matters here, since none of the commands read it.
    QFile(workbook).open(QIODevice::WriteOnly);
    const struct {
        const char* what;
        QString commands;
        bool opened;
    } cases[] = {
        {"an application took the file", "exit 0", true},
        {"no method available", DesktopOpenerStandIn::NoMethodAvailable(), false},
        {"no application for the type", "exit 4", false},
        {"the opener crashed", "kill -9 $$", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DesktopOpenerStandIn opener(c.commands);
        // The opener is called with the file in every case, failing ones too. kill -9 $$ ends the
        // opener's own shell by a signal, which must count as not opened.
        EXPECT_EQ(Shell::Open(workbook), c.opened);
        EXPECT_EQ(opener.targets(), QStringList{workbook});
    }
}

TEST(Shell, AnOpenerThatWaitsForItsApplicationCountsAsOpenedAndKeepsRunning)
{
    // The opener writes its process id next to its commands ($0 is the script) and then execs
    // sleep, so the same process keeps running.
    const DesktopOpenerStandIn opener("echo $$ > \"$(dirname \"$0\")/pid\"\nexec sleep 30");
    EXPECT_TRUE(Shell::Open("https://example.invalid/page"));
    EXPECT_EQ(opener.targets(), QStringList{"https://example.invalid/page"});
    QFile pid(opener.filePath("pid"));
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const pid_t running = pid.readAll().trimmed().toInt();
    ASSERT_GT(running, 0);
    // Signal 0 only checks that the process still exists. The SIGKILL after it ends the process so
    // it does not outlive the test.
    EXPECT_EQ(::kill(running, 0), 0) << "the application was ended";
    ::kill(running, SIGKILL);
}

TEST(Shell, AnOpenerThatAnswersLateIsHeardWhenItAnswers)
{
    const struct {
        const char* what;
        QString answer;
        int told;
    } cases[] = {
        {"it found no application after a while", "exit 3", 1},
        {"it started an application that has ended", "exit 0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The opener answers after four seconds, and Open must return true before then. The file
        // it touches just before exiting tells the test when the answer is coming.
        const DesktopOpenerStandIn opener("sleep 4\ntouch \"$(dirname \"$0\")/answered\"\n" + c.answer);
        int told = 0;
        EXPECT_TRUE(Shell::Open("https://example.invalid/page", [&told] { ++told; }));
        EXPECT_EQ(told, 0);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(opener.filePath("answered")); }, 10000));
        // The short wait lets the exit reach the callback. Only the failing answer, exit 3, calls
        // it, and only once.
        QTest::qWait(300);
        EXPECT_EQ(told, c.told);
    }
}
