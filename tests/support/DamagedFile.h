#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// Overwrites one page of a database file with bytes that mean nothing; page 1 keeps the file's own
// header, so the file is still taken for a database and the damage shows where it is read.
inline void DamagePage(const QString& path, qint64 page)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 pageSize = 4096;
    const qint64 start = page == 1 ? 100 : (page - 1) * pageSize;
    file.seek(start);
    file.write(QByteArray(int(page * pageSize - start), '\xa5'));
}
