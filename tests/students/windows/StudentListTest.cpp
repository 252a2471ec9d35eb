/*
 * Tests the student list window on the fixture's data: filters and their count panels, the classes
 * pane, printing an ID card and a transcript, refilling after a student or mark change, deleting,
 * enrolling and unenrolling with their questions, searching, hiding and reshowing, language-file
 * texts, adding a student, access rights and left-to-right columns. StudentRecorder registers
 * under the transcript action's name and records the first name of each student it is run with.
 * Dialog scripts are queued before the action that opens the dialog, and box answers before the
 * questions.
 */
#include "ActionManager.h"
#include "ActionShowStudents.h"
#include "Class.h"
#include "ClassCommands.h"
#include "ClassWindowCommands.h"
#include "ClassStudentData.h"
#include "ClassStudentDataCollection.h"
#include "Clock.h"
#include "Connection.h"
#include "EventDispatcher.h"
#include "FormStudent.h"
#include "FormStudentList.h"
#include "LeftToRightTextDelegate.h"
#include "MessageBoxRecorder.h"
#include "ScriptedLogin.h"
#include "Settings.h"
#include "ModuleActionHelper.h"
#include "ModuleStudentStorage.h"
#include "Student.h"
#include "StudentForms.h"
#include "StudentWindowCommands.h"
#include "StudentDatabase.h"
#include "StudentListFixture.h"
#include "StudentForms.h"
#include "PdfPrinter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QSignalSpy>
#include <QTreeView>

