/*
 * Checks the employee ID card dialog, FormProntEmploeeID. Its labels follow the record it is
 * given, it throws on a value that holds no record, the staff list's Print ID item prints it on
 * one page, and its captions come from its language file. The fixture registers the staff forms
 * and captures message boxes and printed files. Its destructor clears the card's registration,
 * unloads the staff lists and destroys the widgets queued for deferred deletion, so the next test
 * starts with no windows left over.
 */
#include "AppError.h"
#include "FormManager.h"
#include "FormProntEmploeeID.h"
#include "FormStaffList.h"
#include "MessageBoxRecorder.h"
#include "ModalDialog.h"
#include "PaintedTexts.h"
#include "PdfPrinter.h"
#include "ScopedSeam.h"
#include "StaffForms.h"
#include "StaffWindowFixture.h"
#include "StaffWindows.h"
#include "Teacher.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

class EmployeeIdCardTest : public StaffWindowFixture {
protected:
    EmployeeIdCardTest() { StaffForms::Register(); }
    ~EmployeeIdCardTest() override
    {
        FormManager::instance().RegisterForm("FormProntEmploeeID", nullptr);
        StaffWindows::UnloadLists();
        // Widgets queued with deleteLater are destroyed now, before the fixture's members are
        // destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static std::shared_ptr<Teacher> clerk()
    {
        std::shared_ptr<Teacher> record = person("Nadia", "Haddad", 1);
        record->setJobTitle(Variant(QStringLiteral("Accountant")));
        record->setEmploeeId(Variant(QStringLiteral("E-77")));
        return record;
    }
    // Reads the name, job title and employee number labels, in that order.
    static QStringList texts(const QWidget& card)
    {
        QStringList shown;
        for (const char* name : {"labName", "labJobTitle", "labEmployeeID"})
            shown << card.findChild<QLabel*>(QLatin1String(name))->text();
        return shown;
    }

    // The recorder collects message boxes and prompts, and the printer collects the files printed
    // as PDFs, so tests can check both without a user.
    MessageBoxRecorder boxes;
    PdfPrinter printer;
};

TEST_F(EmployeeIdCardTest, TheCardShowsNameJobTitleAndNumberAndAnEmptyPhotoFrame)
{
    FormProntEmploeeID card;
    EXPECT_EQ(card.windowTitle(), "Emploee ID");
    // Before a record is set, the labels keep their built-in placeholder texts.
    EXPECT_EQ(texts(card), QStringList({"Name Surname", "Job title", "Employe ID"}));
    const std::shared_ptr<Teacher> record = clerk();
    card.setTeacher(Variant::FromObject(record));
    EXPECT_EQ(card.Teacher(), record);
    EXPECT_EQ(texts(card), QStringList({"Nadia Haddad", "Accountant", "E-77"}));
    EXPECT_TRUE(card.findChild<QLabel*>("imbPicture")->pixmap().isNull());

    card.setTeacher(Variant::FromObject(person("Omar", "Saleh", 1)));
    // A person with no job title and no number clears those two labels rather than keeping the
    // previous record's values.
    EXPECT_EQ(texts(card), QStringList({"Omar Saleh", "", ""}));
    try {
        // A plain text value is not a record, so setTeacher throws AppError with the TypeMismatch
        // number.
        card.setTeacher(Variant(QStringLiteral("Omar")));
        ADD_FAILURE() << "no error for a text";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), AppError::TypeMismatch);
    }
}

TEST_F(EmployeeIdCardTest, PrintIdOfTheStaffListPrintsTheSelectedPersonsCardOnOnePage)
{
    save("New Teacher DB", clerk());
    StaffWindows::ShowEmployees(nullptr);
    FormStaffList* window = StaffWindows::OpenList(1);
    auto* list = control<QTreeView>(window, "lstTeachers");
    list->setCurrentIndex(list->model()->index(0, 0));

    QStringList shown;
    // Takes over showing the modal card. The replacement records the card's name and labels,
    // checks that the list window owns it, clicks Print, and returns the card's result as the
    // dialog's return code.
    const ScopedSeam<int(QDialog*)> modal(ModalDialog::seam(), [&](QDialog* card) {
        shown << card->objectName() << texts(*card);
        EXPECT_EQ(card->parentWidget(), window);
        QTest::mouseClick(card->findChild<QPushButton*>("btnPrint"), Qt::LeftButton);
        return card->result();
    });
    control<QAction>(window, "mnuPrintId")->trigger();

    EXPECT_EQ(shown, QStringList({"FormProntEmploeeID", "Nadia Haddad", "Accountant", "E-77"}));
    ASSERT_EQ(printer.files().size(), 1);
    EXPECT_EQ(PdfPrinter::Pages(printer.files().front()), 1);
    const QString printed = PdfPrinter::Text(printer.files().front());
    for (const char* expected : {"Nadia Haddad", "Accountant", "E-77", "Job title"})
        EXPECT_TRUE(printed.contains(QLatin1String(expected))) << expected << "\n" << printed.toStdString();
    // The button's own caption must not appear in the printed page.
    EXPECT_FALSE(printed.contains(QLatin1String("Print"))) << printed.toStdString();
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(EmployeeIdCardTest, TheCardsWordsComeFromTheLanguageFileOrKeepTheirBuiltInTexts)
{
    // The card paints its artwork first: the boxes' captions, in order.
    const auto captions = [](FormProntEmploeeID& card) { return PaintedTexts(&card).mid(0, 3); };
    FormProntEmploeeID english;
    english.setTeacher(Variant::FromObject(clerk()));
    EXPECT_EQ(captions(english), QStringList({"Name", "Job title", "ID No."}));

    useLanguageFile(QStringLiteral("idcard.ara"), QStringLiteral("Arabic"));
    FormProntEmploeeID arabic;
    arabic.setTeacher(Variant::FromObject(clerk()));
    EXPECT_EQ(arabic.windowTitle(), QString::fromUtf8("بطاقة الموظف"));
    EXPECT_EQ(arabic.findChild<QPushButton*>("btnPrint")->text(), QString::fromUtf8("&طباعة"));
    EXPECT_EQ(captions(arabic), QStringList({QString::fromUtf8("الاسم"), QString::fromUtf8("الوظيفة"),
                                             QString::fromUtf8("الرقم")}));
    // The language file changes only captions: the labels still show the record's own values.
    EXPECT_EQ(texts(arabic), QStringList({"Nadia Haddad", "Accountant", "E-77"}));
    EXPECT_TRUE(boxes.shown().empty());
}

}
