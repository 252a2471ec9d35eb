/*
 * Drives the student list and its card, class chooser and marks windows through actions, clicks
 * and queued dialog answers, then compares the stored Students, StudentClass, Exams and Attendance
 * rows and what each list shows. Several tests act as a second writer by changing rows through
 * execute or inAnotherCopy, sometimes from a statement hook or an OnStudentStored subscription, so
 * the change falls between this program's read and its write. boxes records every message box and
 * takes answers from a queue that must be filled before the action that asks. The destructor
 * deletes any card or marks window left open, so the next test starts without one.
 */
#include "Class.h"
#include "Connection.h"
#include "DubaiStudent.h"
#include "EventDispatcher.h"
#include "FormManager.h"
#include "FormStudent.h"
#include "MessageBoxRecorder.h"
#include "ModuleActionHelper.h"
#include "ModuleActionHelperEnrolment.h"
#include "Student.h"
#include "StudentForms.h"
#include "StudentListFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

namespace {

// What a student list holds and stores when other windows change or delete its records meanwhile.
class StudentListDataTest : public StudentListFixture {
protected:
    // Gives Ann (id 1) an exam in her running and finished classes and an attendance day in the
    // running class, so that removing the running class can be seen to drop its exam and
    // attendance while the finished class's exam stays.
    StudentListDataTest()
    {
        StudentForms::Register();
        // A phone number the card accepts on saving.
        execute("update Students set phonehome='5000' where id=1");
        // %1 becomes the running class id and %2 the finished one; both are set by the fixture's
        // constructor, which as a base class runs before this body.
        execute(QStringLiteral("insert into Exams (idstudent, idclass, score) values (1, %1, 50), (1, %2, 60)")
                    .arg(running)
                    .arg(finished));
        // Today is the fixture's day number, the same day the fixture's clock returns.
        execute(QStringLiteral("insert into Attendance (idstudent, idclass, [date]) values (1, %1, %2)").arg(running).arg(Today));
    }
    // The windows are found as top-level widgets by object name; window returns nullptr when none
    // is open, and deleting nullptr does nothing.
    ~StudentListDataTest() override
    {
        for (const char* name : {"FormStudent", "FormMarksCert"})
            delete window(QString::fromLatin1(name));
    }

    // Returns the first top-level widget whose objectName matches, or nullptr, which callers check
    // before use.
    static QWidget* window(const QString& name)
    {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name)
                return top;
        }
        return nullptr;
    }

    // Ids of Ann's undeleted enrolments in ascending order, one per row.
    static Lines liveClassesOfAnn() { return rows("select idclass from StudentClass where idstudent=1 and [deleted]=false order by idclass"); }
    static Lines liveMarksAndAttendanceOfAnn()
    {
        // Each live exam as 'exam|id' and each live attendance day as 'day|id', sorted by kind
        // then class id, so 'day' rows come first; union all keeps duplicates, so two exams in one
        // class would be listed twice.
        return rows("select 'exam', idclass from Exams where idstudent=1 and [deleted]=false union all "
                    "select 'day', idclass from Attendance where idstudent=1 and [deleted]=false order by 1, 2");
    }
    // Sorted so that comparisons ignore the order in which the list shows the classes.
    static QStringList shownClasses(QTreeView* list)
    {
        QStringList names;
        for (int row = 0; row < rowCount(list); ++row)
            names << text(list, row, 0);
        names.sort();
        return names;
    }
    // Enrols the selected student of the list in the one class the chooser offers.
    void enrolFromList(FormStudentList* list)
    {
        // Queued before the action because the chooser opens during trigger(); it takes row 0, so
        // it only picks a known class when one class is offered, as Coming is for Ann and for Bob.
        dialogs.queue([](QDialog* chooser) {
            auto* choices = chooser->findChild<QTreeView*>("lstClasses");
            setCurrentRow(choices, 0);
            DialogScripts::Click(chooser, "btnSelect");
        });
        list->findChild<QAction*>("mnuEnrollIntoClass")->trigger();
    }
    // Opens the card on the list's selected student, removes the class, and leaves the card with
    // Save or with Close.
    FormStudent* removeClassOnCard(FormStudentList* list, const QString& level, bool save)
    {
        // Requires a selected student in the list; the card is then looked up among the top-level
        // windows by its object name.
        list->findChild<QAction*>("edit")->trigger();
        auto* card = qobject_cast<FormStudent*>(window("FormStudent"));
        auto* cardClasses = card->findChild<QWidget*>("ctrlGeneral")->findChild<QTreeWidget*>("lstClasses");
        // findItems returns the rows whose text is exactly level; value(0) gives nullptr when
        // there is none, which leaves no current item.
        cardClasses->setCurrentItem(cardClasses->findItems(level, Qt::MatchExactly).value(0));
        // Both answers are queued before the click, one for each question the removal asks.
        for (MessageBox::Answer answer : {MessageBox::Answer::Yes, MessageBox::Answer::Yes})
            boxes.queueAnswer(answer);
        QTest::mouseClick(card->findChild<QPushButton*>("btnRemoveClass"), Qt::LeftButton);
        // btnCancel is the Close button: the first test expects the card hidden and nothing
        // stored, while Save stores the removal.
        QTest::mouseClick(card->findChild<QPushButton*>(save ? "btnSave" : "btnCancel"), Qt::LeftButton);
        return card;
    }

    // Shared by every step of a test, so a later prompts() also holds the prompts of earlier
    // steps.
    MessageBoxRecorder boxes;
};

