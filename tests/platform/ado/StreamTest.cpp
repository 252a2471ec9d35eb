/*
 * Checks ado::Stream, a byte buffer that is opened, written to, and saved to or loaded from a
 * file. Every byte, zero bytes included, must survive the round trip, and saving must replace the
 * whole file. A file failure must raise a database error naming the path or the cause, while the
 * buffer keeps its bytes.
 */
#include "Stream.h"
#include "TempDatabase.h"

#include <QDir>
#include <QFile>

using ado::Stream;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(StreamTest, SavesAndLoadsEveryByte)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.jpg"));
    // The explicit lengths keep the zero bytes, which a length-less constructor would cut off.
    const QByteArray head("\xff\xd8\0\x01", 4);
    const QByteArray tail("\0\xff\xd9", 3);
    Stream written;
    written.Open();
    written.Write(head);
    written.Write(tail);
    EXPECT_EQ(written.Size(), 7);

    written.SaveToFile(path);
    Stream read;
    read.Open();
    // The buffer already holds bytes, so the final read proves that loading replaces them rather
    // than appending to them.
    read.Write("left over");
    read.LoadFromFile(path);

    EXPECT_EQ(fileBytes(path), head + tail);
    EXPECT_EQ(read.Read(), head + tail);
}

TEST(StreamTest, SavingOverwritesTheWholeFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("photo.jpg"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old file is longer than the new content, so any bytes the save failed to cut off would
    // show.
    old.write(QByteArray(1000, 'x'));
    old.close();
    Stream stream;
    stream.Open();
    stream.Write("new");

    stream.SaveToFile(path);

    EXPECT_EQ(fileBytes(path), QByteArray("new"));
}

TEST(StreamTest, FileFailuresRaiseAndKeepTheBytes)
{
    QTemporaryDir folder;
    Stream stream;
    stream.Open();
    stream.Write("kept");
    const QString missingFolder = folder.filePath(QStringLiteral("missing/photo.jpg"));

    expectDatabaseError([&] { stream.SaveToFile(missingFolder); }, QDir::toNativeSeparators(missingFolder));
    expectDatabaseError([&] { stream.LoadFromFile(missingFolder); }, QDir::toNativeSeparators(missingFolder));
    // A folder cannot be read as a file; the description then names the cause rather than the
    // path.
    expectDatabaseError([&] { stream.LoadFromFile(folder.path()); }, QStringLiteral("Cannot read"));
    expectDatabaseError([&] { stream.SaveToFile(folder.path()); }, QStringLiteral("Cannot write"));
    EXPECT_EQ(stream.Read(), QByteArray("kept"));
    // A failed save must not create the file.
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
}

}
