/*
 * Tests small ModuleStart helpers: cutting the time off a day number, hex conversion of single
 * bytes, the digit check, and making temporary files. The ModuleStartTest fixture points
 * TempFolder's seam at the fixture folder through a ScopedSeam. Files made by GetTempFilePath and
 * SaveStreamToTempFile therefore land inside that folder.
 */
#include "DayNumber.h"
#include "ModuleStart.h"
#include "ProgramFolderFixture.h"
#include "Stream.h"
#include "TempFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>

namespace {

class ModuleStartTest : public ProgramFolderFixture {
protected:
    // The override holds only while the test object lives; TempFolder::Path() then names a private
    // folder one level inside folder().
    ScopedSeam<QString()> temporaryFolder{TempFolder::seam(), [this] { return folder(); }};
};

}

// Times on both sides of noon and the last second of the day all give the bare date's day number,
// so DateOnly drops the fraction rather than rounding it.
TEST(ModuleStart, DateOnlyGivesTheCalendarDayAtEveryTimeOfDay)
{
    for (const QTime& time : {QTime(0, 0, 0), QTime(11, 59, 59), QTime(12, 0, 0), QTime(12, 30, 0),
                              QTime(12, 59, 59), QTime(23, 59, 59)}) {
        const double value = DayNumber::FromDateTime(QDateTime(QDate(2024, 2, 29), time));
        EXPECT_EQ(ModuleStart::DateOnly(value), DayNumber::FromDate(QDate(2024, 2, 29))) << qPrintable(time.toString());
    }
}

// ByteToHex gives two uppercase digits, zero-padded. HexToByte accepts either case, the cases
// below pin its results for other lengths and for a non-hex character, and the empty string gives
// 0. HexDigitValue gives 0 for anything but a single hex digit.
TEST(ModuleStart, BytesToHexAndBack)
{
    const struct {
        quint8 byte;
        QString hex;
    } toHex[] = {{0, "00"}, {10, "0A"}, {171, "AB"}, {255, "FF"}};
    for (const auto& c : toHex)
        EXPECT_EQ(ModuleStart::ByteToHex(c.byte), c.hex);

    const struct {
        QString hex;
        quint8 byte;
    } toByte[] = {{"0a", 10}, {"FF", 255}, {"7", 119}, {"ABC", 172}, {"G1", 1}, {"", 0}, {"fE", 254}};
    for (const auto& c : toByte)
        EXPECT_EQ(ModuleStart::HexToByte(c.hex), c.byte) << qPrintable(c.hex);

    EXPECT_EQ(ModuleStart::HexDigitValue("f"), 15);
    EXPECT_EQ(ModuleStart::HexDigitValue("AB"), 0);
    EXPECT_EQ(ModuleStart::HexDigitValue("g"), 0);
}

// Only 0 to 9 count: spaces, a sign, letters, a decimal point and the last non-ASCII string all
// fail, while the empty string passes.
TEST(ModuleStart, AllDigitsMeansOnlyZeroToNine)
{
    const struct {
        QString text;
        bool digits;
    } cases[] = {{"", true}, {"0501234567", true}, {"05 01", false}, {"+971", false}, {"12a", false},
                 {"1.5", false}, {QString::fromUtf8("Ù¡Ù¢"), false}};
    for (const auto& c : cases)
        EXPECT_EQ(ModuleStart::IsAllDigits(c.text), c.digits) << qPrintable(c.text);
}

// Two calls with the same prefix give different paths to files that already exist. Each is empty,
// sits in the private folder and begins with the first three characters of the prefix. Group and
// others may not read the files, and others may not write them.
TEST_F(ModuleStartTest, TemporaryFilesAreNewEmptyAndPrivate)
{
    const QString first = ModuleStart::GetTempFilePath("tallow");
    const QString second = ModuleStart::GetTempFilePath("tallow");
    EXPECT_NE(first, second);
    for (const QString& path : {first, second}) {
        const QFileInfo info(path);
        EXPECT_TRUE(info.exists());
        EXPECT_EQ(info.size(), 0);
        // In this run's private folder inside the temporary folder.
        EXPECT_EQ(info.absolutePath(), TempFolder::Path());
        EXPECT_EQ(QFileInfo(info.absolutePath()).absolutePath(), folder());
        EXPECT_TRUE(info.fileName().startsWith("tal"));
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    }
}

// A null stream and an open but empty stream both give an empty path and create no file. A stream
// with bytes is written out exactly and is closed afterwards.
TEST_F(ModuleStartTest, SavingAStreamWritesItsBytesAndClosesIt)
{
    const auto filesNow = [] { return QDir(TempFolder::Path()).entryList(QDir::Files).size(); };
    const qsizetype before = filesNow();
    EXPECT_EQ(ModuleStart::SaveStreamToTempFile(nullptr), "");
    ado::Stream empty;
    empty.Open();
    EXPECT_EQ(ModuleStart::SaveStreamToTempFile(&empty), "");
    EXPECT_EQ(filesNow(), before);

    ado::Stream photo;
    photo.Open();
    // The length 9 is passed explicitly, so the embedded zero byte and the text after it are kept.
    photo.Write(QByteArray("\x89PNG\0data", 9));
    const QString path = ModuleStart::SaveStreamToTempFile(&photo);
    EXPECT_FALSE(photo.IsOpen());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("\x89PNG\0data", 9));
}
