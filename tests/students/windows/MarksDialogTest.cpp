/*
 * Tests the marks dialog FormMarksCert for one student in one class. OK must refuse a box that is
 * not a whole number, and otherwise store the marks once and only then announce the change.
 * Cancel, a refusal or a failed write store nothing and announce nothing. ListStandIn stands for
 * an open list: it subscribes to OnMarksChanged and notes the stored scores when told, which shows
 * whether storage came first. Other tests open a class journal from the dialog or beside it,
 * switch to Arabic, delete the student meanwhile, or type straight into Final Mark 1.
 */
#include "ActionManager.h"
#include "Class.h"
#include "ActionShowClassStudents.h"
#include "ClassJornal.h"
#include "ClassJournalData.h"
#include "ClassWindowCommands.h"
#include "ClassStudentDataCollection.h"
#include "DialogScripts.h"
#include "EventDispatcher.h"
#include "FormClassJournal.h"
#include "FormManager.h"
#include "Matrix.h"
#include "MessageBoxRecorder.h"
#include "FormMarksCert.h"
#include "KeyStrokes.h"
#include "ModuleStudentClass.h"
#include "ModuleStudentStorage.h"
#include "PhoneCtrl.h"
#include "Settings.h"
#include "QueryRows.h"
#include "Student.h"
#include "StudentCardFixture.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>

namespace {

// Stands for an open student list window: it hears of the changed marks and notes which marks
// were stored at that moment.
class ListStandIn {
public:
    ListStandIn()
    {
        EventDispatcher::instance().Subscribe(&EventDispatcher::OnMarksChanged, &m_subscriber,
                                              [this](Student*, Class*, bool) {
                                                  ++heard;
                                                  storedWhenHeard = QueryRows("select score from Exams");
                                              });
    }
    int heard = 0;
    std::vector<std::string> storedWhenHeard;

private:
    QObject m_subscriber;
};

class MarksDialogTest : public StudentCardFixture {
protected:
    MarksDialogTest() : student(std::make_shared<Student>()), studentClass(std::make_shared<Class>())
    {
        // B1 runs from day 45000 to 45100; Anna is enrolled in it and stored before each test.
        studentClass->setId(addClass(QStringLiteral("B1"), 45000, 45100));
        studentClass->setLevel(QStringLiteral("B1"));
        student->setFirstName(QStringLiteral("Anna"));
        student->setSurname(QStringLiteral("Berg"));
        student->AddClass(studentClass);
        student->InsertIntoDB(*student);
    }

    QWidget* openMarks()
    {
        // The form is started by name with the student, the class and a null parent, then looked
        // up among the top-level windows; the result is null if it did not open.
        FormManager::instance().StartFormAsynch(QStringLiteral("FormMarksCert"), Variant::FromObject(student),
                                                Variant::FromObject(studentClass),
                                                Variant::FromObject<QWidget*>(nullptr));
        return window(QStringLiteral("FormMarksCert"));
    }

    std::shared_ptr<Student> student;
    std::shared_ptr<Class> studentClass;
    MessageBoxRecorder boxes;
};

TEST_F(MarksDialogTest, OkRefusesATextThatIsNoWholeNumberNamingItsBox)
{
    // Each case types one bad text into one box and presses OK: "7a" and "1.5" are not whole
    // numbers, and "x" is not a number.
    const struct {
        const char* box;
        const char* text;
        const char* named;
    } cases[] = {
        {"txtMark1", "7a", "Final Mark 1"},
        {"txtMark2", "1.5", "Final Mark 2"},
        {"txtCertif", "x", "Certificate Number"},
    };
    ListStandIn list;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QWidget* dialog = openMarks();
        ASSERT_TRUE(dialog && dialog->isVisible());
        type(box(dialog, "", c.box), c.text);

        click(dialog, "btnOK");

        // The prompts build up across cases; filtering on the caption counts only the one this
        // case added.
        EXPECT_EQ(boxes.prompts().filter(c.named).size(), 1);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(list.heard, 0);
        EXPECT_EQ(rows("select count(*) from Exams"), Lines{"0"});
    }
}

