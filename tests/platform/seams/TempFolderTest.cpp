/*
 * Tests the private temporary folder each run gets. TempFolder::Path creates that folder, or
 * returns the existing one, under a parent directory. Here the seam points that parent at a
 * QTemporaryDir, and a nested ScopedSeam can point it somewhere else for part of a test.
 * RemoveLeftovers must delete only sibling folders of ended runs. Such a folder shares this run's
 * name prefix and holds a lock file that no process holds. The helpers build such folders with a
 * sample workbook inside, so the tests can also check that the contents of kept folders survive.
 */
#include "ScopedSeam.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Masks for checking a folder's mode: every owner bit must be set and no group or other bit.
constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions GroupAndOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                              QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

class TempFolderTest : public ::testing::Test {
protected:
    // Puts one file inside each folder it makes, so a kept folder also shows that its contents
    // were not touched. It uses EXPECT because gtest's ASSERT macros need a void function.
    QString makeFolder(const QString& name, const QByteArray& content = "personal data") const
    {
        const QString path = QDir(shared.path()).filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        QFile file(QDir(path).filePath(QStringLiteral("workbook-a1b2c3.xlsx")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    // The folder of a run that has ended, however it ended: its lock file is there, held by no one.
    QString endedRun(const QString& name) const
    {
        const QString path = makeFolder(name);
        // Opening for writing only creates the empty lock file; the QFile closes at return without
        // taking any lock on it.
        QFile lock(QDir(path).filePath(TempFolder::RunLockName));
        EXPECT_TRUE(lock.open(QIODevice::WriteOnly));
        return path;
    }

    // Declared before sharedSeam, so the directory exists before the seam hands out its path and
    // is destroyed after the seam is undone, since members are destroyed in reverse order.
    QTemporaryDir shared;
    ScopedSeam<QString()> sharedSeam{TempFolder::seam(), [this] { return shared.path(); }};
};

}

TEST_F(TempFolderTest, ARunKeepsItsFilesInOneFolderOfItsOwnThatOnlyThisUserEnters)
{
    const QString folder = TempFolder::Path();
    ASSERT_FALSE(folder.isEmpty());
    const QFileInfo info(folder);
    // The run folder must sit directly inside the directory the seam returns.
    EXPECT_EQ(info.absolutePath(), QFileInfo(shared.path()).absoluteFilePath());
    EXPECT_TRUE(info.isDir());
    EXPECT_EQ(info.permissions() & GroupAndOthers, QFile::Permissions());
    EXPECT_EQ(info.permissions() & OwnerOnly, OwnerOnly);
    // A second call gives the same folder, so each run has one folder.
    EXPECT_EQ(TempFolder::Path(), folder);

    // A folder removed behind the program's back is made anew, again private.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    const QString again = TempFolder::Path();
    EXPECT_TRUE(QFileInfo(again).isDir());
    EXPECT_EQ(QFileInfo(again).permissions() & GroupAndOthers, QFile::Permissions());

    // Where no folder can be made, there is none to write to.
    ScopedSeam<QString()> missing{TempFolder::seam(), [this] { return shared.filePath("missing"); }};
    // The nested seam names a parent that does not exist, and Path then yields an empty string.
    EXPECT_EQ(TempFolder::Path(), QString());
}

TEST_F(TempFolderTest, AStartRemovesTheFoldersOfEndedRunsAndNothingElse)
{
    const QString thisRun = TempFolder::Path();
    ASSERT_FALSE(thisRun.isEmpty());
    // Run folder names end in six characters after a shared prefix. Chopping six characters from
    // this run's name gives that prefix, so each sibling below takes a six-character suffix such
    // as "ended1" or "live01".
    const QString prefix = QFileInfo(thisRun).fileName().chopped(6);
    QFile(QDir(thisRun).filePath("report.xlsx")).open(QIODevice::WriteOnly);

    const QString ended = endedRun(prefix + "ended1");
    // Another run of the program, still going: a process holding the lock of its folder.
    const QString running = endedRun(prefix + "live01");
    const QString runningLock = QDir(running).filePath(TempFolder::RunLockName);
    QProcess otherRun;
    // The flock command holds the lock on the live folder's lock file while sleep runs.
    otherRun.start("flock", {runningLock, "sleep", "60"});
    ASSERT_TRUE(otherRun.waitForStarted());
    // flock -n exits non-zero at once when the lock is already held. The loop polls up to 100
    // times, 20 ms apart, because start returns before flock has taken the lock.
    const auto locked = [&] { return QProcess::execute("flock", {"-n", runningLock, "true"}) != 0; };
    for (int wait = 0; wait < 100 && !locked(); ++wait)
        QThread::msleep(20);
    ASSERT_TRUE(locked());
    // This folder has no lock file at all.
    const QString beingMade = makeFolder(prefix + "begun1");
    // section('-', 1) keeps everything after the first dash, so this name matches the run folders
    // except in what stands before that dash.
    const QString otherProgram = endedRun("otherprogram-" + prefix.section('-', 1) + "ended1");
    const QString elsewhere = endedRun("elsewhere");
    // A link with the run-folder prefix that points at a folder shaped like an ended run; neither
    // the link nor its target may be removed.
    ASSERT_TRUE(QFile::link(elsewhere, QDir(shared.path()).filePath(prefix + "link01")));
    QFile plainFile(QDir(shared.path()).filePath(prefix + "file01"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();

    TempFolder::RemoveLeftovers();

    const struct {
        const char* what;
        QString path;
        bool kept;
    } cases[] = {
        {"a run that ended", ended, false},
        {"a run still going", running, true},
        {"a folder a run has only begun to make", beingMade, true},
        {"this run", thisRun, true},
        {"another program's folder", otherProgram, true},
        {"a folder a link of the run folders' name leads to", elsewhere, true},
        {"the link", QDir(shared.path()).filePath(prefix + "link01"), true},
        {"a file of the run folders' name", plainFile.fileName(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // exists() follows links, so isSymLink also counts a link that is still standing even when
        // its target is gone.
        EXPECT_EQ(QFileInfo(c.path).exists() || QFileInfo(c.path).isSymLink(), c.kept);
    }
    EXPECT_TRUE(QFile::exists(QDir(elsewhere).filePath("workbook-a1b2c3.xlsx")));
    EXPECT_TRUE(QFile::exists(QDir(running).filePath("workbook-a1b2c3.xlsx")));
    EXPECT_TRUE(QFile::exists(QDir(thisRun).filePath("report.xlsx")));
    // Ends the process holding the lock so it does not outlive the test.
    otherRun.kill();
    otherRun.waitForFinished();
}
