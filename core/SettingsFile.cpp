#include "SettingsFile.h"

#include "AppError.h"
#include "ProgramFolder.h"
#include "Scrambler.h"
#include "Settings.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int fileHandle = -1;
bool heldByAnotherCopy = false;
QString settingsText;

// The unscrambled record the file holds, read from its start; empty when it cannot be read.
QString readText(int handle)
{
    QByteArray bytes;
    if (::lseek(handle, 0, SEEK_SET) != 0)
        return QString();
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(handle, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, count);
    return QString::fromUtf8(Scrambler::Apply(bytes));
}

int openForWriting()
{
    return ::open(QFile::encodeName(SettingsFile::FilePath()).constData(), O_RDWR | O_CLOEXEC);
}

// Keeps the handle as the file's while no other copy holds it; closes it otherwise.
bool hold(int handle)
{
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
        ::close(handle);
        return false;
    }
    fileHandle = handle;
    return true;
}

}

namespace SettingsFile {

QString FilePath()
{
    return ProgramFolder::Path() + QStringLiteral("/fs2000.b");
}

void Load()
{
    Close();
    settingsText.clear();
    heldByAnotherCopy = false;
    if (QFile::exists(FilePath())) {
        const int handle = openForWriting();
        if (handle < 0)
            return;
        settingsText = readText(handle);
        // Another running copy holds the lock: this copy runs on the same settings and writes none.
        if (!hold(handle))
            heldByAnotherCopy = true;
    }
    Settings::instance().ReadSettings();
}

bool IsOpen()
{
    return fileHandle >= 0;
}

bool HeldByAnotherCopy()
{
    return heldByAnotherCopy;
}

void CheckStored()
{
    // The user was told to close the other copy and change the setting again: once that copy has
    // ended, this one takes the file. What the other copy stored meanwhile is read first, so that
    // only the settings changed in this copy are written over it.
    if (heldByAnotherCopy) {
        const int handle = openForWriting();
        if (handle >= 0 && hold(handle)) {
            heldByAnotherCopy = false;
            settingsText = readText(fileHandle);
            Settings::instance().ReadStoredAgain();
            Settings::instance().WriteSettings();
        }
    }
    if (heldByAnotherCopy)
        throw AppError(AppError::UserMessage, QStringLiteral("Settings"),
                       QStringLiteral("Another copy of the program is running, so the setting holds only until "
                                      "this copy ends. To keep it, close the other copy, then change the setting here again."));
}

QString Text()
{
    return settingsText;
}

void Write(const QString& record)
{
    if (!IsOpen())
        return;
    const QByteArray bytes = Scrambler::Apply(record.toUtf8());
    // Failures are not reported: the value stays in memory and the program goes on.
    if (::lseek(fileHandle, 0, SEEK_SET) != 0 || ::ftruncate(fileHandle, 0) != 0)
        return;
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(fileHandle, bytes.constData() + written, bytes.size() - written);
        if (count <= 0)
            return;
        written += count;
    }
    ::fsync(fileHandle);
}

void Close()
{
    if (fileHandle >= 0)
        ::close(fileHandle);
    fileHandle = -1;
}

}
