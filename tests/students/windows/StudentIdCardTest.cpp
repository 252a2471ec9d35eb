/*
 * Tests for FormPrintStudentID. They check that its labels follow the student set on it, that the
 * photo is fitted into a fixed frame, and that it can be printed with Enter or the Print button.
 * They also check that its caption and button text come from a language file. The PdfPrinter
 * member is steered to succeed, fail to write, cancel, or go through the real print dialog, and it
 * records the files it writes. The MessageBoxRecorder member records message boxes, so a test can
 * check that exactly one error or none was shown.
 */
#include "AppError.h"
#include "FormPrintStudentID.h"
#include "MessageBoxRecorder.h"
#include "ModalDialog.h"
#include "PdfPrinter.h"
#include "Settings.h"
#include "Student.h"
#include "StudentDatabase.h"
#include "WithDialogs.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class StudentIdCardTest : public WithDialogs<StudentDatabase> {
protected:
    // Number and type are set here because a student without them shows those labels empty.
    static std::shared_ptr<Student> ann()
    {
        auto student = std::make_shared<Student>();
        student->setFirstName("Ann");
        student->setSurname("Lee");
        student->setSNUM("S-104");
        student->setStudentType(Variant(QStringLiteral("Evening")));
        return student;
    }
    // Encodes a solid image of the given size as PNG bytes for use as a student picture; only its
    // size matters to the tests.
    static QByteArray png(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    static QString text(const QWidget& card, const char* label)
    {
        return card.findChild<QLabel*>(QLatin1String(label))->text();
    }
    static QStringList texts(const QWidget& card)
    {
        // The order is name, number, type, valid-until, matching the expected lists below.
        return {text(card, "labName"), text(card, "labNumber"), text(card, "labStudentType"), text(card, "labValidUntil")};
    }
    static QPushButton* printButton(const QWidget& card) { return card.findChild<QPushButton*>("btnPrint"); }

    MessageBoxRecorder boxes;
    PdfPrinter printer;
};

TEST_F(StudentIdCardTest, TheCardShowsNameNumberAndTypeAndAlwaysAnEmptyValidity)
{
    FormPrintStudentID card;
    EXPECT_EQ(card.windowTitle(), "Student ID");
    // Before any student is set, the labels keep their built-in placeholder texts. An empty
    // Variant clears Student() but leaves those texts as they are.
    EXPECT_EQ(texts(card), QStringList({"Name Surname", "Student N", "Type", "01.01.2000"}));
    card.setStudent(Variant());
    EXPECT_EQ(card.Student(), nullptr);
    EXPECT_EQ(texts(card), QStringList({"Name Surname", "Student N", "Type", "01.01.2000"}));

    const std::shared_ptr<Student> student = ann();
    card.setStudent(Variant::FromObject(student));
    EXPECT_EQ(card.Student(), student);
    // Once a student is set, the validity label is emptied even though the placeholder had a date.
    EXPECT_EQ(texts(card), QStringList({"Ann Lee", "S-104", "Evening", ""}));

    // Without the enrolment form read, number and type are empty.
    auto bare = std::make_shared<Student>();
    bare->setFirstName("Bob");
    bare->setSurname("Stone");
    card.setStudent(Variant::FromObject(bare));
    EXPECT_EQ(texts(card), QStringList({"Bob Stone", "", "", ""}));
    EXPECT_TRUE(card.findChild<QLabel*>("imbPicture")->pixmap().isNull());

    try {
        // A Variant holding an int is not a student object, so setStudent throws TypeMismatch
        // instead of ignoring it.
        card.setStudent(Variant(5));
        ADD_FAILURE() << "no error for a number";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), AppError::TypeMismatch);
    }
}