// Closing the card without saving leaves the list's student with both classes, so the later
// enrolment from the list stores Running again beside Coming and Finished, and Running's exam and
// attendance stay live.
TEST_F(StudentListDataTest, OnlyTheCardsSaveChangesWhatTheListHoldsAndStores)
{
    FormStudentList* list = showStudents();
    select(list, "Ann");

    const FormStudent* card = removeClassOnCard(list, "Running", false);
    EXPECT_FALSE(card->isVisible());
    // Two means the list's own record still holds Running and Finished: the unsaved removal
    // reached neither it nor the store.
    EXPECT_EQ(list->SelectedStudent()->Classes().size(), 2u);
    enrolFromList(list);
    EXPECT_EQ(liveClassesOfAnn(), Lines({std::to_string(running), std::to_string(coming), std::to_string(finished)}));
    EXPECT_EQ(liveMarksAndAttendanceOfAnn(),
              Lines({"day|" + std::to_string(running), "exam|" + std::to_string(running), "exam|" + std::to_string(finished)}));

    // Saved on the card, the change reaches the list, which holds the student's new version: its
    // next enrolment is not refused as another copy's.
    removeClassOnCard(list, "Running", true);
    // The saved removal took Running's exam and attendance day with it; only the finished class's
    // exam is left.
    EXPECT_EQ(liveClassesOfAnn(), Lines({std::to_string(coming), std::to_string(finished)}));
    EXPECT_EQ(liveMarksAndAttendanceOfAnn(), Lines({"exam|" + std::to_string(finished)}));
    EXPECT_EQ(shownClasses(classes(list)), QStringList({"Coming", "Finished"}));
    // Two Yes answers for the questions of unenrolling from all classes; the empty result and the
    // absence of any Error prompt show the list's refreshed student was not refused.
    boxes.queueAnswer(MessageBox::Answer::Yes);
    boxes.queueAnswer(MessageBox::Answer::Yes);
    list->findChild<QAction*>("mnuUnenrollFromClass")->trigger();
    EXPECT_TRUE(liveClassesOfAnn().empty());
    EXPECT_EQ(boxes.prompts().filter("Error").size(), 0) << boxes.prompts().join('\n').toStdString();
}

TEST_F(StudentListDataTest, ADeletedClassLeavesEveryOpenListAndIsNeverEnrolledAgain)
{
    FormStudentList* main = showStudents();
    FormStudentList* search = searchAll();
    select(main, "Ann");
    select(search, "Ann");
    // Only the id is set; the delete action is expected to work from the running class's id alone.
    auto deleted = std::make_shared<Class>();
    deleted->setId(running);
    // Both lists are open with Ann selected when the class goes, so each must drop it from Ann's
    // classes without losing the selection.
    ActionManager::instance().Execute("Delete Class", Variant::FromObject(deleted));

    for (FormStudentList* list : {main, search}) {
        EXPECT_EQ(selectedName(list), "Ann");
        EXPECT_EQ(shownClasses(classes(list)), QStringList({"Finished"}));
    }
    // A student still holding the class, as a window opened before the deletion does, never
    // brings its enrolment back; the other classes are stored as usual.
    const std::shared_ptr<Student> stale = main->SelectedStudent()->Copy();
    stale->AddClass(deleted);
    // Stores student 1's whole class set, deleted Running plus Finished; only Finished is expected
    // to stay live.
    ModuleActionHelper::SaveStudentClasses(1, stale->Classes());
    EXPECT_EQ(liveClassesOfAnn(), Lines{std::to_string(finished)});
    // The chooser offers Coming, the one running or coming class Ann is not in.
    enrolFromList(main);
    EXPECT_EQ(liveClassesOfAnn(), Lines({std::to_string(coming), std::to_string(finished)}));
    // Counts live enrolments in the deleted class for every student, not just Ann.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from StudentClass where idclass=%1 and [deleted]=false").arg(running)),
              Lines{"0"});
}

