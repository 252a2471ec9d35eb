/*
 * Tests of the student card's Save, Close and Esc, re-targeting to another student, pictures, the
 * birthday, scrolling, layout by language and the class list. Each test opens the card through the
 * fixture's launcher and drives it with typing, clicks, key presses and wheel events. It then
 * checks the Students and StudentClass rows, the prompts collected by MessageBoxRecorder and the
 * student-changed events counted by ListStandIn. Scoped seams replace the clock and the file
 * dialog for a single test. StudentCardClassesTest adds a stored student with classes and
 * registers the class commands that the Enrol chooser runs.
 */
#include "AnotherWindow.h"
#include "AppError.h"
#include "ClassCommands.h"
#include "ClassWindowCommands.h"
#include "Class.h"
#include "ClassIcons.h"
#include "Clock.h"
#include "DayNumber.h"
#include "DubaiStudent.h"
#include "EventDispatcher.h"
#include "FileDialog.h"
#include "FormStudent.h"
#include "KeyStrokes.h"
#include "MessageBoxRecorder.h"
#include "ModuleActionHelperStudents.h"
#include "ScopedDefaultLocale.h"
#include "ScopedSeam.h"
#include "ScreenWheel.h"
#include "FormManager.h"
#include "ScriptedLogin.h"
#include "Settings.h"
#include "Student.h"
#include "StudentCardFixture.h"
#include "StudentPictureFile.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <functional>
#include <map>

namespace {

// The question asked before a shown student could be lost; the re-targeting tests count how often
// it appears.
const QString Unsaved = QStringLiteral("Do you want to save changes?");

// Counts the student-changed events a student list window would refill on.
class ListStandIn {
public:
    ListStandIn()
    {
        EventDispatcher::instance().Subscribe(&EventDispatcher::OnStudentChanged, &m_subscriber,
                                              [this](qint32 sid) { refills.push_back(sid); });
    }
    // The ids from the student-changed events, in the order they arrived.
    std::vector<qint32> refills;

private:
    // The object under which the handler is subscribed.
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
        // The checkbox is ticked before the date is set, because an unticked birthday is stored as
        // no date.
        card->findChild<QCheckBox*>("chkDOB")->setChecked(true);
        card->findChild<QDateEdit*>("txtDOB")->setDate(QDate(2010, 5, 4));
        type(box(card, "ctrlFather", "txtName"), "Olaf Berg");
        type(box(card, "ctrlFather", "txtWorkPhone"), "123");
        type(box(card, "ctrlMother", "txtName"), "Ida Berg");
        type(box(card, "ctrlMother", "txtCellPhone"), "456");
        type(box(card, "ctrlEmergency", "txtName"), "Per");
        type(box(card, "ctrlEmergency", "txtPhoneNumber"), "999");
        type(box(card, "ctrlEmergency", "txtName2"), "Kari");
        // The special-needs field is a plain text edit, so it is typed into directly; box looks
        // only for line edits.
        QTest::keyClicks(card->findChild<QWidget*>("ctrlEmergency")->findChild<QPlainTextEdit*>("txtSpec"), "Nuts");
    }

    static std::shared_ptr<Student> storedStudent(const QString& firstName)
    {
        auto student = std::make_shared<Student>();
        student->setFirstName(firstName);
        student->setSurname(QStringLiteral("Stored"));
        // Inserting the student gives it its id, so the card opens on a stored student.
        student->InsertIntoDB(*student);
        return student;
    }

