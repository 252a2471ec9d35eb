/*
 * Keeps a stream's bytes in memory. `Write` appends to them, `SaveToFile` writes all of them to a
 * file, and `LoadFromFile` replaces them with the file's contents. A failed file operation raises
 * a database error naming the action, the native path and the reason.
 */
#include "Stream.h"

#include "DatabaseError.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace ado {

namespace {

[[noreturn]] void raiseFileError(const QString& action, const QString& path, const QString& reason)
{
    raiseDatabaseError(QStringLiteral("Cannot %1 the file %2: %3").arg(action, QDir::toNativeSeparators(path), reason));
}

}

void Stream::Write(const QByteArray& bytes)
{
    m_bytes.append(bytes);
}

void Stream::SaveToFile(const QString& path) const
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_bytes) != m_bytes.size() || !file.commit())
        raiseFileError(QStringLiteral("write"), path, file.errorString());
}

void Stream::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        raiseFileError(QStringLiteral("read"), path, file.errorString());
    m_bytes = file.readAll();
}

}