TEST_F(MarksDialogTest, InArabicARefusedBoxIsNamedByItsArabicCaption)
{
    Settings::instance().setLanguageUsed("Arabic");
    ASSERT_TRUE(QFile::copy(QStringLiteral(LANGUAGE_DIR "/student.ara"), filePath(QStringLiteral("lang/student.ara"))));
    QWidget* dialog = openMarks();
    ASSERT_TRUE(dialog && dialog->isVisible());
    type(box(dialog, "", "txtMark2"), "1.5");

    click(dialog, "btnOK");

    // The message keeps its English prefix and names the box by its Arabic caption.
    EXPECT_EQ(boxes.prompts().filter(QStringLiteral("Invalid numeric format - العلامة النهائية 2")).size(), 1);
    EXPECT_EQ(rows("select count(*) from Exams"), Lines{"0"});
}

TEST_F(MarksDialogTest, OkStoresTheMarksOnceBeforeTheOpenListsHearOfThem)
{
    // Runs with no listeners and with two. Each listener must hear once and already see 7 in
    // Exams, so the row is stored before any list is told.
    for (const int lists : {0, 2}) {
        SCOPED_TRACE(lists);
        execute("delete from Exams");
        std::vector<std::unique_ptr<ListStandIn>> open;
        for (int i = 0; i < lists; ++i)
            open.push_back(std::make_unique<ListStandIn>());
        QWidget* dialog = openMarks();
        type(box(dialog, "", "txtMark1"), "7");
        type(box(dialog, "", "txtMark2"), "12");
        type(box(dialog, "", "txtCertif"), "1234");
        type(box(dialog, "", "txtNotes"), "Well done");

        click(dialog, "btnOK");

        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(boxes.prompts().isEmpty());
        EXPECT_EQ(rows("select idstudent, idclass, score, score2, sertno, notes from Exams where deleted=false"),
                  Lines{std::to_string(student->id()) + "|" + std::to_string(studentClass->id()) + "|7|12|1234|Well done"});
        for (const auto& list : open) {
            EXPECT_EQ(list->heard, 1);
            EXPECT_EQ(list->storedWhenHeard, Lines{"7"});
        }
    }
}

TEST_F(MarksDialogTest, AMarksDialogOpenedBeforeTheJournalSavedKeepsTheJournalsMarks)
{
    // The command is registered so that btnJournal has something to open.
    ActionManager::instance().Add(MakeNamedCommand<ActionShowClassStudents>(ClassWindowCommands::ShowClassStudents));
    DialogScripts dialogs;
    ListStandIn list;
    QWidget* dialog = openMarks();
    // No marks are stored yet, so Final Mark 1 shows 0.
    EXPECT_EQ(box(dialog, "", "txtMark1")->text(), "0");
    dialogs.queue([this](QDialog* journal) {
        auto* window = qobject_cast<FormClassJournal*>(journal);
        ASSERT_NE(window, nullptr);
        window->show(); // as its modal run shows it, so that its close box can close it
        QTest::keyClick(window->Grid(), Qt::Key_Space); // a change: the journal asks on closing
        // A cell of the journal's data is set to 88 and stored when Yes answers the question on
        // closing.
        window->Grid()->DataSource()->setCellValue(7, 1, "88");
        boxes.queueAnswer(MessageBox::Answer::Yes);
        window->close();
    });
    click(dialog, "btnJournal");
    EXPECT_EQ(rows("select score from Exams where deleted=false"), Lines{"88"});
    EXPECT_EQ(box(dialog, "", "txtMark1")->text(), "88") << "the dialog shows what the journal stored";

    type(box(dialog, "", "txtMark2"), "12");
    click(dialog, "btnOK");
    // The dialog's OK stores its own Mark 2 without bringing back the 0 it showed before the
    // journal saved.
    EXPECT_EQ(rows("select score, score2 from Exams where deleted=false"), Lines{"88|12"});
}