TEST_F(StudentIdCardTest, ThePhotoFitsIntoItsFrameKeepingItsProportionsAndASmallOneKeepsItsSize)
{
    // The frame is at most 73 wide and 91 tall. Wide 300x100 keeps its 3:1 ratio at width 73,
    // giving height 73/3 ≈ 24. Tall 100x300 is limited by height 91, giving width 91/3 ≈ 30.
    // Square is limited by the width, so it shows at 73x73. Small 40x50 fits the frame and is not
    // stretched. In every case the pixmap keeps its original size; only the label is resized.
    const struct {
        const char* name;
        QSize photo;
        QSize shown;
        bool stretched;
    } cases[] = {
        {"wide", {300, 100}, {73, 24}, true},
        {"tall", {100, 300}, {30, 91}, true},
        {"square", {200, 200}, {73, 73}, true},
        {"small", {40, 50}, {40, 50}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<Student> student = ann();
        student->setPicture(png(c.photo.width(), c.photo.height()));
        FormPrintStudentID card;
        card.setStudent(Variant::FromObject(student));
        const QLabel* box = card.findChild<QLabel*>("imbPicture");
        EXPECT_EQ(box->size(), c.shown);
        EXPECT_EQ(box->pos(), QPoint(118, 236));
        EXPECT_EQ(box->hasScaledContents(), c.stretched);
        EXPECT_EQ(box->pixmap().size(), c.photo);
    }
}

TEST_F(StudentIdCardTest, EnterPrintsTheCardWithoutItsButtonRowOnOnePageAndClosesIt)
{
    FormPrintStudentID card;
    const std::shared_ptr<Student> student = ann();
    student->setPicture(png(120, 160));
    card.setStudent(Variant::FromObject(student));
    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    // Return accepts the card, which prints it and then closes it, as the checks below show.
    QTest::keyClick(&card, Qt::Key_Return);

    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(card.result(), QDialog::Accepted);
    ASSERT_EQ(printer.files().size(), 1);
    EXPECT_EQ(PdfPrinter::Pages(printer.files().front()), 1);
    const QString printed = PdfPrinter::Text(printer.files().front());
    for (const char* expected : {"SCHOOL", "Ann Lee", "S-104", "Evening", "Valid until"})
        EXPECT_TRUE(printed.contains(QLatin1String(expected))) << expected << "\n" << printed.toStdString();
    // The absence of "Print" in the PDF text shows the button row was left off the printout.
    EXPECT_FALSE(printed.contains(QLatin1String("Print"))) << printed.toStdString();
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StudentIdCardTest, WithoutAPrinterTheCardPrintsThroughThePrintDialogsPdfChoice)
{
    FormPrintStudentID card;
    card.setStudent(Variant::FromObject(ann()));
    card.show();
    // With the real dialog, the handler below takes the place of the modal run. It chooses the PDF
    // output file and returns the dialog's own result.
    printer.useRealDialog();
    const QTemporaryDir folder;
    const QString path = folder.filePath("Ann Lee.pdf");
    QStringList shown;
    const ScopedSeam<int(QDialog*)> modal(ModalDialog::seam(), [&](QDialog* dialog) {
        shown << dialog->metaObject()->className();
        EXPECT_EQ(dialog->parentWidget(), &card);
        PdfPrinter::ChoosePdfFile(dialog, path);
        return dialog->result();
    });
    QTest::mouseClick(printButton(card), Qt::LeftButton);

    // Exactly one dialog, a QPrintDialog parented to the card, was shown on the way to printing.
    EXPECT_EQ(shown, QStringList{"QPrintDialog"});
    EXPECT_FALSE(card.isVisible());
    EXPECT_EQ(PdfPrinter::Pages(path), 1);
    const QString printed = PdfPrinter::Text(path);
    for (const char* expected : {"SCHOOL", "Ann Lee", "S-104", "Evening"})
        EXPECT_TRUE(printed.contains(QLatin1String(expected))) << expected << "\n" << printed.toStdString();
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StudentIdCardTest, APrinterFailureIsReportedAndTheCardStaysOpenForAnotherTry)
{
    FormPrintStudentID card;
    card.setStudent(Variant::FromObject(ann()));
    card.show();
    // A failed write is reported once, naming the file, and the card stays visible so the user can
    // try again.
    printer.failWriting();
    QTest::mouseClick(printButton(card), Qt::LeftButton);

    ASSERT_EQ(boxes.prompts().size(), 1);
    EXPECT_TRUE(boxes.prompts().front().contains("The card was not printed: the file '"))
        << boxes.prompts().front().toStdString();
    EXPECT_TRUE(boxes.prompts().front().contains("print1.pdf' cannot be written."))
        << boxes.prompts().front().toStdString();
    EXPECT_TRUE(card.isVisible());
    EXPECT_TRUE(printer.files().isEmpty());

    // Cancelling the print dialog prints nothing, says nothing and leaves the card open.
    printer.cancel();
    QTest::mouseClick(printButton(card), Qt::LeftButton);
    // The count stays at one, so a cancelled print adds no message.
    EXPECT_EQ(boxes.prompts().size(), 1);
    EXPECT_TRUE(card.isVisible());
    EXPECT_TRUE(printer.files().isEmpty());

    // After the earlier failure and cancel, a successful print still closes the card and writes
    // one file.
    printer.succeed();
    QTest::mouseClick(printButton(card), Qt::LeftButton);
    EXPECT_FALSE(card.isVisible());
    ASSERT_EQ(printer.files().size(), 1);
    EXPECT_TRUE(PdfPrinter::Text(printer.files().front()).contains("Ann Lee"));
}

TEST_F(StudentIdCardTest, TheCaptionAndButtonComeFromTheLanguageFileOrKeepTheirBuiltInTexts)
{
    // With Arabic chosen but no idcard.ara in the lang folder, the card keeps its built-in caption
    // and button text.
    Settings::instance().setLanguageUsed("Arabic");
    {
        FormPrintStudentID card;
        EXPECT_EQ(card.windowTitle(), "Student ID");
        EXPECT_EQ(printButton(card)->text(), "&Print");
    }
    ASSERT_TRUE(QFile::copy(LANGUAGE_DIR "/idcard.ara", filePath("lang/idcard.ara")));
    FormPrintStudentID card;
    EXPECT_EQ(card.windowTitle(), QString::fromUtf8("بطاقة الطالب"));
    EXPECT_EQ(printButton(card)->text(), QString::fromUtf8("&طباعة"));
    // Neither the missing language file nor the loaded one caused a message box.
    EXPECT_TRUE(boxes.shown().empty());
}

}
