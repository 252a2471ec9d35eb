#pragma once

#include <QByteArray>
#include <QString>

// The photo file the user picks for a student, taken into memory as it is.
namespace StudentPictureFile {

// The largest file the student card takes, in bytes.
inline constexpr qint64 MaxBytes = 51200;

// The file's bytes. A file larger than MaxBytes is refused with 666 "The size of picture should
// be less then 50 Kb" (source "FormStudent"); a file that cannot be read, or is no picture,
// raises too.
QByteArray Read(const QString& path);

}