namespace {

// Remembers the first name of each student it is run with.
class StudentRecorder : public IAction {
public:
    // heard is held by reference, so the caller's list must outlive the recorder.
    explicit StudentRecorder(QStringList& heard) : m_heard(heard) {}
    QString name() const override { return QStringLiteral("ActionPrintTranscript"); }
    void setName(const QString&) override {}
    // Expects the parameter to hold a shared pointer to a Student.
    void Execute(Variant par) override { m_heard << par.object<std::shared_ptr<Student>>()->FirstName(); }

private:
    QStringList& m_heard;
};

using StudentListTest = StudentListFixture;

// Every filter leaves all four counts unchanged and makes row 0 current; Eve, deleted, is never
// counted.
TEST_F(StudentListTest, EachFilterShowsItsStudentsWithTheirFullListNumbersAndAllCounts)
{
    FormStudentList* list = showStudents();
    const struct {
        qint32 filter;
        QStringList rows;
    } cases[] = {
        {FormStudentList::FilterAll, {"1 Ann", "2 Bob", "3 Cat \"Kit\"", "4 Dan"}},
        {FormStudentList::FilterEnrolled, {"1 Ann", "4 Dan"}},
        {FormStudentList::FilterNotEnrolled, {"2 Bob"}},
        {FormStudentList::FilterOldEnrolled, {"3 Cat \"Kit\""}},
    };
    for (const auto& [filter, rows] : cases) {
        list->setFilter(filter);
        EXPECT_EQ(rowsOf(students(list)), rows) << filter;
        EXPECT_EQ(panels(list), QStringList({"4 Students", "2 Enrolled", "1 Not Enrolled", "1 Old Enrolled"}));
        EXPECT_EQ(currentRow(students(list)), 0);
    }
}

TEST_F(StudentListTest, TheSelectedStudentsClassesShowTheirTeacherMarksAndDates)
{
    // score and score2 show as "70/80" in column 1 and sertno 12 in column 2.
    execute(QStringLiteral("insert into Exams (idstudent, idclass, score, score2, sertno) values (1, %1, 70, 80, 12)")
                .arg(running));
    FormStudentList* list = showStudents();
    select(list, "Ann");
    ASSERT_EQ(rowCount(classes(list)), 2);
    const QTreeView* shown = classes(list);
    EXPECT_EQ(QStringList({text(shown, 0, 0), text(shown, 0, 1), text(shown, 0, 2), text(shown, 0, 5)}),
              QStringList({"Running", "70/80", "12", "Tom Teach"}));
    // The finished class has no exam row and shows 0/0.
    EXPECT_EQ(text(shown, 1, 1), "0/0");
    select(list, "Bob");
    EXPECT_EQ(rowCount(classes(list)), 0);
}

TEST_F(StudentListTest, PrintIdPrintsTheSelectedStudentsCardOverTheList)
{
    StudentForms::Register();
    // Catches printed output as files whose text the test reads back.
    const PdfPrinter printer;
    FormStudentList* list = showStudents();
    select(list, "Bob");
    QStringList shown;
    dialogs.queue([&](QDialog* card) {
        shown << card->findChild<QLabel*>("labName")->text();
        // The card must be opened as a child of the list.
        EXPECT_EQ(card->parentWidget(), list);
        DialogScripts::Click(card, "btnPrint");
    });
    list->findChild<QAction*>("mnuPrintID")->trigger();
    EXPECT_EQ(dialogs.shown(), QStringList({"FormPrintStudentID"}));
    EXPECT_EQ(shown, QStringList({"Bob O'Brien"}));
    ASSERT_EQ(printer.files().size(), 1);
    EXPECT_TRUE(PdfPrinter::Text(printer.files().front()).contains("Bob O'Brien"));
}

TEST_F(StudentListTest, AStudentChangeRefillsEveryListWithTheSavedDataAndReselectsById)
{
    FormStudentList* main = showStudents();
    FormStudentList* search = searchAll();
    select(main, "Cat \"Kit\"");
    select(search, "Bob");
    const std::shared_ptr<Student> cat = main->SelectedStudent();
    // The change is made on the list's own record and stored; the event then makes both lists
    // refill from the store.
    cat->setFirstName("Catherine");
    cat->UpdateInDB(*cat);
    EventDispatcher::instance().FireOnStudentChanged(cat->id());
    for (FormStudentList* list : {main, search}) {
        EXPECT_EQ(rowsOf(students(list)), QStringList({"1 Ann", "2 Bob", "3 Catherine", "4 Dan"}));
        EXPECT_EQ(selectedName(list), "Catherine");
    }

    execute("update Students set [deleted]=1 where id=3");
    EventDispatcher::instance().FireOnStudentChanged(3);
    // A search result numbers by place among the live students, which Cat no longer is.
    EXPECT_EQ(rowsOf(students(search)), QStringList({"1 Ann", "2 Bob", "3 Dan"}));
    EXPECT_EQ(selectedName(search), "Ann");
}

TEST_F(StudentListTest, AnnouncedMarksAreShownWithoutAListWritingAndRepaintOnlyTheListShowingThatStudent)
{
    FormStudentList* main = showStudents();
    select(main, "Ann");
    const std::shared_ptr<Student> ann = main->SelectedStudent();
    // The marks dialog stores the marks and then announces them.
    const auto storeAndAnnounce = [&](qint16 mark) {
        // Mark1 is the number before the slash in the pane, as "60/0" shows.
        ann->ClassStudentDataCollection()->Find(1, running)->Mark1 = mark;
        Class edited;
        edited.setId(running);
        ModuleStudentStorage::SaveMarks(*ann, edited);
        int writes = 0;
        // Counts every statement that does not start with select, ignoring case and leading
        // spaces, while the announcement runs; the lambda returns that count.
        ModuleActionHelper::GetConnection().setStatementHook([&](const QString& sql) {
            writes += !sql.trimmed().startsWith("select", Qt::CaseInsensitive);
        });
        EventDispatcher::instance().FireOnMarksChanged(ann.get(), nullptr, true);
        ModuleActionHelper::GetConnection().setStatementHook({});
        return writes;
    };
    EXPECT_EQ(storeAndAnnounce(60), 0);
    EXPECT_EQ(text(classes(main), 0, 1), "60/0");

    FormStudentList* search = searchAll();
    select(search, "Dan");
    // The search window's pane shows another student and is not refilled.
    QSignalSpy searchPaneRefills(classes(search)->model(), &QAbstractItemModel::modelReset);
    EXPECT_EQ(storeAndAnnounce(70), 0);

    EXPECT_EQ(rows(QStringLiteral("select score from Exams where idstudent=1 and idclass=%1 and [deleted]=false").arg(running)),
              Lines({"70"}));
    EXPECT_EQ(text(classes(main), 0, 1), "70/0");
    EXPECT_EQ(searchPaneRefills.count(), 0);
}

TEST_F(StudentListTest, DeleteAsksTwiceAndMarksOnlyAfterTwoYes)
{
    const struct {
        std::vector<MessageBox::Answer> answers;
        bool deleted;
    } cases[] = {
        {{MessageBox::Answer::No}, false},
        {{MessageBox::Answer::Yes, MessageBox::Answer::No}, false},
        {{MessageBox::Answer::Yes, MessageBox::Answer::Yes}, true},
    };
    FormStudentList* list = showStudents();
    for (const auto& [answers, deleted] : cases) {
        MessageBoxRecorder boxes;
        for (MessageBox::Answer answer : answers)
            boxes.queueAnswer(answer);
        select(list, "Bob");
        QTest::keyClick(students(list), Qt::Key_Delete);
        QStringList expected = {"Do you want to delete 'Bob O'Brien' ?", "Are you sure?"};
        // mid keeps as many expected prompts as answers given, since a No ends the questions.
        EXPECT_EQ(boxes.prompts(), expected.mid(0, static_cast<int>(answers.size())));
        EXPECT_EQ(rows("select [deleted] from Students where id=2"), Lines({deleted ? "1" : "0"}));
        EXPECT_EQ(rowsOf(students(list)).contains("2 Bob"), !deleted);
    }
    EXPECT_EQ(selectedName(list), "Ann");
}

TEST_F(StudentListTest, EnrolOffersOnlyOtherRunningOrComingClassesAndUnenrolAsksTwice)
{
    FormStudentList* list = showStudents();
    select(list, "Ann");
    QStringList offered;
    dialogs.queue([&](QDialog* chooser) {
        auto* choices = chooser->findChild<QTreeView*>("lstClasses");
        for (int row = 0; row < rowCount(choices); ++row)
            offered << text(choices, row, 0);
        setCurrentRow(choices, 0);
        DialogScripts::Click(chooser, "btnSelect");
    });
    list->findChild<QAction*>("mnuEnrollIntoClass")->trigger();
    // Ann is in Running and Finished, and Finished has ended, so Coming is the only choice.
    EXPECT_EQ(offered, QStringList({"Coming"}));
    EXPECT_EQ(rowsOf(classes(list), 0).size(), 3);
    EXPECT_EQ(text(classes(list), currentRow(classes(list)), 0), "Coming");
    // Ordered by rowid, so the new Coming enrolment comes last.
    EXPECT_EQ(rows("select idclass from StudentClass where idstudent=1 and [deleted]=false order by rowid"),
              Lines({std::to_string(running), std::to_string(finished), std::to_string(coming)}));

    MessageBoxRecorder boxes(MessageBox::Answer::Yes);
    // Unenrols from the current class row, which the enrolment left on Coming.
    list->findChild<QAction*>("mnuUnenrolFromClassList")->trigger();
    EXPECT_EQ(boxes.prompts(), QStringList({"Do you want to unenroll 'Ann Lee' from the 'Coming'?", "Are you sure?"}));
    EXPECT_EQ(rows("select idclass from StudentClass where idstudent=1 and [deleted]=false order by rowid"),
              Lines({std::to_string(running), std::to_string(finished)}));
    EXPECT_EQ(rowCount(classes(list)), 2);
}

TEST_F(StudentListTest, SearchFindsTermsWithQuotesAndWildcardCharactersAsTyped)
{
    FormStudentList* list = showStudents();
    const struct {
        const char* box;
        QString term;
        QStringList rows;
    } cases[] = {
        {"txtSurname", "O'Brien", {"2 Bob"}},
        {"txtFirstname", "\"Kit\"", {"3 Cat \"Kit\""}},
        {"txtPhonehome", "50%", {"4 Dan"}},
        {"txtPhonehome", "5_1", {"2 Bob"}},
        {"txtFirstname", "nobody", {}},
    };
    for (const auto& [box, term, expected] : cases) {
        // Structured bindings cannot be captured directly in C++17, so they are copied into
        // init-captures the queued script keeps.
        dialogs.queue([box = box, term = term](QDialog* dialog) {
            DialogScripts::Type(dialog, box, term);
            DialogScripts::Click(dialog, "btnSave");
        });
        list->findChild<QAction*>("find")->trigger();
        FormStudentList* result = nullptr;
        // The result window is a child of the list; it is deleted after each case so the next case
        // finds only its own.
        for (QObject* child : list->children())
            if (auto* window = qobject_cast<FormStudentList*>(child))
                result = window;
        ASSERT_NE(result, nullptr) << term.toStdString();
        EXPECT_TRUE(result->SearchResult());
        EXPECT_EQ(rowsOf(students(result)), expected) << term.toStdString();
        delete result;
    }
}

TEST_F(StudentListTest, EscHidesTheMainListAndShowStudentsShowsTheSameWindowAgain)
{
    FormStudentList* list = showStudents();
    list->setFilter(FormStudentList::FilterEnrolled);
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(students(list), Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(showStudents(), list);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(rowsOf(students(list)), QStringList({"1 Ann", "4 Dan"}));
}

TEST_F(StudentListTest, WithoutALanguageFileSectionOrKeyTheWindowKeepsItsBuiltInTextsSilently)
{
    MessageBoxRecorder boxes;
    const auto allTexts = [this] {
        FormStudentList window(&owner);
        window.setSql(FormStudentList::DefaultSql);
        QStringList texts = {window.windowTitle()};
        for (QTreeView* list : {students(&window), classes(&window)}) {
            for (int column = 0; column < list->model()->columnCount(); ++column)
                texts << list->model()->headerData(column, Qt::Horizontal).toString();
        }
        for (const QAction* action : window.findChildren<QAction*>())
            texts << action->text();
        const QComboBox* filter = window.findChild<QComboBox*>("cmbFilter");
        for (int entry = 0; entry < filter->count(); ++entry)
            texts << filter->itemText(entry);
        // One text, so that a failure reads as words.
        return (texts << panels(&window)).join(" | ").toStdString();
    };
    // The language file the window reads is placed under the test's own path.
    const QString languageFile = filePath("lang/students.eng");
    const std::string builtIn = allTexts();
    Settings::instance().setLanguageUsed("English");
    ASSERT_TRUE(QFile::copy(LANGUAGE_DIR "/students.eng", languageFile));
    // The English file mends the one misspelt built-in header and is otherwise the same.
    std::string mended = builtIn;
    ASSERT_NE(mended.find("know abou us"), std::string::npos);
    // 12 is the length of "know abou us", which is replaced whole.
    mended.replace(mended.find("know abou us"), 12, "know about us");
    EXPECT_EQ(allTexts(), mended);
    const struct {
        const char* name;
        QByteArray file;
        const char* title;
    } cases[] = {
        {"no file", "", nullptr},
        {"only other sections", "[Other]\ntitle=Elsewhere\n", nullptr},
        {"empty sections", "[Form]\n[Toolbar]\n[List]\n[Classes]\n[Status]\n", nullptr},
        {"the title and nothing else", "[Form]\ntitle=Pupils\n", "Pupils"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(languageFile);
        if (!c.file.isEmpty()) {
            QFile file(languageFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.file);
        }
        std::string expected = builtIn;
        if (c.title)
            expected.replace(0, expected.find(" | "), c.title);
        EXPECT_EQ(allTexts(), expected);
    }
    // No file, section or key may produce a message box.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StudentListTest, AddNewStudentOpensABlankCardAndTheRowsStayUntilItIsSaved)
{
    StudentForms::Register();
    // NewStudent is registered only for this test.
    for (const CommandEntry& entry : StudentWindowCommands::Table()) {
        if (entry.name == StudentWindowCommands::NewStudent)
            RegisterCommands({entry});
    }
    FormStudentList* list = showStudents();
    const QStringList before = rowsOf(students(list));

    list->AddNewStudent();

    FormStudent* card = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "FormStudent")
            card = qobject_cast<FormStudent*>(top);
    ASSERT_NE(card, nullptr);
    // Deletes the card when the test ends.
    const std::unique_ptr<FormStudent> closing(card);
    EXPECT_TRUE(card->isVisible());
    // id 0: a blank student not yet stored.
    EXPECT_EQ(card->Student()->id(), 0);
    EXPECT_EQ(rowsOf(students(list)), before);
}

TEST_F(StudentListTest, PrintTranscriptRunsTheReportOnTheSelectedStudentOnly)
{
    QStringList heard;
    ActionManager::instance().Add(std::make_unique<StudentRecorder>(heard));
    FormStudentList* list = showStudents();
    select(list, "Bob");

    list->PrintTranscript();
    EXPECT_EQ(heard, QStringList{"Bob"});

    FormStudentList empty(&owner);
    empty.MakeSearchResult();
    // id=0 matches no student, so nothing is selected and the recorder hears no one.
    empty.setSql("select * from Students where [deleted]=false and id=0");
    empty.PrintTranscript();
    EXPECT_EQ(heard, QStringList{"Bob"});
}

}

TEST_F(StudentListTest, ATeacherCannotEnrolOrUnenrolFromTheList)
{
    FormStudentList* list = showStudents();
    select(list, "Ann");
    setCurrentRow(classes(list), 0);
    // From here on the user is a teacher, so all four actions are expected to be refused.
    ASSERT_TRUE(ScriptedLogin::LogIn("teacher", "chalk"));
    const Lines before = rows("select idclass, deleted from StudentClass order by rowid");
    MessageBoxRecorder boxes(MessageBox::Answer::Yes);
    const char* const items[] = {"mnuUnenrolFromClassList", "mnuUnenrollFromClass", "mnuEnrollIntoClass",
                                 "mnuEnrollIntoClassList"};
    for (const char* item : items) {
        SCOPED_TRACE(item);
        list->findChild<QAction*>(item)->trigger();
        EXPECT_EQ(rows("select idclass, deleted from StudentClass order by rowid"), before);
    }
    // Refused before the class chooser or any question.
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // One refusal for each of the four actions.
    ASSERT_EQ(boxes.prompts().size(), 4);
    for (const QString& prompt : boxes.prompts())
        EXPECT_TRUE(prompt.startsWith("Error: Access denied")) << prompt.toStdString();
}

TEST_F(StudentListTest, PhonesAddressesAndDatesReadLeftToRightInEveryWindow)
{
    FormStudentList* list = showStudents();
    const struct {
        QTreeView* view;
        std::vector<int> leftToRight;
    } cases[] = {{students(list), {4, 5, 6, 7, 8, 9, 13}}, {classes(list), {3, 4}}};
    for (const auto& c : cases) {
        for (int column = 0; column < c.view->model()->columnCount(); ++column) {
            SCOPED_TRACE(column);
            const bool expected = std::find(c.leftToRight.begin(), c.leftToRight.end(), column) != c.leftToRight.end();
            EXPECT_EQ(qobject_cast<LeftToRightTextDelegate*>(c.view->itemDelegateForColumn(column)) != nullptr, expected);
        }
    }
}