    // The stored student with its classes, as the student list hands it to the card.
    static std::shared_ptr<Student> listedStudent(qint32 id)
    {
        std::vector<std::shared_ptr<Student>> students;
        // Loads the student together with its classes; at(0) throws std::out_of_range when no row
        // has that id.
        ModuleActionHelper::LoadStudentsWithDetails(students,
                                                    QStringLiteral("select * from Students where id=%1").arg(id));
        return students.at(0);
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
    // OK reports that the card was closed by a successful save.
    EXPECT_TRUE(card->OK());
    const Lines stored = rows("select id, firstname, secondname, surname, town, email, phonehome, fax, nationality, "
                              "fathersjob, dob, fname, fworkphone, mname, mcellphone, emname, emcontact, emname2, "
                              "emspec from Students");
    // Exactly one row is expected, so the save did not insert the student twice.
    ASSERT_EQ(stored.size(), 1u);
    const qint32 id = card->Student()->id();
    // The columns come back in the order of the select, with dob stored as the DayNumber of 4 May
    // 2010.
    EXPECT_EQ(stored[0], std::to_string(id) + "|Anna|Maria|Berg|oslo|anna@example.org|5551234|777|Norwegian|pilot|"
                             + std::to_string(static_cast<qint64>(DayNumber::FromDate(QDate(2010, 5, 4))))
                             + "|Olaf Berg|123|Ida Berg|456|Per|999|Kari|Nuts");
    // Each subscribed list gets exactly one event, carrying the new student's id.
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
    // The card saved its own copy; the student it was opened on changes only by being read anew.
    EXPECT_EQ(card->Student()->FirstName(), "Olivia");
    // The shared student that was handed to openCard keeps its old name.
    EXPECT_EQ(student->FirstName(), "Olga");
    EXPECT_EQ(list.refills, std::vector<qint32>{student->id()});
}

TEST_F(StudentCardTest, AFailedSaveKeepsTheCardOpenWithWhatWasTypedAndStoresNothing)
{
    ListStandIn list;
    FormStudent* card = openCard(std::make_shared<Student>());
    typeWholeStudent(card);
    // The snapshot is taken after typing and before the save, so any row that the failed save
    // leaves behind will show up as a difference.
    const Lines before = snapshot();
    {
        // The extended data are the last step of the save, so every earlier step must be undone.
        StatementWatch failing(QStringLiteral("fathersjob"));
        click(card, "btnSave");
    }

    EXPECT_TRUE(card->isVisible());
    // The whole database matches the snapshot, so every step that ran before the failure was
    // undone.
    EXPECT_EQ(snapshot(), before);
    // The id stays 0, so the card does not keep an id from the insert that was rolled back.
    EXPECT_EQ(card->Student()->id(), 0);
    EXPECT_EQ(box(card, "ctrlGeneral", "txtFirstName")->text(), "Anna");
    EXPECT_EQ(box(card, "ctrlMother", "txtName")->text(), "Ida Berg");
    EXPECT_TRUE(list.refills.empty());
    // The failure is reported in exactly one message box.
    EXPECT_EQ(boxes.shown().size(), 1u);

    // With the watch gone, a second Save succeeds with the text still typed on the card.
    click(card, "btnSave");
    EXPECT_EQ(rows("select firstname, fathersjob from Students"), Lines{"Anna|pilot"});
}

TEST_F(StudentCardTest, CloseAndEscHideTheCardAndSaveNothingOfWhatWasTyped)
{
    const struct {
        const char* name;
        const char* typed;
        bool escape;
    } cases[] = {
        {"Close, untouched", "", false},
        {"Close after typing", "Olivia", false},
        {"Esc after typing", "Olivia", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows from earlier cases are removed, so each case finds only Olga.
        execute("delete from Students");
        const std::shared_ptr<Student> student = storedStudent("Olga");
        ListStandIn list;
        FormStudent* card = openCard(student);
        // An empty typed text means the card is closed untouched.
        if (*c.typed)
            type(box(card, "ctrlGeneral", "txtFirstName"), c.typed);

        if (c.escape)
            QTest::keyClick(card, Qt::Key_Escape);
        else
            click(card, "btnCancel");

        EXPECT_FALSE(card->isVisible());
        EXPECT_TRUE(boxes.prompts().isEmpty());
        EXPECT_FALSE(card->OK());
        EXPECT_EQ(rows("select firstname from Students"), Lines{"Olga"});
        EXPECT_EQ(card->Student()->FirstName(), "Olga") << "nothing is copied into the student";
        EXPECT_TRUE(list.refills.empty());

        // Opened again from the list, the card shows the student, not what was typed before Close.
        EXPECT_EQ(openCard(student), card);
        EXPECT_EQ(box(card, "ctrlGeneral", "txtFirstName")->text(), "Olga");
        delete card;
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
        // Prompts pile up across the cases, so each case counts only the questions asked after
        // this point.
        const qsizetype asked = boxes.prompts().count(Unsaved);
        FormStudent* card = openCard(c.storedShown ? storedStudent("Shown") : std::make_shared<Student>());
        if (*c.typed)
            type(box(card, "ctrlGeneral", "txtFirstName"), c.typed);

        // Re-targets the visible card to the other student; the recorder gives its default answer
        // to any question.
        openCard(other);

        // A new, untouched card is asked nothing, a new card with typing is asked once, and a
        // stored student is asked once even when untouched.
        EXPECT_EQ(boxes.prompts().count(Unsaved) - asked, c.questions);
        // Whatever the answer, the card ends up showing the other student.
        EXPECT_EQ(card->Student()->id(), other->id());
        EXPECT_EQ(box(card, "ctrlGeneral", "txtFirstName")->text(), "Other");
        delete card;
    }
}

TEST_F(StudentCardTest, YesWhenReTargetingStoresTheTypedNewStudentAndAnnouncesIt)
{
    ListStandIn list;
    // The queued Yes answers the question that comes when the card is switched to another student.
    boxes.queueAnswer(MessageBox::Answer::Yes);
    const std::shared_ptr<Student> typedStudent = std::make_shared<Student>();
    FormStudent* card = openCard(typedStudent);
    type(box(card, "ctrlGeneral", "txtFirstName"), "Anna");
    const std::shared_ptr<Student> other = storedStudent("Other");

    openCard(other);

    // Other was inserted first and Anna was inserted by the Yes during re-targeting, so ordering
    // by id gives Other and then Anna.
    EXPECT_EQ(rows("select firstname from Students order by id"), (Lines{"Other", "Anna"}));
    ASSERT_EQ(list.refills.size(), 1u);
    // The only event carries Anna's new id.
    EXPECT_EQ(rows("select id from Students where firstname='Anna'"), Lines{std::to_string(list.refills.front())});
    // The student handed to the card stays at id 0; the card stored its own copy.
    EXPECT_EQ(typedStudent->id(), 0);
    EXPECT_EQ(card->Student()->id(), other->id());
}

TEST_F(StudentCardTest, APhotoOverTheLimitIsRefusedAndTheTypingSurvives)
{
    QFile photo(filePath("big.jpg"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    // The file is one byte over StudentPictureFile::MaxBytes.
    photo.write(QByteArray(StudentPictureFile::MaxBytes + 1, 'x'));
    photo.close();
    // The seam returns the big file's path in place of showing a file dialog.
    ScopedSeam<QString(const FileDialog::Request&)> picked(FileDialog::seam(),
                                                           [&](const FileDialog::Request&) { return photo.fileName(); });
    const std::shared_ptr<Student> student = std::make_shared<Student>();
    FormStudent* card = openCard(student);
    type(box(card, "ctrlGeneral", "txtFirstName"), "Anna");

    click(card, "btnPicture");

    EXPECT_EQ(boxes.prompts().filter("The size of picture should be less then 50 Kb").size(), 1);
    // The refused picture is not put on the student.
    EXPECT_FALSE(student->Picture());
    EXPECT_EQ(box(card, "ctrlGeneral", "txtFirstName")->text(), "Anna");
}

TEST_F(StudentCardTest, AnEmptyDateOfBirthStaysEmptyAfterSaveAndReload)
{
    FormStudent* card = openCard(std::make_shared<Student>());
    EXPECT_FALSE(card->findChild<QCheckBox*>("chkDOB")->isChecked());
    type(box(card, "ctrlGeneral", "txtFirstName"), "Anna");
    click(card, "btnSave");
    // rows shows a null column as "NULL", so no birthday was stored.
    EXPECT_EQ(rows("select dob from Students"), Lines{"NULL"});

    auto reloaded = std::make_shared<Student>();
    // The new Student carries only the stored id when it is handed to the card.
    reloaded->setId(card->Student()->id());
    delete card;
    card = openCard(reloaded);
    EXPECT_FALSE(card->findChild<QCheckBox*>("chkDOB")->isChecked());
    // UpdateData(true) copies the card's fields into the student, and an empty birthday comes out
    // as 0.
    card->UpdateData(true);
    EXPECT_EQ(reloaded->DubaiStudent()->m_DOB, 0);
}

TEST_F(StudentCardTest, PageDownInAGeneralFieldMovesThePageByOnePage)
{
    FormStudent* card = openCard(std::make_shared<Student>());
    // The General page's own vertical scroll bar, which PageDown and the wheel move.
    auto* bar = card->findChild<QWidget*>("ctrlGeneral")->findChild<QScrollBar*>("scrolVert");
    ASSERT_TRUE(bar->isEnabled());
    ASSERT_EQ(bar->value(), 0);

    QTest::keyClick(box(card, "ctrlGeneral", "txtFirstName"), Qt::Key_PageDown);

    // One PageDown moves the bar by one page step, capped at its maximum.
    EXPECT_EQ(bar->value(), std::min(bar->pageStep(), bar->maximum()));
    EXPECT_GT(bar->value(), 0);
}

// A turn of the mouse wheel by whole notches (negative: towards the user, scrolling down). A turn
// over a field that does not use it reaches the page as this one does.
static void turnWheel(QWidget* target, int notches)
{
    // The event is aimed at the centre of the target.
    const QPointF inside(target->width() / 2.0, target->height() / 2.0);
    // 120 units of angle delta is one wheel notch, so notches = -1 is one notch towards the user.
    QWheelEvent turn(inside, target->mapToGlobal(inside), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the event synchronously, so the scroll has happened when it returns.
    QApplication::sendEvent(target, &turn);
}

TEST_F(StudentCardTest, TheWheelScrollsTheGeneralPageByLinesOfText)
{
    FormStudent* card = openCard(std::make_shared<Student>());
    auto* page = card->findChild<QWidget*>("StudentCtrl");
    auto* bar = card->findChild<QWidget*>("ctrlGeneral")->findChild<QScrollBar*>("scrolVert");
    ASSERT_TRUE(bar->isEnabled());
    // One line of text is the page's font height.
    const int line = page->fontMetrics().height();
    // The same notch has to scroll alike whether it is turned over the page or over the scroll bar
    // itself.
    for (QWidget* target : {page, static_cast<QWidget*>(bar)}) {
        SCOPED_TRACE(target->objectName().toStdString());
        bar->setValue(0);
        turnWheel(target, -1);
        EXPECT_GE(bar->value(), line);
        // One notch moves at least one line but less than a page.
        EXPECT_LT(bar->value(), bar->pageStep()) << "a notch moves lines, not a page";
        // The page is moved up by exactly the bar's value.
        EXPECT_EQ(page->y(), -bar->value());
        turnWheel(target, 1);
        EXPECT_EQ(bar->value(), 0);
    }
}

TEST_F(StudentCardTest, TheWheelStepsTheBirthdayOnlyWithTheFocusInItAndOtherwiseScrollsThePage)
{
    const QDate birthday(2009, 7, 6);
    auto student = std::make_shared<Student>();
    student->setFirstName(QStringLiteral("Ann"));
    student->setSurname(QStringLiteral("Stored"));
    student->setDOB(DayNumber::FromDate(birthday));
    // Both birthday fields are set, so the stored row holds the date.
    student->DubaiStudent()->m_DOB = DayNumber::FromDate(birthday);
    student->InsertIntoDB(*student);
    const Lines stored = rows("select dob from Students");
    FormStudent* card = openCard(student);
    QApplication::setActiveWindow(card);
    ASSERT_TRUE(QTest::qWaitForWindowActive(card));
    auto* dob = card->findChild<QDateEdit*>("txtDOB");
    auto* bar = card->findChild<QWidget*>("ctrlGeneral")->findChild<QScrollBar*>("scrolVert");
    ASSERT_EQ(dob->date(), birthday);
    ASSERT_EQ(bar->value(), 0);

    // The pointer stays still where the box was when the turning began; the page moves under it.
    const QPoint pointer = dob->mapTo(card, dob->rect().center());
    int notchesOverTheBox = 0;
    for (int notch = 0; notch < 6; ++notch) {
        QWidget* under = card->childAt(pointer);
        // Counts the notches turned while the box lay under the pointer as the page scrolled
        // beneath it.
        notchesOverTheBox += under == dob || dob->isAncestorOf(under) ? 1 : 0;
        ScreenWheel::Turn(card, pointer, -1);
    }
    EXPECT_GT(notchesOverTheBox, 0);
    EXPECT_GT(bar->value(), 0) << "the notches scroll the page";
    // Even the notches turned over the box leave its date unchanged while it has no focus.
    EXPECT_EQ(dob->date(), birthday);
    EXPECT_FALSE(dob->hasFocus()) << "a turn of the wheel gives the box no focus";
    click(card, "btnSave");
    // The saved dob is the one stored before the card opened.
    EXPECT_EQ(rows("select dob from Students"), stored);

    FormStudent* again = openCard(listedStudent(student->id()));
    QApplication::setActiveWindow(again);
    ASSERT_TRUE(QTest::qWaitForWindowActive(again));
    // The user clicks into the box, as the window system delivers a click.
    QTest::mouseClick(again->windowHandle(), Qt::LeftButton, {}, dob->mapTo(again, dob->rect().center()));
    ASSERT_TRUE(dob->hasFocus());
    ASSERT_EQ(dob->date(), birthday);
    const int scrolled = bar->value();
    ScreenWheel::Turn(again, dob->mapTo(again, dob->rect().center()), 1);
    // With the focus inside the box, one notch steps the date.
    EXPECT_NE(dob->date(), birthday) << "with the focus in it, a notch steps the box";
    // That notch does not scroll the page.
    EXPECT_EQ(bar->value(), scrolled);
    click(again, "btnCancel");
}

TEST_F(StudentCardTest, ACardOpensAtTheTopOfItsPageWhereverTheLastOneWasLeft)
{
    const struct {
        const char* name;
        std::function<void(FormStudent*)> scroll;
        // Esc leaves the focus where it was, in a field the card would bring back into view.
        bool closedWithEsc;
    } ways[] = {
        {"the wheel", [](FormStudent* card) { turnWheel(card->findChild<QWidget*>("StudentCtrl"), -5); }, false},
        {"PageDown", [](FormStudent* card) { QTest::keyClick(box(card, "ctrlGeneral", "txtFirstName"), Qt::Key_PageDown); },
         true},
        {"a field low on the page", [](FormStudent* card) { type(box(card, "ctrlGeneral", "txtHowHear"), "radio"); },
         true},
    };
    // Opened and made the active window, as the window manager makes it for the user.
    const auto open = [](const QString& name) {
        FormStudent* card = openCard(storedStudent(name));
        QApplication::setActiveWindow(card);
        EXPECT_TRUE(QTest::qWaitForWindowActive(card));
        return card;
    };
    // Each way scrolls the page, closes the card and then opens another student in the same card.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        FormStudent* card = open("Ann");
        auto* bar = card->findChild<QWidget*>("ctrlGeneral")->findChild<QScrollBar*>("scrolVert");
        way.scroll(card);
        ASSERT_GT(bar->value(), 0);
        if (way.closedWithEsc)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            click(card, "btnCancel");
        ASSERT_TRUE(card->isHidden());

        ASSERT_EQ(open("Bob"), card);
        EXPECT_EQ(box(card, "ctrlGeneral", "txtFirstName")->text(), "Bob");
        // The reopened card is back at the top, with both the bar and the page at zero.
        EXPECT_EQ(bar->value(), 0);
        EXPECT_EQ(card->findChild<QWidget*>("StudentCtrl")->y(), 0);
        click(card, "btnCancel");
    }
}

TEST_F(StudentCardTest, TheGeneralPageReadsFromTheSideOfItsLanguage)
{
    const struct {
        const char* language;
        const char* file;
        Qt::Alignment titleSide;
        bool barOnTheLeft;
    } cases[] = {{"English", nullptr, Qt::AlignLeft, false}, {"Arabic", "student.ara", Qt::AlignRight, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Settings::instance().setLanguageUsed(c.language);
        if (c.file) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(LANGUAGE_DIR "/") + c.file, filePath(QStringLiteral("lang/") + c.file)));
        }
        FormStudent* card = openCard(std::make_shared<Student>());
        QWidget* host = card->findChild<QWidget*>("ctrlGeneral");
        const auto* title = host->findChild<QLabel*>("labTitle");
        // visualAlignment turns a leading or trailing alignment into left or right for the label's
        // layout direction; the mask keeps only the horizontal side.
        EXPECT_EQ(QStyle::visualAlignment(title->layoutDirection(), title->alignment()) & (Qt::AlignLeft | Qt::AlignRight),
                  c.titleSide);
        const QWidget* vertical = host->findChild<QScrollBar*>("scrolVert");
        // A bar at x 0 stands at the left edge of the page.
        EXPECT_EQ(vertical->x() == 0, c.barOnTheLeft);
        EXPECT_TRUE(host->findChild<QScrollBar*>("scrolHors")->isHidden()) << "the page fits the card's width";
        // A caption stands before its box in reading order.
        const int caption = host->findChild<QLabel*>("labPlacementTest")->mapTo(host, QPoint()).x();
        const int input = box(card, "ctrlGeneral", "txtPlacementTest")->mapTo(host, QPoint()).x();
        // In a right-to-left layout the caption stands to the right of its box.
        EXPECT_EQ(caption > input, c.barOnTheLeft);
        delete card;
    }
}

TEST_F(StudentCardTest, EachClassOnTheGeneralPageCarriesTheIconOfItsState)
{
    // A day number used as today; the clock returns noon of that day.
    constexpr double today = 45000;
    ScopedSeam<double()> clock(Clock::seam(), [] { return today + 0.5; });
    // Running ends today, Coming starts tomorrow and Finished ended yesterday, one class for each
    // state.
    const qint32 running = addClass("Running", today - 10, today);
    const qint32 coming = addClass("Coming", today + 1, today + 50);
    const qint32 finished = addClass("Finished", today - 100, today - 1);
    execute("insert into Students (id, firstname, surname) values (1, 'Ann', 'Lee')");
    // The links are inserted in the order finished, running, coming.
    execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (1, %1), (1, %2), (1, %3)")
                .arg(finished)
                .arg(running)
                .arg(coming));
    FormStudent* card = openCard(listedStudent(1));

    auto* classes = card->findChild<QWidget*>("ctrlGeneral")->findChild<QTreeWidget*>("lstClasses");
    ASSERT_EQ(classes->topLevelItemCount(), 3);
    const std::map<QString, qint32> states = {
        {"Running", Class::Running}, {"Coming", Class::NotStarted}, {"Finished", Class::Finished}};
    // Icons are compared by their rendered 16 by 16 images.
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    for (int row = 0; row < classes->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = classes->topLevelItem(row);
        SCOPED_TRACE(item->text(0).toStdString());
        ASSERT_EQ(states.count(item->text(0)), 1u);
        EXPECT_FALSE(item->icon(0).isNull());
        // Each row's icon matches the state icon for that class's state.
        EXPECT_EQ(picture(item->icon(0)), picture(ClassIcons::StateIcon(classes, states.at(item->text(0)))));
    }
    // The three states look different, so a row with another state's icon is told apart.
    EXPECT_NE(picture(classes->topLevelItem(0)->icon(0)), picture(classes->topLevelItem(1)->icon(0)));
    EXPECT_NE(picture(classes->topLevelItem(1)->icon(0)), picture(classes->topLevelItem(2)->icon(0)));
}

// A stored student enrolled in a running class, with a coming class it could join; the class
// commands that the Enrol button's chooser runs are registered.
class StudentCardClassesTest : public StudentCardTest {
protected:
    // The clock stays at noon of Today for the fixture's lifetime, so the class states are the
    // same in every test.
    StudentCardClassesTest() : m_clock(Clock::seam(), [] { return Today + 0.5; })
    {
        RegisterCommands(ClassCommands::Table());
        RegisterCommands(ClassWindowCommands::Table());
        running = addClass("Running", Today - 10, Today);
        coming = addClass("Coming", Today + 1, Today + 50);
        execute("insert into Students (id, firstname, surname) values (1, 'Ann', 'Lee')");
        execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (1, %1)").arg(running));
        // The card is opened in the constructor, so each test starts with the student and its
        // running class shown.
        card = openCard(listedStudent(1));
        classes = card->findChild<QWidget*>("ctrlGeneral")->findChild<QTreeWidget*>("lstClasses");
    }