TEST_F(StudentListDataTest, MarksOfAStudentDeletedMeanwhileAreRefusedAndNoRowPointsAtANeighbour)
{
    FormStudentList* main = showStudents();
    FormStudentList* search = searchAll();
    select(main, "Ann");
    // A double click on Ann's first class row opens her marks window, found next by the name
    // FormMarksCert.
    emit classes(main)->doubleClicked(classes(main)->model()->index(0, 0));
    QWidget* marks = window("FormMarksCert");
    ASSERT_NE(marks, nullptr);
    // Ann is deleted in the store after the window opened, so OK below works on a student who is
    // gone.
    execute("update Students set [deleted]=true where id=1");
    // Every Exams row in insertion order, to show that OK writes nothing for any student.
    const Lines before = rows("select idstudent, idclass, score, [deleted] from Exams order by rowid");
    marks->findChild<QLineEdit*>("txtMark1")->setText("99");
    QTest::mouseClick(marks->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    EXPECT_EQ(rows("select idstudent, idclass, score, [deleted] from Exams order by rowid"), before);
    // Exactly one box: the refusal, with no further question.
    ASSERT_EQ(boxes.prompts().size(), 1);
    EXPECT_TRUE(boxes.prompts()[0].contains("no longer exists")) << boxes.prompts()[0].toStdString();
    EXPECT_TRUE(marks->isVisible()) << "the dialog keeps what was typed, with the lists open too";
    EXPECT_EQ(marks->findChild<QLineEdit*>("txtMark1")->text(), "99");
    // Hidden rather than deleted; the destructor deletes it.
    marks->hide();

    // Bob is deleted by another copy of the program just as a marks refresh re-reads him; the
    // rows left behind still lead to the students they show.
    execute("update Students set [deleted]=false where id=1");
    select(main, "Bob");
    const std::shared_ptr<Student> bob = main->SelectedStudent();
    bool deleting = false;
    // The hook sees each statement's text; the first read of one live student by id deletes Bob at
    // that moment, and deleting keeps it from happening twice.
    ModuleActionHelper::GetConnection().setStatementHook([&](const QString& sql) {
        if (!deleting && sql.contains("from Students where [deleted]=false and id=?")) {
            deleting = true;
            execute("update Students set [deleted]=true where id=2");
        }
    });
    EventDispatcher::instance().FireOnMarksChanged(bob.get(), nullptr, true);
    // An empty function removes the hook so later statements do not call execute again.
    ModuleActionHelper::GetConnection().setStatementHook({});
    // Proves the read the hook waits for did happen during the refresh.
    ASSERT_TRUE(deleting);
    // The search window renumbers its live students without Bob, so Dan is 3.
    EXPECT_EQ(rowsOf(students(search)), QStringList({"1 Ann", "2 Cat \"Kit\"", "3 Dan"}));
    select(search, "Dan");
    EXPECT_EQ(search->SelectedStudent()->FirstName(), "Dan");
    boxes.queueAnswer(MessageBox::Answer::Yes);
    boxes.queueAnswer(MessageBox::Answer::Yes);
    QTest::keyClick(students(search), Qt::Key_Delete);
    // Deleting Dan must mark id 4; ids 2 and 5 were already deleted by the hook and the fixture,
    // so any other id shows a row hit a neighbour.
    EXPECT_EQ(rows("select id from Students where [deleted]=true order by id"), Lines({"2", "4", "5"}));
}

TEST_F(StudentListDataTest, AStudentAnotherCopyDeletesAsThisCopyStoresHimLeavesNoRowOnANeighbour)
{
    // Another copy deletes Bob right after this copy's save of him committed, before the lists
    // read him again.
    // A phone number the card accepts on opening.
    execute("update Students set phonehome='5001' where id=4");
    QObject otherCopy;
    // Each time Bob (id 2) is stored, another writer deletes him and raises rowversion, so the
    // lists' next read finds him gone.
    EventDispatcher::instance().Subscribe(&EventDispatcher::OnStudentStored, &otherCopy, [this](qint32 id, qint64) {
        if (id == 2)
            inAnotherCopy("update Students set [deleted]=true, rowversion=rowversion+1 where id=2");
    });
    FormStudentList* search = searchAll();
    FormStudentList* main = showStudents();
    select(search, "Bob");
    select(main, "Bob");
    // Enrolling Bob from the main list stores him and so sets off the subscription above.
    enrolFromList(main);
    // "1" confirms the other writer's deletion took place.
    ASSERT_EQ(rows("select [deleted] from Students where id=2"), Lines{"1"});

    QTreeView* shown = students(search);
    EXPECT_EQ(rowsOf(shown), QStringList({"1 Ann", "2 Cat \"Kit\"", "3 Dan"}));
    ASSERT_TRUE(search->SelectedStudent());
    // The record the window holds as selected must be the student of the row it shows as current.
    EXPECT_EQ(search->SelectedStudent()->FirstName(), selectedName(search));
    for (const QString& name : {QStringLiteral("Ann"), QStringLiteral("Dan")}) {
        select(search, name);
        ASSERT_TRUE(search->SelectedStudent());
        EXPECT_EQ(search->SelectedStudent()->FirstName(), name);
    }
    // Dan, the last one selected, is the student the card must open on.
    search->findChild<QAction*>("edit")->trigger();
    auto* card = qobject_cast<FormStudent*>(window("FormStudent"));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->findChild<QWidget*>("ctrlGeneral")->findChild<QLineEdit*>("txtFirstName")->text(), "Dan");
    card->hide();
    boxes.queueAnswer(MessageBox::Answer::Yes);
    boxes.queueAnswer(MessageBox::Answer::Yes);
    QTest::keyClick(shown, Qt::Key_Delete);
    // Only Dan's id 4 joins the ids 2 and 5 deleted before.
    EXPECT_EQ(rows("select id from Students where [deleted]=true order by id"), Lines({"2", "4", "5"}));
    EXPECT_EQ(boxes.prompts().filter("Error").size(), 0) << boxes.prompts().join('\n').toStdString();
}

}

