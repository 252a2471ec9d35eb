#include "Class.h"
#include "ErrorManager.h"
#include "FormManager.h"
#include "FormPrintStudentID.h"
#include "FormStudent.h"
#include "MessageBoxRecorder.h"
#include "ModuleActionHelper.h"
#include "PdfPrinter.h"
#include "RefusedSave.h"
#include "Student.h"
#include "StudentCardFixture.h"
#include "UnprivilegedUser.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// A window of the student records opened on a stored student, with one box changed by typing.
struct EditingWindow {
    const char* name;
    // Opens the window on the student (and the class, for the marks); gives the window.
    std::function<QWidget*(const std::shared_ptr<Student>&, const std::shared_ptr<Class>&)> open;
    const char* part;
    const char* box;
    const char* typed;
    const char* save;
    // A fragment of a statement that only the save itself runs, after the version claim.
    const char* written;
};

// What goes wrong between the opening and the click: another copy of the program saves or
// deletes the student, or the database refuses to write.
struct Mishap {
    const char* name;
    const char* anotherCopy;
    const char* message;
};

class FailedSavesTest : public StudentCardFixture {
protected:
    FailedSavesTest() : studentClass(std::make_shared<Class>())
    {
        studentClass->setId(addClass(QStringLiteral("B1"), 45000, 45100));
        studentClass->setLevel(QStringLiteral("B1"));
    }

    std::shared_ptr<Student> storedStudent() const
    {
        auto student = std::make_shared<Student>();
        student->setFirstName(QStringLiteral("Olga"));
        student->setSurname(QStringLiteral("Berg"));
        student->AddClass(studentClass);
        student->InsertIntoDB(*student);
        return student;
    }

    std::shared_ptr<Class> studentClass;
    MessageBoxRecorder boxes;
};

}

TEST_F(FailedSavesTest, ARefusedOrFailedSaveIsReportedOnceAndKeepsTheWindowWithWhatWasTyped)
{
    // The main window's timer ticks while the box waits for the user, as in the running program.
    boxes.whileShown([] { ErrorManager::instance().HandleErrorsOf([] {}); });
    const EditingWindow windows[] = {
        {"student card",
         [](const std::shared_ptr<Student>& student, const std::shared_ptr<Class>&) -> QWidget* {
             return openCard(student);
         },
         "ctrlGeneral", "txtFirstName", "Olivia", "btnSave", "update Students set"},
        {"marks dialog",
         [](const std::shared_ptr<Student>& student, const std::shared_ptr<Class>& studentClass) {
             FormManager::instance().StartFormAsynch(QStringLiteral("FormMarksCert"), Variant::FromObject(student),
                                                     Variant::FromObject(studentClass),
                                                     Variant::FromObject<QWidget*>(nullptr));
             return window(QStringLiteral("FormMarksCert"));
         },
         "", "txtMark1", "17", "btnOK", "Exams"},
    };
    const Mishap mishaps[] = {
        {"saved by another copy", "update Students set rowversion=rowversion+1",
         "was changed in another copy of the program"},
        {"deleted by another copy", "update Students set [deleted]=true", "no longer exists"},
        {"refused by the database", nullptr, "disk I/O error"},
    };
    for (const EditingWindow& w : windows) {
        for (const Mishap& m : mishaps) {
            SCOPED_TRACE(std::string(w.name) + ", " + m.name);
            execute("delete from Students");
            execute("delete from Exams");
            const std::shared_ptr<Student> student = storedStudent();
            QWidget* window = w.open(student, studentClass);
            ASSERT_TRUE(window && window->isVisible());
            type(box(window, w.part, w.box), w.typed);
            if (m.anotherCopy)
                inAnotherCopy(QStringLiteral("%1 where id=%2").arg(QLatin1String(m.anotherCopy)).arg(student->id()));
            const Lines before = snapshot();
            ASSERT_TRUE(SaveReportedOnce(boxes, ModuleActionHelper::GetConnection(), m.anotherCopy ? nullptr : w.written,
                                         m.message, [&] { click(window, w.save); }));
            EXPECT_TRUE(window->isVisible());
            EXPECT_EQ(box(window, w.part, w.box)->text(), w.typed);
            EXPECT_EQ(snapshot(), before);
            window->hide();
        }
    }
}

// A database the user may only read, or whose folder the user may only read (SQLite writes a
// journal there for every change), refuses the save: the user is told so, naming the file, and
// the card keeps what was typed.
TEST_F(FailedSavesTest, ASaveOnADatabaseTheUserMayOnlyReadSaysSoNamingTheFileAndKeepsTheCard)
{
    const QString folder = QFileInfo(databasePath()).absolutePath();
    const struct {
        const char* name;
        QFile::Permissions file;
        QFile::Permissions folder;
        QString message;
    } cases[] = {
        {"read-only file", FileModes::Readable, FileModes::Enterable | FileModes::Writable,
         "Error: Nothing was saved because the file " + databasePath() + " is read-only."},
        {"read-only folder", FileModes::Readable | FileModes::Writable, FileModes::Enterable,
         "Error: Nothing was saved because the folder " + folder + ", which holds the file " + databasePath()
             + ", is read-only."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute("delete from Students");
        const std::shared_ptr<Student> student = storedStudent();
        // A connection opened while the file could be written would stay writable.
        ModuleActionHelper::CloseConnection();
        ASSERT_TRUE(QFile::setPermissions(folder, c.folder));
        ASSERT_TRUE(QFile::setPermissions(databasePath(), c.file));

        AsUnprivilegedUser([&] {
            FormStudent* card = openCard(student);
            ASSERT_TRUE(card && card->isVisible());
            type(box(card, "ctrlGeneral", "txtFirstName"), "Olivia");
            click(card, "btnSave");

            ASSERT_EQ(boxes.shown().size(), 1u) << boxes.prompts().join("\n---\n").toStdString();
            EXPECT_EQ(boxes.shown().front().prompt.toStdString(), (c.message + "\nSend bug report now?").toStdString());
            EXPECT_TRUE(card->isVisible());
            EXPECT_EQ(box(card, "ctrlGeneral", "txtFirstName")->text(), "Olivia");
            EXPECT_EQ(rows("select firstname from Students"), Lines{"Olga"});
        });
        ModuleActionHelper::CloseConnection();
        ASSERT_TRUE(QFile::setPermissions(folder, FileModes::Enterable | QFile::WriteOwner));
        ASSERT_TRUE(QFile::setPermissions(databasePath(), FileModes::Readable | QFile::WriteOwner));
    }
}

TEST_F(FailedSavesTest, AFailedPrintOfTheIdCardIsReportedOnceAndKeepsTheCard)
{
    boxes.whileShown([] { ErrorManager::instance().HandleErrorsOf([] {}); });
    PdfPrinter printer;
    printer.failWriting();
    FormPrintStudentID card;
    card.setStudent(Variant::FromObject(storedStudent()));
    card.show();

    QTest::mouseClick(card.findChild<QPushButton*>(QStringLiteral("btnPrint")), Qt::LeftButton);

    ASSERT_EQ(boxes.shown().size(), 1u) << boxes.prompts().join("\n---\n").toStdString();
    EXPECT_TRUE(boxes.shown().front().prompt.contains(QLatin1String("The card was not printed")));
    EXPECT_TRUE(card.isVisible());
}