    QStringList shownClasses() const
    {
        QStringList names;
        for (int row = 0; row < classes->topLevelItemCount(); ++row)
            names << classes->topLevelItem(row)->text(0);
        return names;
    }
    static Lines storedClasses()
    {
        // Only links that are not marked deleted count as stored.
        return rows("select idclass from StudentClass where idstudent=1 and [deleted]=false order by idclass");
    }

    static constexpr double Today = 45000;
    qint32 running = 0;
    qint32 coming = 0;
    FormStudent* card = nullptr;
    QTreeWidget* classes = nullptr;

private:
    ScopedSeam<double()> m_clock;
};

TEST_F(StudentCardClassesTest, EnrolAddsTheChosenClassToTheCardAndTheSaveStoresIt)
{
    QStringList offered;
    // The script runs when the chooser dialog appears: it records the offered classes, picks the
    // first one and presses Select.
    dialogs.queue([&](QDialog* chooser) {
        auto* choices = chooser->findChild<QTreeView*>("lstClasses");
        for (int row = 0; row < choices->model()->rowCount(); ++row)
            offered << choices->model()->index(row, 0).data().toString();
        choices->setCurrentIndex(choices->model()->index(0, 0));
        DialogScripts::Click(chooser, "btnSelect");
    });

    click(card, "btnClass");

    // Only Coming is offered in the chooser.
    EXPECT_EQ(offered, QStringList{"Coming"});
    EXPECT_EQ(shownClasses(), QStringList({"Running", "Coming"}));
    // Enrolling changes the card only; nothing is stored until Save.
    EXPECT_EQ(storedClasses(), Lines{std::to_string(running)});
    click(card, "btnSave");
    EXPECT_EQ(storedClasses(), Lines({std::to_string(running), std::to_string(coming)}));
}

TEST_F(StudentCardClassesTest, RemoveClassAsksTwiceForTheSelectedClassAndTheSaveDropsIt)
{
    // Remove with no class selected only reports that a class must be chosen.
    click(card, "btnRemoveClass");
    EXPECT_EQ(boxes.prompts(), QStringList{"You need to select any class before removing"});

    classes->setCurrentItem(classes->topLevelItem(0));
    // One Yes is not enough: the second question gets the recorder's default answer, and the class
    // stays on the card.
    boxes.queueAnswer(MessageBox::Answer::Yes);
    click(card, "btnRemoveClass");
    EXPECT_EQ(shownClasses(), QStringList{"Running"});

    // Two Yes answers, one for each question, remove the class.
    boxes.queueAnswer(MessageBox::Answer::Yes);
    boxes.queueAnswer(MessageBox::Answer::Yes);
    click(card, "btnRemoveClass");
    // mid(1) skips the earlier prompt about choosing a class.
    EXPECT_EQ(boxes.prompts().mid(1), QStringList({"Do you want to delete 'Running' ?", "Are you sure?",
                                                   "Do you want to delete 'Running' ?", "Are you sure?"}));
    EXPECT_TRUE(shownClasses().isEmpty());
    // The remove button is disabled once the list is empty.
    EXPECT_FALSE(card->findChild<QPushButton*>("btnRemoveClass")->isEnabled());
    // The removal is stored only when the card is saved.
    EXPECT_EQ(storedClasses(), Lines{std::to_string(running)});
    click(card, "btnSave");
    EXPECT_TRUE(storedClasses().empty());
}

TEST_F(StudentCardTest, AddPictureTakesTheChosenFileAndKeepsTheTyping)
{
    const QString path = filePath("small.png");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    // An 8 by 8 red PNG, far below the size limit.
    ASSERT_TRUE(image.save(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's bytes are kept to compare with the picture the card takes.
    const QByteArray bytes = file.readAll();
    QStringList asked;
    // The seam records the dialog's title and returns the PNG's path.
    ScopedSeam<QString(const FileDialog::Request&)> picked(FileDialog::seam(), [&](const FileDialog::Request& request) {
        asked << request.title;
        return path;
    });
    FormStudent* card = openCard(std::make_shared<Student>());
    type(box(card, "ctrlGeneral", "txtFirstName"), "Anna");

    click(card, "btnPicture");

    EXPECT_EQ(asked, QStringList{"Select student's picture"});
    ASSERT_TRUE(card->Student()->Picture());
    // The student's picture holds exactly the file's bytes.
    EXPECT_EQ(*card->Student()->Picture(), bytes);
    EXPECT_EQ(box(card, "ctrlGeneral", "txtFirstName")->text(), "Anna");
    EXPECT_TRUE(boxes.prompts().isEmpty());
}

}

TEST_F(StudentCardTest, ABlankCardOpensOnlyForTheOffice)
{
    // A teacher who opens a card with no student gets AppError, and no window is left behind.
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
    // The office account opens the same blank card.
    FormManager::instance().StartFormAsynch(QStringLiteral("FormStudent"), Variant::FromObject<QWidget*>(nullptr),
                                            Variant());
    auto* card = qobject_cast<FormStudent*>(window(QStringLiteral("FormStudent")));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
}

TEST_F(StudentCardTest, TheBirthDateShowsItsWholeYearWhereTheLocaleShortensIt)
{
    // The default locale is restored right after opening, so this test shows that the box's
    // display format is fixed when the card is built.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FormStudent* card = openCard(std::make_shared<Student>());
    QLocale::setDefault(previous);
    ASSERT_NE(card, nullptr);
    auto* birthDate = card->findChild<QDateEdit*>("txtDOB");
    birthDate->setDate(QDate(1998, 5, 4));
    // The US short date would shorten the year to two digits; the box shows all four.
    EXPECT_EQ(birthDate->text(), "5/4/1998");
}

// A day typed into one student's birthday belongs to that student: the card switched to another
// student saves it with the first one on Yes, drops it on No, and never stores it with the other.
// A day typed over a birthday the card has since shown again (the same student refreshed) is no
// longer the user's to save.
TEST_F(StudentCardTest, ADayTypedIntoOneStudentsBirthdayNeverLandsInAnothers)
{
    const QDate first(2001, 2, 3);
    const QDate second(2010, 6, 20);
    const auto stored = [](const char* name, const QDate& birthday) {
        auto student = std::make_shared<Student>();
        student->setFirstName(QLatin1String(name));
        student->setSurname(QStringLiteral("Stored"));
        student->setDOB(DayNumber::FromDate(birthday));
        student->DubaiStudent()->m_DOB = DayNumber::FromDate(birthday);
        student->InsertIntoDB(*student);
        return student;
    };
    // The text that the dob column holds for a date.
    const auto dayNumber = [](const QDate& date) { return std::to_string(static_cast<qint64>(DayNumber::FromDate(date))); };
    const struct {
        MessageBox::Answer answer;
        bool shownAgain;
    } cases[] = {{MessageBox::Answer::No, false}, {MessageBox::Answer::Yes, false}, {MessageBox::Answer::Yes, true}};
    // No discards the typed day; Yes saves it with Ann; Yes after the birthday was shown again has
    // nothing of the user's left to save.
    for (const auto& [answer, shownAgain] : cases) {
        SCOPED_TRACE(std::string(answer == MessageBox::Answer::Yes ? "Yes" : "No") + (shownAgain ? ", shown again" : ""));
        execute("delete from Students");
        const std::shared_ptr<Student> a = stored("Ann", first);
        const std::shared_ptr<Student> b = stored("Ben", second);
        QWidget list;
        FormStudent* card = openCard(listedStudent(a->id()));
        QApplication::setActiveWindow(card);
        ASSERT_TRUE(QTest::qWaitForWindowActive(card));
        auto* birthday = card->findChild<QDateEdit*>("txtDOB");
        ASSERT_EQ(birthday->date(), first);
        birthday->setFocus(Qt::TabFocusReason);
        // Clicks into the day part and types 15, turning 3 February 2001 into 15 February.
        KeyStrokes::Press({KeyStrokes::ClickPart(0), "15"});
        if (shownAgain)
            birthday->setDate(first);

        // The user clicks the list and opens the other student in the same card.
        list.show();
        QApplication::setActiveWindow(&list);
        QTest::mouseClick(&list, Qt::LeftButton);
        // The queued answer goes to the question asked when the card is switched to Ben.
        boxes.queueAnswer(answer);
        EXPECT_EQ(openCard(listedStudent(b->id())), card);
        QApplication::setActiveWindow(card);
        ASSERT_TRUE(QTest::qWaitForWindowActive(card));
        EXPECT_EQ(birthday->date(), second);
        // The box shows Ben's date in its own display format, with none of Ann's typed digits
        // left.
        EXPECT_EQ(birthday->text(), QLocale().toString(second, birthday->displayFormat()));
        // Clicking into the day part does not bring back the digits typed for Ann.
        KeyStrokes::ClickInPart(birthday, 0);
        EXPECT_EQ(birthday->text(), QLocale().toString(second, birthday->displayFormat()));
        click(card, "btnSave");

        // Only Yes, with the birthday not shown again, stores 15 February 2001 for Ann.
        const QDate firstStored = answer == MessageBox::Answer::Yes && !shownAgain ? QDate(2001, 2, 15) : first;
        EXPECT_EQ(rows("select firstname, dob from Students order by id"),
                  (Lines{"Ann|" + dayNumber(firstStored), "Ben|" + dayNumber(second)}));
        delete card;
    }
}

// One digit typed into the birthday, where the system's short date gives the day two digits, then
// the user goes to another window and back: the card keeps what is typed, and Save stores it.
TEST_F(StudentCardTest, ABirthdayHalfTypedOutlivesAVisitToAnotherWindowAndIsSaved)
{
    // Two locales whose short date gives the day two digits.
    for (const QLocale& system : {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(system.name().toStdString());
        const ScopedDefaultLocale locale(system);
        execute("delete from Students");
        auto student = std::make_shared<Student>();
        student->setFirstName(QStringLiteral("Ann"));
        student->setSurname(QStringLiteral("Stored"));
        student->setDOB(DayNumber::FromDate(QDate(2001, 2, 3)));
        student->DubaiStudent()->m_DOB = DayNumber::FromDate(QDate(2001, 2, 3));
        student->InsertIntoDB(*student);
        FormStudent* card = openCard(listedStudent(student->id()));
        QApplication::setActiveWindow(card);
        ASSERT_TRUE(QTest::qWaitForWindowActive(card));
        auto* birthday = card->findChild<QDateEdit*>("txtDOB");
        ASSERT_EQ(birthday->date(), QDate(2001, 2, 3));
        birthday->setFocus(Qt::TabFocusReason);
        // A single digit in the day part leaves the day half typed.
        KeyStrokes::Press({KeyStrokes::ClickPart(0), "1"});
        const QString typed = birthday->text();
        // The callback runs while the other window is active, and the text must not change while
        // the user is away.
        VisitAnotherWindow(card, [&] { EXPECT_EQ(birthday->text(), typed); });
        EXPECT_EQ(QApplication::focusWidget(), birthday);
        EXPECT_EQ(birthday->text(), typed);
        // The date is not committed until the user comes back and saves.
        EXPECT_EQ(birthday->date(), QDate(2001, 2, 3)) << "nothing stored while the user was away";
        click(card, "btnSave");
        EXPECT_EQ(rows("select dob from Students"),
                  Lines{std::to_string(static_cast<qint64>(DayNumber::FromDate(QDate(2001, 2, 1))))});
        delete card;
    }
}