TEST_F(MarksDialogTest, TheJournalsSaveKeepsWhatTheUserTypedAndFillsTheBoxesLeftAlone)
{
    ActionManager::instance().Add(MakeNamedCommand<ActionShowClassStudents>(ClassWindowCommands::ShowClassStudents));
    // The class as a list holds it, with the days the journal shows.
    studentClass->setDateStart(45000);
    studentClass->setDateEnd(45100);
    studentClass->setDays(QStringLiteral("Mon-Wed"));
    using KeyStrokes::Backspace;
    using KeyStrokes::Tab;
    // Each case types into the dialog from Final Mark 1 on, then, in the journal opened from it,
    // marks the first class day, types the given marks, closes the journal and saves. A box typed
    // back to what it showed counts as left alone and shows the journal's mark.
    const struct {
        const char* language;
        QStringList typed;
        QString journalMark2;
        QString journalCertificate;
        const char* shown;
        const char* stored;
    } cases[] = {
        {"English", {"92"}, "", "", "92|0||0", "92|0||0"},
        {"English", {"92", Tab, Tab, "Good", Tab, "5", Backspace, "0"}, "55", "7", "92|55|Good|7", "92|55|Good|7"},
        {"Arabic", {"٩٢"}, "٥٥", "", "٩٢|55||0", "92|55||0"},
    };
    // The second case types 92 into Mark 1, tabs past Mark 2 into Notes, types "Good", then tabs
    // to the certificate and types 5, Backspace and 0. The certificate is typed back to 0, so it
    // counts as left alone and shows the journal's 7. Mark 2 also shows the journal's 55, and 92
    // and "Good" stay. In the Arabic case the digits typed show as typed but are stored as 92.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language + (" " + c.typed.join("").toStdString()));
        execute("delete from Exams");
        execute("delete from Attendance");
        ModuleStudentClass::ReloadClassMarks(*student, studentClass->id());
        // The language is switched once; cases after the first Arabic one stay in Arabic.
        if (std::string(c.language) == "Arabic" && Settings::instance().LanguageUsed() != "Arabic") {
            Settings::instance().setLanguageUsed("Arabic");
            for (const char* file : {"student.ara", "journal.ara"})
                ASSERT_TRUE(QFile::copy(QStringLiteral(LANGUAGE_DIR "/") + file, filePath(QStringLiteral("lang/") + file)));
        }
        QWidget* dialog = openMarks();
        // The dialog must be the active window so that the key presses reach its focused box.
        QApplication::setActiveWindow(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        KeyStrokes::Press(c.typed);
        dialogs.queue([&](QDialog* journal) {
            auto* window = qobject_cast<FormClassJournal*>(journal);
            ASSERT_NE(window, nullptr);
            window->show(); // as its modal run shows it
            ClassJornal* grid = window->Grid();
            grid->setFocus();
            QTest::keyClick(grid, Qt::Key_Down); // the student's row
            for (qint32 col = 0; col < ClassJournalData::FixedColumns; ++col)
                QTest::keyClick(grid, Qt::Key_Tab); // on to the first class day
            QTest::keyClick(grid, Qt::Key_Space);
            QLineEdit* digits = grid->ScoreBox()->findChild<QLineEdit*>();
            // Back from the first day to Mark 2, then on to the certificate.
            QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
            QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
            for (const QString& mark : {c.journalMark2, c.journalCertificate}) {
                if (!mark.isEmpty()) {
                    // Return opens the score box and Ctrl+A selects its text, so the digits
                    // replace the shown mark; Return stores them. An empty mark just moves on with
                    // Tab.
                    QTest::keyClick(grid, Qt::Key_Return);
                    QTest::keyClick(digits, Qt::Key_A, Qt::ControlModifier);
                    for (const QChar digit : mark)
                        QTest::sendKeyEvent(QTest::Click, digits, Qt::Key_unknown, QString(digit), Qt::NoModifier);
                    QTest::keyClick(digits, Qt::Key_Return);
                }
                QTest::keyClick(grid, Qt::Key_Tab);
            }
            boxes.queueAnswer(MessageBox::Answer::Yes);
            window->close();
        });
        click(dialog, "btnJournal");
        ASSERT_EQ(rows("select count(*) from Attendance where deleted=false"), Lines{"1"}) << "the journal saved";

        QStringList shown;
        for (const char* name : {"txtMark1", "txtMark2", "txtNotes", "txtCertif"})
            shown << box(dialog, "", name)->text();
        EXPECT_EQ(shown.join("|"), QString::fromUtf8(c.shown));
        const qsizetype asked = boxes.prompts().size();
        click(dialog, "btnOK");

        // The journal's save changes the stored rows after the dialog opened; OK must not take
        // that for a save by another copy and ask.
        EXPECT_EQ(boxes.prompts().size(), asked) << "OK after the journal's save is no save of another copy: "
                                                 << boxes.prompts().join("|").toStdString();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(rows("select score, score2, notes, sertno from Exams where deleted=false"), Lines{c.stored});
        // The next opening of the dialog is in the next case's language.
        delete dialog;
    }
}

