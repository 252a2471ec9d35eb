#include "AppError.h"
#include "DayNumber.h"
#include "DubaiStudent.h"
#include "EventDispatcher.h"
#include "FileDialog.h"
#include "FormStudent.h"
#include "MessageBoxRecorder.h"
#include "ScopedSeam.h"
#include "FormManager.h"
#include "ScriptedLogin.h"
#include "Student.h"
#include "StudentCardFixture.h"
#include "StudentPictureFile.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

namespace {

const QString Unsaved = QStringLiteral("Do you want to save changes?");

// Counts the student-changed events a student list window would refill on.
class ListStandIn {
public:
    ListStandIn()
    {
        EventDispatcher::instance().Subscribe(&EventDispatcher::OnStudentChanged, &m_subscriber,
                                              [this](qint32 sid) { refills.push_back(sid); });
    }
    std::vector<qint32> refills;

private:
    QObject m_subscriber;
};

class StudentCardTest : public StudentCardFixture {
protected:
    // Types a full student on all three pages of the open card.
    static void typeWholeStudent(FormStudent* card)
    {
        type(box(card, "ctrlGeneral", "txtFirstName"), "Anna");
        type(box(card, "ctrlGeneral", "txtSecondName"), "Maria");
        type(box(card, "ctrlGeneral", "txtSurname"), "Berg");
        type(box(card, "ctrlGeneral", "txtTown"), "oslo");
        type(box(card, "ctrlGeneral", "txtEmail"), "anna@example.org");
        type(box(card, "ctrlGeneral", "txtPhonehome"), "5551234");
        type(box(card, "ctrlGeneral", "txtFax"), "777");
        type(box(card, "ctrlGeneral", "txtNationality"), "Norwegian");
        type(box(card, "ctrlGeneral", "txtFathersJob"), "pilot");
        card->findChild<QCheckBox*>("chkDOB")->setChecked(true);
        card->findChild<QDateEdit*>("txtDOB")->setDate(QDate(2010, 5, 4));
        type(box(card, "ctrlFather", "txtName"), "Olaf Berg");
        type(box(card, "ctrlFather", "txtWorkPhone"), "123");
        type(box(card, "ctrlMother", "txtName"), "Ida Berg");
        type(box(card, "ctrlMother", "txtCellPhone"), "456");
        type(box(card, "ctrlEmergency", "txtName"), "Per");
        type(box(card, "ctrlEmergency", "txtPhoneNumber"), "999");
        type(box(card, "ctrlEmergency", "txtName2"), "Kari");
        QTest::keyClicks(card->findChild<QWidget*>("ctrlEmergency")->findChild<QPlainTextEdit*>("txtSpec"), "Nuts");
    }

    static std::shared_ptr<Student> storedStudent(const QString& firstName)
    {
        auto student = std::make_shared<Student>();
        student->setFirstName(firstName);
        student->setSurname(QStringLiteral("Stored"));
        student->InsertIntoDB(*student);
        return student;
    }