// Each case resets and refreshes Bob, selects him, lets another writer change or delete him, then
// deletes him here; the third prompt must be the refusal, his row must match the snapshot, and the
// list must show what is stored.
TEST_F(StudentListDataTest, ADeletionOverAnotherCopysChangeIsRefusedInDeleteWordsAndTheListShowsWhatIsStored)
{
    // Another copy of the program changes or deletes Bob after this list read him; this copy then
    // deletes him, with the Delete key or the toolbar, answering Yes twice.
    const struct {
        const char* name;
        // Run through inAnotherCopy after the list has read Bob.
        const char* anotherCopy;
        // true deletes with the toolbar action, false with the Delete key on the students view.
        bool toolbar;
        const char* refusal;
        // Rows afterwards: Bobby in Bob's place, or the list renumbered without him.
        QStringList listed;
        // Ann when Bob is gone, otherwise the renamed Bobby.
        QString selected;
    } cases[] = {
        {"changed, the Delete key", "update Students set firstname='Bobby', rowversion=rowversion+1 where id=2", false,
         "Error: The student \"Bob O'Brien\" was changed in another copy of the program after you opened it. Nothing was "
         "deleted: the list now shows what is stored.\nSend bug report now?",
         {"1 Ann", "2 Bobby", "3 Cat \"Kit\"", "4 Dan"}, "Bobby"},
        {"changed, the toolbar", "update Students set firstname='Bobby', rowversion=rowversion+1 where id=2", true,
         "Error: The student \"Bob O'Brien\" was changed in another copy of the program after you opened it. Nothing was "
         "deleted: the list now shows what is stored.\nSend bug report now?",
         {"1 Ann", "2 Bobby", "3 Cat \"Kit\"", "4 Dan"}, "Bobby"},
        {"deleted", "update Students set [deleted]=true, rowversion=rowversion+1 where id=2", true,
         "Error: The student \"Bob O'Brien\" no longer exists; it may have been deleted.\nSend bug report now?",
         {"1 Ann", "2 Cat \"Kit\"", "3 Dan"}, "Ann"},
    };
    FormStudentList* list = showStudents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets Bob at the start of every case so no case depends on the one before; refresh
        // makes the list read the reset row.
        execute("update Students set firstname='Bob', [deleted]=false where id=2");
        list->findChild<QAction*>("refresh")->trigger();
        select(list, "Bob");
        inAnotherCopy(QString::fromLatin1(c.anotherCopy));
        // Whole row taken after the other writer's change, which the refused deletion must leave
        // as it is.
        const Lines stored = rows("select * from Students where id=2");
        // A recorder per case, so its prompts hold only this case's three boxes.
        MessageBoxRecorder asked;
        asked.queueAnswer(MessageBox::Answer::Yes);
        asked.queueAnswer(MessageBox::Answer::Yes);
        if (c.toolbar)
            list->findChild<QAction*>("delete")->trigger();
        else
            QTest::keyClick(students(list), Qt::Key_Delete);
        EXPECT_EQ(asked.prompts(), QStringList({"Do you want to delete 'Bob O'Brien' ?", "Are you sure?", c.refusal}));
        EXPECT_EQ(rows("select * from Students where id=2"), stored);
        EXPECT_EQ(rowsOf(students(list)), c.listed);
        EXPECT_EQ(selectedName(list), c.selected);
    }
}