TEST_F(MarksDialogTest, OkKeepsTheMarksAJournalOfTheStudentsOtherClassSavedMeanwhile)
{
    // C2 has the same dates and days as B1, and both enrolments are saved, so its journal lists
    // Anna.
    auto other = std::make_shared<Class>();
    other->setId(addClass(QStringLiteral("C2"), 45000, 45100));
    other->setLevel(QStringLiteral("C2"));
    other->setDateStart(45000);
    other->setDateEnd(45100);
    other->setDays(QStringLiteral("Mon-Wed"));
    ModuleStudentStorage::SaveEnrolments(*student, {studentClass, other});
    QWidget* dialog = openMarks();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    KeyStrokes::Press({"92"});

    // The other class's journal, opened from a list, takes a Mark 1 for the student and is saved.
    FormClassJournal journal;
    journal.setClass(other);
    journal.show();
    ClassJornal* grid = journal.Grid();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    // The tabs move from the first column to the Mark 1 column, and Return opens its score box.
    for (qint32 col = 0; col < ClassJournalData::Mark1Column; ++col)
        QTest::keyClick(grid, Qt::Key_Tab);
    QTest::keyClick(grid, Qt::Key_Return);
    QLineEdit* digits = grid->ScoreBox()->findChild<QLineEdit*>();
    QTest::keyClick(digits, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(digits, "70");
    QTest::keyClick(digits, Qt::Key_Return);
    boxes.queueAnswer(MessageBox::Answer::Yes);
    journal.close();
    ASSERT_EQ(rows(QStringLiteral("select score from Exams where idclass=%1").arg(other->id())), Lines{"70"});

    click(dialog, "btnOK");

    EXPECT_FALSE(dialog->isVisible());
    // B1 gets the dialog's 92 and C2 keeps the journal's 70; the dialog's save leaves the other
    // class's mark as it found it.
    EXPECT_EQ(rows("select l.level, e.score from Exams e join Classes l on l.id=e.idclass order by l.level"),
              (Lines{"B1|92", "C2|70"}));
}

TEST_F(MarksDialogTest, OkOnAStudentDeletedMeanwhileStoresNoMarksAndKeepsTheDialogOpen)
{
    QWidget* dialog = openMarks();
    // The student is soft-deleted after the dialog opened, as another copy would.
    execute(QStringLiteral("update Students set [deleted]=true where id=%1").arg(student->id()));
    type(box(dialog, "", "txtMark1"), "7");

    click(dialog, "btnOK");

    EXPECT_EQ(rows("select count(*) from Exams where [deleted]=false"), Lines{"0"});
    ASSERT_EQ(boxes.prompts().size(), 1);
    EXPECT_TRUE(boxes.prompts()[0].contains("no longer exists")) << boxes.prompts()[0].toStdString();
    // The dialog stays open, so what was typed is not lost.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(MarksDialogTest, AFailedSaveLeavesTheStudentsMarksAsStoredAndAnnouncesNothing)
{
    // The marks list is built for the classes the student has; a class enrolled later has no entry.
    const std::shared_ptr<ClassStudentDataCollection> marks = student->ClassStudentDataCollection();
    auto later = std::make_shared<Class>();
    later->setId(addClass(QStringLiteral("C2"), 45000, 45100));
    later->setLevel(QStringLiteral("C2"));
    student->AddClass(later);
    for (const std::shared_ptr<Class>& shown : {studentClass, later}) {
        SCOPED_TRACE(shown->level().toStdString());
        // held is true for B1 and false for C2, which was added after the marks list was built; a
        // failed save must leave either as it was.
        const bool held = marks->Contain(student->id(), shown->id());
        ListStandIn list;
        FormManager::instance().StartFormAsynch(QStringLiteral("FormMarksCert"), Variant::FromObject(student),
                                                Variant::FromObject(shown), Variant::FromObject<QWidget*>(nullptr));
        QWidget* dialog = window(QStringLiteral("FormMarksCert"));
        type(box(dialog, "", "txtMark1"), "17");
        const std::size_t shownBoxes = boxes.shown().size();
        {
            // The watch exists only for the click; the rows below are read after it has gone.
            StatementWatch failing(QStringLiteral("Exams"));
            click(dialog, "btnOK");
        }

        EXPECT_EQ(boxes.shown().size(), shownBoxes + 1);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(box(dialog, "", "txtMark1")->text(), "17");
        EXPECT_EQ(marks->Contain(student->id(), shown->id()), held);
        // Mark 1 stays at 0 in the student's marks list although 17 was typed.
        EXPECT_EQ(marks->GetMark1(student->id(), shown->id()), 0);
        EXPECT_EQ(list.heard, 0);
        EXPECT_EQ(rows("select count(*) from Exams"), Lines{"0"});
        dialog->hide();
    }
}

TEST_F(MarksDialogTest, CancelKeepsTheEntryAndAnnouncesNothing)
{
    ListStandIn list;
    QWidget* dialog = openMarks();
    // No row is stored, so the box shows 0.
    EXPECT_EQ(box(dialog, "", "txtMark1")->text(), "0");
    type(box(dialog, "", "txtMark1"), "9");

    click(dialog, "btnCancel");

    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(student->ClassStudentDataCollection()->GetMark1(student->id(), studentClass->id()), 0);
    EXPECT_EQ(list.heard, 0);
    // The result is not kept: the box is read through the earlier pointer, so the same window must
    // show again, with 0 in place of the 9 typed before Cancel.
    openMarks();
    EXPECT_EQ(box(dialog, "", "txtMark1")->text(), "0");
}

TEST_F(MarksDialogTest, ItsTextsComeFromTheStudentLanguageFileOrKeepTheirBuiltInOnes)
{
    const struct {
        const char* language;
        const char* file;
        const char* title;
        const char* certificate;
        const char* okTip;
        Qt::LayoutDirection direction;
    } cases[] = {
        {"English", nullptr, "Edit Marks", "Certificate Number", "Save changes", Qt::LeftToRight},
        {"Arabic", "student.ara", "تعديل العلامات", "رقم الشهادة", "حفظ التغييرات", Qt::RightToLeft}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is read when the dialog is built, so each case builds a fresh FormMarksCert
        // after setting it. English copies no file and must show the built-in texts.
        Settings::instance().setLanguageUsed(c.language);
        if (c.file) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(LANGUAGE_DIR "/") + c.file, filePath(QStringLiteral("lang/") + c.file)));
        }
        FormMarksCert dialog;
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(dialog.findChild<QLabel*>("labCertif")->text(), QString::fromUtf8(c.certificate));
        EXPECT_EQ(dialog.findChild<QPushButton*>("btnOK")->toolTip(), QString::fromUtf8(c.okTip));
        // Arabic must also lay the dialog out right to left.
        EXPECT_EQ(dialog.layoutDirection(), c.direction);
    }
}


TEST_F(MarksDialogTest, DigitsTypedAtOnceGoIntoFinalMarkOneInPlaceOfTheShownMark)
{
    for (const char* opening : {"first opening", "reopened after Cancel"}) {
        SCOPED_TRACE(opening);
        QWidget* dialog = openMarks();
        // Keys go to the active window, so the dialog is activated and the test waits until it is
        // active.
        QApplication::setActiveWindow(dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        // The digits are sent to the window, not to a box; Final Mark 1 must hold the focus on
        // each opening and show 85 in place of its 0.
        for (const char digit : QByteArray("85"))
            QTest::keyClick(dialog->windowHandle(), digit);

        QLineEdit* mark = box(dialog, "", "txtMark1");
        EXPECT_TRUE(mark->hasFocus());
        EXPECT_EQ(mark->text(), "85");
        // The click leaves the focus on Cancel for the next opening.
        click(dialog, "btnCancel");
    }
}

}
