/*
 * Tests the student photo path. StudentPictureFile::Read checks a picked file's size and format.
 * The Load Picture action fills a PictureHolder from the Students picture column. The Save Picture
 * action stores a holder's picture for the student it was given, checking the row's version first.
 * The helpers build pictures of exact sizes and run the load action on a holder preset with a
 * chosen value, so a test can tell "set to nothing" apart from "left as it was".
 */
#include "ActionLoadPictureDB.h"
#include "ActionManager.h"
#include "ActionSavePictureDB.h"
#include "AnotherCopy.h"
#include "AppError.h"
#include "ModuleActionHelper.h"
#include "PictureHolder.h"
#include "Student.h"
#include "StudentDatabase.h"
#include "StudentListLoading.h"
#include "StudentPictureFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

namespace {

// A BMP photo of exactly the given size: its pixel rows fill what the header leaves.
QByteArray bmpPhoto(qint64 size)
{
    // A 1x1 image keeps the encoded BMP small, so the padding can bring it to any requested size
    // no smaller than the encoding itself.
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    // The QBuffer writes into bytes, so the saved BMP lands in the array that is padded and
    // returned below.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    // A BMP reader reads the pixels the header names and ignores what follows.
    return bytes + QByteArray(size - bytes.size(), '\x7f');
}

class StudentPhotoTest : public StudentDatabase {
protected:
    // Returns the full path from filePath. The QFile closes when it leaves scope, so the bytes are
    // written out before a caller reads the file.
    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // What "Load Picture" hands back for the id into a holder that held the given picture.
    static std::optional<QByteArray> loaded(qint32 id, std::optional<QByteArray> held)
    {
        // The action is looked up by name in ActionManager; the cast gives the concrete action so
        // its student id can be set.
        auto* load = dynamic_cast<ActionLoadPictureDB*>(ActionManager::instance().action("Load Picture"));
        load->setStudentID(Variant(static_cast<qint64>(id)));
        // The holder is preset with held to expose what the action does to it. The tests expect a
        // Null column to set nullopt and a missing row to leave held in place.
        auto holder = std::make_shared<PictureHolder>();
        holder->picture = std::move(held);
        load->Execute(Variant::FromObject(holder));
        return holder->picture;
    }
};

}

TEST_F(StudentPhotoTest, ThePickedFileMustBeAPictureOfAtMost51200Bytes)
{
    // MaxBytes itself is accepted, and the file's bytes come back unchanged. One byte more is
    // refused with 666; bytes that form no image are refused with 481; both errors report source
    // FormStudent.
    const QByteArray largest = bmpPhoto(StudentPictureFile::MaxBytes);
    EXPECT_EQ(StudentPictureFile::Read(writeFile("largest.bmp", largest)), largest);

    const struct {
        const char* name;
        QByteArray bytes;
        qint32 number;
        const char* description;
    } refused[] = {
        {"one byte too many", bmpPhoto(StudentPictureFile::MaxBytes + 1), 666,
         "The size of picture should be less then 50 Kb"},
        {"no picture", QByteArray("just some text"), 481, "Invalid picture"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        try {
            // Both cases reuse the name "picked". Opening WriteOnly truncates the file, so each
            // case reads only its own bytes.
            StudentPictureFile::Read(writeFile("picked", r.bytes));
            ADD_FAILURE() << "the file was taken";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), r.number);
            EXPECT_EQ(error.source(), "FormStudent");
            EXPECT_EQ(error.description(), r.description);
        }
    }
}

// Saving writes the photo, and saving with no picture keeps the stored one. An id with no row
// leaves the holder alone. A zero-length blob reads back as an empty array, which is distinct from
// nullopt.
TEST_F(StudentPhotoTest, APhotoRoundTripsByteForByteAndIsNeverRemoved)
{
    const QByteArray photo = StudentPictureFile::Read(writeFile("photo.bmp", bmpPhoto(40000)));
    Student student;
    student.setSurname("Pictured");
    // UpdateInDB on a new student inserts it and gives it the id that loaded uses below.
    student.UpdateInDB(student);
    EXPECT_EQ(loaded(student.id(), QByteArray("held")), std::nullopt) << "a Null column gives nothing";

    student.setPicture(photo);
    student.UpdateInDB(student);
    EXPECT_EQ(loaded(student.id(), std::nullopt), photo);

    student.setPicture(std::nullopt);
    student.UpdateInDB(student);
    EXPECT_EQ(loaded(student.id(), std::nullopt), photo) << "a student without a picture keeps the stored one";

    EXPECT_EQ(loaded(student.id() + 1, QByteArray("held")), QByteArray("held")) << "no row leaves the holder";
    // x'' is a zero-length blob, not Null, and it is written to every row.
    execute("update Students set picture = x''");
    EXPECT_EQ(loaded(student.id(), std::nullopt), QByteArray()) << "zero bytes are an empty picture";
}

// Save Picture refuses to run without a student, raising ObjectRequired. Each save raises the row
// version by one. A save over a row another copy changed or deleted is refused with a user message
// and leaves both the row and the transaction level as they were.
TEST_F(StudentPhotoTest, SavePictureStoresThroughTheStudentsSaveRoadClaimingItsRow)
{
    execute("insert into Students (id, surname) values (4, 'Lee')");
    const std::shared_ptr<Student> student = StudentListLoading::Reload(4);
    ASSERT_TRUE(student);
    auto* save = dynamic_cast<ActionSavePictureDB*>(ActionManager::instance().action("Save Picture"));
    ASSERT_TRUE(save);
    // run hands the picture over in a fresh holder and checks afterwards that the action left the
    // holder's picture untouched.
    const auto run = [&](const QByteArray& picture) {
        auto holder = std::make_shared<PictureHolder>();
        holder->picture = picture;
        save->Execute(Variant::FromObject(holder));
        EXPECT_EQ(holder->picture, picture) << "the caller's picture stays";
    };
    // hex() turns the stored blob into comparable text, and rowversion shows each save's claim on
    // the row.
    const QString stored = "select hex(picture), rowversion from Students where id=4";

    save->setStudent(nullptr);
    try {
        run("photo");
        ADD_FAILURE() << "saved without a student";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), AppError::ObjectRequired);
    }
    save->setStudent(student);
    EXPECT_EQ(save->StudentID(), 4);
    run("one");
    run("two");
    // Two saves take the row from version 0 to 2. The student object tracks the same version and
    // keeps the last picture.
    EXPECT_EQ(rows(stored), Lines{"74776F|2"}) << "each save claims the row the one before left";
    EXPECT_EQ(student->RowVersion(), 2);
    EXPECT_EQ(student->Picture(), QByteArray("two"));

    const struct {
        const char* what;
        const char* anotherCopy;
        const char* message;
    } refused[] = {
        {"saved by another copy", "update Students set surname='Other', rowversion=rowversion+1 where id=4",
         "changed in another copy"},
        {"deleted by another copy", "update Students set deleted=true where id=4", "no longer exists"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        // The other copy commits its statement through its own connection to the database file, so
        // the version the student remembers no longer matches the row.
        AnotherCopy::Save(databasePath(), {r.anotherCopy});
        const Lines before = rows(stored);
        try {
            run("three");
            ADD_FAILURE() << "the photo was written over the other copy's change";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), AppError::UserMessage);
            EXPECT_TRUE(error.description().contains(r.message)) << qPrintable(error.description());
        }
        // After the refusal, the row, its version included, is unchanged, and no transaction is
        // left open.
        EXPECT_EQ(rows(stored), before);
        EXPECT_EQ(ModuleActionHelper::GetConnection().TransactionLevel(), 0);
    }
}