    MessageBoxRecorder boxes;
};

TEST_F(StudentCardTest, ANewStudentTypedOnAllPagesIsStoredAsTypedAndAnnouncedOnceToEachList)
{
    ListStandIn firstList;
    ListStandIn secondList;
    FormStudent* card = openCard(std::make_shared<Student>());
    ASSERT_TRUE(card && card->isVisible());
    typeWholeStudent(card);

    click(card, "btnSave");

    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(card->OK());
    const Lines stored = rows("select id, firstname, secondname, surname, town, email, phonehome, fax, nationality, "
                              "fathersjob, dob, fname, fworkphone, mname, mcellphone, emname, emcontact, emname2, "
                              "emspec from Students");
    ASSERT_EQ(stored.size(), 1u);
    const qint32 id = card->Student()->id();
    EXPECT_EQ(stored[0], std::to_string(id) + "|Anna|Maria|Berg|oslo|anna@example.org|5551234|777|Norwegian|pilot|"
                             + std::to_string(static_cast<qint64>(DayNumber::FromDate(QDate(2010, 5, 4))))
                             + "|Olaf Berg|123|Ida Berg|456|Per|999|Kari|Nuts");
    EXPECT_EQ(firstList.refills, std::vector<qint32>{id});
    EXPECT_EQ(secondList.refills, std::vector<qint32>{id});
    EXPECT_TRUE(boxes.prompts().isEmpty());
}

TEST_F(StudentCardTest, EditingAStoredStudentUpdatesItsRowAndRefillsEachListOnce)
{
    const std::shared_ptr<Student> student = storedStudent("Olga");
    ListStandIn list;
    FormStudent* card = openCard(student);
    EXPECT_EQ(box(card, "ctrlGeneral", "txtFirstName")->text(), "Olga");
    type(box(card, "ctrlGeneral", "txtFirstName"), "Olivia");

    click(card, "btnSave");

    EXPECT_EQ(rows("select firstname from Students"), Lines{"Olivia"});
    EXPECT_EQ(student->FirstName(), "Olivia");
    EXPECT_EQ(list.refills, std::vector<qint32>{student->id()});
}

TEST_F(StudentCardTest, AFailedSaveKeepsTheCardOpenWithWhatWasTypedAndStoresNothing)
{
    ListStandIn list;
    FormStudent* card = openCard(std::make_shared<Student>());
    typeWholeStudent(card);
    const Lines before = snapshot();
    {
        // The extended data are the last step of the save, so every earlier step must be undone.
        StatementWatch failing(QStringLiteral("fathersjob"));
        click(card, "btnSave");
    }

    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(card->Student()->id(), 0);
    EXPECT_EQ(box(card, "ctrlGeneral", "txtFirstName")->text(), "Anna");
    EXPECT_EQ(box(card, "ctrlMother", "txtName")->text(), "Ida Berg");
    EXPECT_TRUE(list.refills.empty());
    EXPECT_EQ(boxes.shown().size(), 1u);

    click(card, "btnSave");
    EXPECT_EQ(rows("select firstname, fathersjob from Students"), Lines{"Anna|pilot"});
}

TEST_F(StudentCardTest, CloseAsksOnlyAfterTypingAndYesSavesAndAnnounces)
{
    const struct {
        const char* typed;
        MessageBox::Answer answer;
        int questions;
        const char* stored;
        size_t refills;
    } cases[] = {
        {"", MessageBox::Answer::Yes, 0, "Olga", 0},
        {"Olivia", MessageBox::Answer::No, 1, "Olga", 0},
        {"Olivia", MessageBox::Answer::Yes, 1, "Olivia", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        execute("delete from Students");
        const std::shared_ptr<Student> student = storedStudent("Olga");
        ListStandIn list;
        const qsizetype asked = boxes.prompts().count(Unsaved);
        if (c.questions > 0)
            boxes.queueAnswer(c.answer);
        FormStudent* card = openCard(student);
        if (*c.typed)
            type(box(card, "ctrlGeneral", "txtFirstName"), c.typed);

        click(card, "btnCancel");

        EXPECT_FALSE(card->isVisible());
        EXPECT_EQ(boxes.prompts().count(Unsaved) - asked, c.questions);
        EXPECT_EQ(rows("select firstname from Students"), Lines{c.stored});
        EXPECT_EQ(list.refills.size(), c.refills);
    }
}

TEST_F(StudentCardTest, ReTargetingAVisibleCardAsksWhenTheShownStudentCouldBeLost)
{
    const std::shared_ptr<Student> other = storedStudent("Other");
    const struct {
        const char* name;
        bool storedShown;
        const char* typed;
        int questions;
    } cases[] = {
        {"new, untouched", false, "", 0},
        {"new, typed", false, "Anna", 1},
        {"stored, untouched", true, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype asked = boxes.prompts().count(Unsaved);
        FormStudent* card = openCard(c.storedShown ? storedStudent("Shown") : std::make_shared<Student>());
        if (*c.typed)
            type(box(card, "ctrlGeneral", "txtFirstName"), c.typed);

        openCard(other);

        EXPECT_EQ(boxes.prompts().count(Unsaved) - asked, c.questions);
        EXPECT_EQ(card->Student(), other);
        EXPECT_EQ(box(card, "ctrlGeneral", "txtFirstName")->text(), "Other");
        delete card;
    }
}

TEST_F(StudentCardTest, YesWhenReTargetingStoresTheTypedNewStudentAndAnnouncesIt)
{
    ListStandIn list;
    boxes.queueAnswer(MessageBox::Answer::Yes);
    const std::shared_ptr<Student> typedStudent = std::make_shared<Student>();
    FormStudent* card = openCard(typedStudent);
    type(box(card, "ctrlGeneral", "txtFirstName"), "Anna");
    const std::shared_ptr<Student> other = storedStudent("Other");

    openCard(other);

    EXPECT_EQ(rows("select firstname from Students order by id"), (Lines{"Other", "Anna"}));
    EXPECT_EQ(list.refills, std::vector<qint32>{typedStudent->id()});
    EXPECT_EQ(card->Student(), other);
}

TEST_F(StudentCardTest, APhotoOverTheLimitIsRefusedAndTheTypingSurvives)
{
    QFile photo(filePath("big.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write(QByteArray(StudentPictureFile::MaxBytes + 1, 'x'));
    photo.close();
    ScopedSeam<QString(const FileDialog::Request&)> picked(FileDialog::seam(),
                                                           [&](const FileDialog::Request&) { return photo.fileName(); });
    const std::shared_ptr<Student> student = std::make_shared<Student>();
    FormStudent* card = openCard(student);
    type(box(card, "ctrlGeneral", "txtFirstName"), "Anna");

    click(card, "btnPicture");

    EXPECT_EQ(boxes.prompts().filter("The size of picture should be less then 50 Kb").size(), 1);
    EXPECT_FALSE(student->Picture());
    EXPECT_EQ(box(card, "ctrlGeneral", "txtFirstName")->text(), "Anna");
}

TEST_F(StudentCardTest, AnEmptyDateOfBirthStaysEmptyAfterSaveAndReload)
{
    FormStudent* card = openCard(std::make_shared<Student>());
    EXPECT_FALSE(card->findChild<QCheckBox*>("chkDOB")->isChecked());
    type(box(card, "ctrlGeneral", "txtFirstName"), "Anna");
    click(card, "btnSave");
    EXPECT_EQ(rows("select dob from Students"), Lines{"NULL"});

    auto reloaded = std::make_shared<Student>();
    reloaded->setId(card->Student()->id());
    delete card;
    card = openCard(reloaded);
    EXPECT_FALSE(card->findChild<QCheckBox*>("chkDOB")->isChecked());
    card->UpdateData(true);
    EXPECT_EQ(reloaded->DubaiStudent()->m_DOB, 0);
}

TEST_F(StudentCardTest, PageDownInAGeneralFieldMovesThePageByOnePage)
{
    FormStudent* card = openCard(std::make_shared<Student>());
    auto* bar = card->findChild<QWidget*>("ctrlGeneral")->findChild<QScrollBar*>("scrolVert");
    ASSERT_TRUE(bar->isEnabled());
    ASSERT_EQ(bar->value(), 0);

    QTest::keyClick(box(card, "ctrlGeneral", "txtFirstName"), Qt::Key_PageDown);

    EXPECT_EQ(bar->value(), std::min(bar->pageStep(), bar->maximum()));
    EXPECT_GT(bar->value(), 0);
}

}

TEST_F(StudentCardTest, ABlankCardOpensOnlyForTheOffice)
{
    ASSERT_TRUE(ScriptedLogin::LogIn("teacher", "chalk"));
    try {
        FormManager::instance().StartFormAsynch(QStringLiteral("FormStudent"), Variant::FromObject<QWidget*>(nullptr),
                                                Variant());
        ADD_FAILURE() << "a blank card opened for a teacher";
    } catch (const AppError& error) {
        EXPECT_EQ(error.description(), "Access denied");
    }
    EXPECT_EQ(window(QStringLiteral("FormStudent")), nullptr);

    ASSERT_TRUE(ScriptedLogin::LogIn("office", "secret"));
    FormManager::instance().StartFormAsynch(QStringLiteral("FormStudent"), Variant::FromObject<QWidget*>(nullptr),
                                            Variant());
    auto* card = qobject_cast<FormStudent*>(window(QStringLiteral("FormStudent")));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
}

TEST_F(StudentCardTest, TheBirthDateShowsItsWholeYearWhereTheLocaleShortensIt)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FormStudent* card = openCard(std::make_shared<Student>());
    QLocale::setDefault(previous);
    ASSERT_NE(card, nullptr);
    auto* birthDate = card->findChild<QDateEdit*>("txtDOB");
    birthDate->setDate(QDate(1998, 5, 4));
    EXPECT_EQ(birthDate->text(), "5/4/1998");
}