// Each case resets Dan to his Coming class, refreshes and selects him, lets another writer change
// or delete him, then changes his enrolment here; the prompts, his stored rows, the list and the
// selected student's classes are then checked.
TEST_F(StudentListDataTest, AnEnrolmentChangeOverAnotherCopysChangeIsRefusedInChangeWordsAndTheListShowsWhatIsStored)
{
    // Another copy of the program renames Dan and enrols him in the running class, or deletes him,
    // after this list read him; this copy then unenrols him from his coming class, from all his
    // classes, or enrols him in the running class.
    const QString changed = "Error: The student \"Dan Moor\" was changed in another copy of the program after you opened "
                            "it. Nothing was changed: the list now shows what is stored.\nSend bug report now?";
    const QString gone = "Error: The student \"Dan Moor\" no longer exists; it may have been deleted.\nSend bug report now?";
    const QStringList unenrolQuestions = {"Do you want to unenroll 'Dan Moor' from the 'Coming'?", "Are you sure?"};
    const QStringList removeAllQuestions = {"Do you want to remove all classes?", "Are you sure?"};
    // Row 0 of the classes pane is Coming after each reset, as unenrolQuestions expect.
    const auto unenrolFromSelectedClass = [](FormStudentList* list) {
        setCurrentRow(classes(list), 0);
        list->findChild<QAction*>("mnuUnenrolFromClassList")->trigger();
    };
    const auto unenrolFromAll = [](FormStudentList* list) { list->findChild<QAction*>("mnuUnenrollFromClass")->trigger(); };
    const auto enrol = [this](FormStudentList* list) { enrolFromList(list); };
    const QString renamed = QStringLiteral("update Students set firstname='Daniel', rowversion=rowversion+1 where id=4");
    // Gives Dan the running class as well, so a refreshed list shows Coming and Running.
    const QString enrolled = QStringLiteral("insert into StudentClass (idstudent, idclass) values (4, %1)").arg(running);
    const QString deleted = QStringLiteral("update Students set [deleted]=true, rowversion=rowversion+1 where id=4");
    const QStringList listedAfterChange = {"1 Ann", "2 Bob", "3 Cat \"Kit\"", "4 Daniel"};
    // Dan's Students row followed by every StudentClass row of his, deleted ones too, each marked
    // "class:", so a change to either table shows.
    const auto storedDan = [] {
        Lines all = rows("select * from Students where id=4");
        for (const std::string& row : rows("select * from StudentClass where idstudent=4 order by rowid"))
            all.push_back("class: " + row);
        return all;
    };
    const struct {
        const char* name;
        // Run through inAnotherCopy in this order.
        QStringList anotherCopy;
        std::function<void(FormStudentList*)> change;
        QStringList asked;
        QStringList listed;
        QString selected;
        // Sorted class names of the student selected afterwards.
        QStringList selectedClasses;
    } cases[] = {
        {"changed, unenrolled from the selected class", {renamed, enrolled}, unenrolFromSelectedClass,
         unenrolQuestions + QStringList{changed}, listedAfterChange, "Daniel", {"Coming", "Running"}},
        {"changed, unenrolled from all classes", {renamed, enrolled}, unenrolFromAll,
         removeAllQuestions + QStringList{changed}, listedAfterChange, "Daniel", {"Coming", "Running"}},
        {"changed, enrolled", {renamed, enrolled}, enrol, {changed}, listedAfterChange, "Daniel", {"Coming", "Running"}},
        {"deleted, unenrolled from the selected class", {deleted}, unenrolFromSelectedClass,
         unenrolQuestions + QStringList{gone}, {"1 Ann", "2 Bob", "3 Cat \"Kit\""}, "Ann", {"Finished", "Running"}},
    };
    FormStudentList* list = showStudents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The delete also removes the running enrolment an earlier case inserted, keeping only
        // Coming.
        execute("update Students set firstname='Dan', [deleted]=false where id=4");
        execute(QStringLiteral("delete from StudentClass where idstudent=4 and idclass<>%1").arg(coming));
        list->findChild<QAction*>("refresh")->trigger();
        select(list, "Dan");
        for (const QString& statement : c.anotherCopy)
            inAnotherCopy(statement);
        const Lines stored = storedDan();
        // boxes lives for the whole test, so only prompts from this index on belong to this case.
        const qsizetype boxesBefore = boxes.prompts().size();
        // Yes to every question; the refusal, the last box, takes the recorder's own answer.
        for (qsizetype question = 0; question + 1 < c.asked.size(); ++question)
            boxes.queueAnswer(MessageBox::Answer::Yes);
        c.change(list);
        EXPECT_EQ(boxes.prompts().mid(boxesBefore), c.asked);
        EXPECT_EQ(storedDan(), stored);
        EXPECT_EQ(rowsOf(students(list)), c.listed);
        EXPECT_EQ(selectedName(list), c.selected);
        ASSERT_TRUE(list->SelectedStudent());
        EXPECT_EQ(list->SelectedStudent()->FirstName(), c.selected);
        EXPECT_EQ(shownClasses(classes(list)), c.selectedClasses);
    }
}

