/*
 * Reads a chosen photo file whole and checks it, raising an application error when the file cannot
 * be opened or its bytes decode to no image.
 */
#include "StudentPictureFile.h"

#include "AppError.h"
#include "ErrorManager.h"

#include <QFile>
#include <QImage>

namespace {

const QString Source = QStringLiteral("FormStudent");
constexpr qint32 FileNotFound = 53;
constexpr qint32 InvalidPicture = 481;

}

namespace StudentPictureFile {

QByteArray Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(FileNotFound, Source, QStringLiteral("File not found: %1").arg(path));
    // An oversize file goes to the error manager before any byte is read.
    if (file.size() > MaxBytes)
        ErrorManager::instance().ExceptionTooBigPicture(Source);
    const QByteArray bytes = file.readAll();
    if (QImage::fromData(bytes).isNull())
        throw AppError(InvalidPicture, Source, QStringLiteral("Invalid picture"));
    return bytes;
}

}
