#include "TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString FolderPrefix()
{
    return QCoreApplication::applicationName() + QLatin1Char('-') + QString::number(::getuid()) + QLatin1Char('-');
}

// The system lets go of the lock when its file is closed or the run ends, however it ends, so a
// folder whose lock can be taken belongs to no run still going.
std::unique_ptr<QFile> TakeRunLock(const QString& folder, QIODevice::OpenMode mode)
{
    auto lock = std::make_unique<QFile>(QDir(folder).filePath(QLatin1String(TempFolder::RunLockName)));
    if (!lock->open(mode) || ::flock(lock->handle(), LOCK_EX | LOCK_NB) != 0)
        return nullptr;
    return lock;
}

struct RunFolder {
    QString shared;
    QString path;
    std::unique_ptr<QFile> lock;
};

RunFolder& ThisRun()
{
    static RunFolder run;
    return run;
}

// QTemporaryDir makes the folder under a name nobody could have taken before, readable by its
// owner only.
RunFolder MakeRunFolder(const QString& shared)
{
    QTemporaryDir folder(QDir(shared).filePath(FolderPrefix() + QStringLiteral("XXXXXX")));
    if (!folder.isValid())
        return {shared, QString(), nullptr};
    std::unique_ptr<QFile> lock = TakeRunLock(folder.path(), QIODevice::ReadWrite);
    if (!lock)
        return {shared, QString(), nullptr};
    folder.setAutoRemove(false);
    return {shared, folder.path(), std::move(lock)};
}

}

QString TempFolder::Path()
{
    const QString shared = seam()();
    RunFolder& run = ThisRun();
    if (run.path.isEmpty() || run.shared != shared || !QFileInfo(run.path).isDir())
        run = MakeRunFolder(shared);
    return run.path;
}

void TempFolder::RemoveLeftovers()
{
    const QDir shared(seam()());
    // Links are never followed: removing through one would empty a folder elsewhere.
    const QFileInfoList folders =
        shared.entryInfoList({FolderPrefix() + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& folder : folders) {
        const QString path = folder.absoluteFilePath();
        if (folder.ownerId() != ::getuid() || path == QFileInfo(ThisRun().path).absoluteFilePath())
            continue;
        // A folder without its lock file is one a run has only begun to make.
        const std::unique_ptr<QFile> lock = TakeRunLock(path, QIODevice::ReadOnly);
        if (lock)
            QDir(path).removeRecursively();
    }
}

Seam<QString()>& TempFolder::seam()
{
    static Seam<QString()> instance([] { return QDir::tempPath(); });
    return instance;
}