TEST_F(StudentListDataTest, TheCardOnAListedStudentShowsAndStoresEveryColumnTheListLeftOut)
{
    // Fills columns the student list leaves out, so the card must fetch them and its save must
    // write them back unchanged.
    execute("update Students set street='1 High St', postcode='AB1', phonemobile='0700', gender=1, emname='Joe', "
            "emcontact='0800', dateq=45001, fullname='Ann May Lee', placementtest='B2', [note]='likes maths' "
            "where id=1");
    // Snapshot of those columns, compared after the save.
    const Lines stored = rows("select street, postcode, phonemobile, gender, emname, emcontact, dateq, fullname, "
                              "placementtest, [note] from Students where id=1");
    FormStudentList* list = showStudents();
    select(list, "Ann");
    list->findChild<QAction*>("edit")->trigger();
    auto* card = qobject_cast<FormStudent*>(window("FormStudent"));
    ASSERT_TRUE(card);
    QWidget* general = card->findChild<QWidget*>("ctrlGeneral");
    EXPECT_EQ(general->findChild<QLineEdit*>("txtFullname")->text(), "Ann May Lee");
    EXPECT_EQ(general->findChild<QLineEdit*>("txtPlacementTest")->text(), "B2");
    {
        // Opening the student filled the list's own record.
        StatementWatch queries;
        // A count of 0 shows these getters answer from the record the card's opening filled,
        // without reading again.
        EXPECT_EQ(list->SelectedStudent()->Postcode(), "AB1");
        EXPECT_EQ(list->SelectedStudent()->DubaiStudent()->m_Note, "likes maths");
        EXPECT_EQ(queries.count(), 0);
    }
    // Only the first name changes; every other column must equal the snapshot after the save.
    general->findChild<QLineEdit*>("txtFirstName")->setText("Anne");
    QTest::mouseClick(card->findChild<QPushButton*>("btnSave"), Qt::LeftButton);
    EXPECT_EQ(rows("select firstname from Students where id=1"), Lines{"Anne"});
    EXPECT_EQ(rows("select street, postcode, phonemobile, gender, emname, emcontact, dateq, fullname, "
                   "placementtest, [note] from Students where id=1"),
              stored);
    // The list refreshes after the save and keeps the student selected under the new name.
    EXPECT_EQ(selectedName(list), "Anne");
    EXPECT_EQ(boxes.prompts().filter("Error").size(), 0) << boxes.prompts().join('\n').toStdString();
}
