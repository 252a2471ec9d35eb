/*
 * Tests for the Edit Student command. The command opens a student card as a modal dialog owned by
 * the given window, and writes the student to the database only when that card is saved. It
 * refuses to open when no student is set or when a teacher is logged in. Each test queues a script
 * on dialogs before calling edit, because the card runs modally and only that script can act on it
 * while it is open. Database snapshots taken before and after show that a refused or dismissed
 * card writes nothing.
 */
#include "ActionEditStudent.h"
#include "ActionManager.h"
#include "AppError.h"
#include "FormStudent.h"
#include "MessageBoxRecorder.h"
#include "SecurityManager.h"
#include "Student.h"
#include "StudentCardFixture.h"
#include "ScriptedLogin.h"
#include "StudentWindowCommands.h"

#include <QLineEdit>
#include <QPointer>

namespace {

class StudentEditingTest : public StudentCardFixture {
protected:
    // Registering the command here lets ActionManager hand it out by name in every test;
    // editStudent depends on this registration.
    StudentEditingTest() { RegisterCommands({{StudentWindowCommands::EditStudent, MakeNamedCommand<ActionEditStudent>}}); }

    static ActionEditStudent* editStudent()
    {
        // dynamic_cast gives nullptr when the action under that name is not an ActionEditStudent,
        // and every caller dereferences the result without checking.
        return dynamic_cast<ActionEditStudent*>(ActionManager::instance().action("Edit Student"));
    }
    // A student with a family record not yet stored, which every save of the student stores.
    static std::shared_ptr<Student> studentWithFamily(bool stored)
    {
        auto student = std::make_shared<Student>();
        student->setFirstName("Olga");
        student->setSurname("Before");
        student->setFamilyInfo({0, "Berg family", "", ""});
        // With stored true the student gets an id before the card opens; with false, saving the
        // card must insert it.
        if (stored)
            student->InsertIntoDB(*student);
        return student;
    }
    void edit(const std::shared_ptr<Student>& student)
    {
        // The student is set before Execute; running Execute without one throws ObjectRequired, as
        // WithoutAStudentThereIsNoCard shows.
        editStudent()->setStudent(Variant::FromObject(student));
        editStudent()->Execute(Variant::FromObject<QWidget*>(&owner));
    }

    QWidget owner;
    MessageBoxRecorder boxes;
};

TEST_F(StudentEditingTest, TheCommandOpensASecondCardModallyOnItsStudentOwnedByTheGivenWindowAndUnloadsIt)
{
    const auto student = studentWithFamily(true);
    FormStudent* launcherCard = openCard(std::make_shared<Student>());
    ASSERT_NE(launcherCard, nullptr);
    QPointer<QDialog> shown;
    // The script checks that the card is a new dialog, not the launcher, that it is parented to
    // owner and already loaded with the stored surname, and then cancels it.
    dialogs.queue([&](QDialog* dialog) {
        shown = dialog;
        EXPECT_NE(dialog, launcherCard);
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_EQ(box(dialog, "ctrlGeneral", "txtSurname")->text(), "Before");
        click(dialog, "btnCancel");
    });
    edit(student);
    EXPECT_EQ(dialogs.shown().count("FormStudent"), 1);
    EXPECT_EQ(editStudent()->Student().object<std::shared_ptr<Student>>(), student);
    // The QPointer becomes null only when the dialog is destroyed, so this shows the card was
    // unloaded by the time Execute returned.
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(window("FormStudent"), launcherCard);
}

TEST_F(StudentEditingTest, OnlyASavedCardUpdatesTheStudentAndNothingIsStoredTwice)
{
    const struct {
        const char* name;
        bool stored;
        DialogScripts::Script script;
        bool saved;
    } cases[] = {
        {"stored student saved", true, [](QDialog* card) {
             type(box(card, "ctrlGeneral", "txtSurname"), "Edited");
             click(card, "btnSave");
         }, true},
        {"new student saved", false, [](QDialog* card) {
             type(box(card, "ctrlGeneral", "txtSurname"), "Edited");
             click(card, "btnSave");
         }, true},
        {"cancelled", true, DialogScripts::PressCancel(), false},
        {"escaped", true, DialogScripts::PressEscape(), false},
        {"closed by its box", true, DialogScripts::CloseBox(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // T04 links students to T03 family rows through idf, as the join below shows. The links
        // are emptied first so each case starts with no family rows.
        execute("delete from T04");
        execute("delete from T03");
        const auto student = studentWithFamily(c.stored);
        const Lines before = snapshot();
        dialogs.queue(c.script);
        edit(student);
        if (!c.saved) {
            EXPECT_EQ(snapshot(), before);
            continue;
        }
        EXPECT_EQ(rows(QStringLiteral("select firstname, surname from Students where id=%1").arg(student->id())),
                  Lines{"Olga|Edited"});
        // A count of one shows that saving a stored student updated its row instead of inserting a
        // second one.
        EXPECT_EQ(rows("select count(*) from Students where surname='Edited' and deleted=false"), Lines{"1"});
        EXPECT_EQ(rows(QStringLiteral("select T03.name from T03 join T04 on T04.idf=T03.id where T04.ids=%1")
                           .arg(student->id())),
                  Lines{"Berg family"});
        // Marking this case's row deleted keeps the next case's count of live 'Edited' students at
        // one.
        execute(QStringLiteral("update Students set deleted=true where id=%1").arg(student->id()));
    }
}

TEST_F(StudentEditingTest, WithoutAStudentThereIsNoCard)
{
    try {
        editStudent()->Execute(Variant::FromObject<QWidget*>(&owner));
        ADD_FAILURE() << "a card opened on no student";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), AppError::ObjectRequired);
    }
    EXPECT_FALSE(dialogs.shown().contains("FormStudent"));
}

TEST_F(StudentEditingTest, ATeacherGetsNoCard)
{
    // The current login is dropped so the scripted teacher login replaces it.
    SecurityManager::Destroy();
    ASSERT_TRUE(ScriptedLogin::LogIn("teacher", "chalk"));
    const Lines before = snapshot();
    try {
        edit(studentWithFamily(false));
        ADD_FAILURE() << "a teacher got the card";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), 666);
    }
    EXPECT_FALSE(dialogs.shown().contains("FormStudent"));
    // An unchanged snapshot shows the refused, never-stored student was not inserted.
    EXPECT_EQ(snapshot(), before);
}

}
