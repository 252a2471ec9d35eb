/*
 * Exercises the staff list windows that StaffWindows opens for teachers, employees and customers,
 * driving them through their actions and list view the way a user would. Each test stores people
 * through the StaffWindowFixture helpers, opens a list with a Show function and fetches the window
 * back with OpenList by kind index. It then presses actions by object name and checks what the
 * list shows, which person is selected, the prompts the message box recorder saw and the rows left
 * in the database. Dialog scripts queued before an action decide how the editor answers, and the
 * fixture destructor tears every list down so no window outlives its test.
 */
#include "ActionManager.h"
#include "FormStaffList.h"
#include "IAction.h"
#include "Settings.h"
#include "StaffWindowFixture.h"
#include "ScopedScreenSize.h"
#include "StaffWindows.h"

#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// Records the runs of a report command.
class RecordingCommand : public IAction {
public:
    // The runs list is held by reference, so it must stay alive for as long as the command can
    // still be executed.
    RecordingCommand(QString name, QStringList& runs) : m_name(std::move(name)), m_runs(runs) {}
    QString name() const override { return m_name; }
    // The new name is ignored, so name() keeps returning the name given to the constructor.
    void setName(const QString&) override {}
    // Appends its own name on every run and ignores the argument, so the order of entries is the
    // order of runs.
    void Execute(Variant) override { m_runs << m_name; }

private:
    QString m_name;
    QStringList& m_runs;
};

class StaffListTest : public StaffWindowFixture {
protected:
    // Unloading is followed by flushing DeferredDelete events so windows deleted with deleteLater
    // are really destroyed before the next test, and OpenList there cannot return a window from
    // this one.
    ~StaffListTest() override
    {
        StaffWindows::UnloadLists();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QTreeView* list(const QWidget* window) { return control<QTreeView>(window, "lstTeachers"); }
    // Joins columns 0 and 1 of every row with a space, so first name Ann and surname Lee read "Ann
    // Lee"; the order is the model's row order.
    static QStringList shown(const QWidget* window)
    {
        QStringList names;
        const QAbstractItemModel* model = list(window)->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->index(row, 0).data().toString() + QLatin1Char(' ') + model->index(row, 1).data().toString();
        return names;
    }
    // An empty string stands for no selected person, so tests compare nothing-selected against
    // QString().
    static QString selected(const FormStaffList* window)
    {
        const std::shared_ptr<Teacher> person = window->SelectedPerson();
        return person ? person->FullName() : QString();
    }
    // Sets the current index to column 0 of the row; SelectedPerson is expected to follow that
    // current index.
    static void select(const QWidget* window, int row)
    {
        list(window)->setCurrentIndex(list(window)->model()->index(row, 0));
    }
    // Triggers the QAction found by object name, as a menu or toolbar click would, whether or not
    // it is visible.
    static void press(const QWidget* window, const char* action) { control<QAction>(window, action)->trigger(); }
};

TEST_F(StaffListTest, EachListShowsItsKindAndASecondRequestBringsTheOpenOneForward)
{
    // Stored as Cy Zed before Ann Lee, so the expected list below also proves the rows come back
    // sorted by name.
    store("Cy", "Zed");
    store("Ann", "Lee");
    store("Eve", "Emp", Teacher::KindEmployee);
    store("Cus", "Tom", Teacher::KindCustomer);
    StaffWindows::ShowTeachers(nullptr);
    FormStaffList* teachers = StaffWindows::OpenList(0);
    ASSERT_NE(teachers, nullptr);
    EXPECT_EQ(shown(teachers), (QStringList{"Ann Lee", "Cy Zed"}));
    // A freshly opened list starts with no person selected.
    EXPECT_EQ(selected(teachers), QString());
    // A second request must return the same window rather than creating another top-level one.
    StaffWindows::ShowTeachers(nullptr);
    EXPECT_EQ(StaffWindows::OpenList(0), teachers);
    EXPECT_EQ(QApplication::topLevelWidgets().count(teachers), 1);

    StaffWindows::ShowEmployees(nullptr);
    StaffWindows::ShowCustomers(nullptr);
    EXPECT_EQ(shown(StaffWindows::OpenList(1)), QStringList{"Eve Emp"});
    EXPECT_EQ(shown(StaffWindows::OpenList(2)), QStringList{"Cus Tom"});
    // The customers list has no print-ID action at all, while the teachers list has one that stays
    // hidden.
    EXPECT_EQ(StaffWindows::OpenList(2)->findChild<QAction*>(QStringLiteral("mnuPrintId")), nullptr);
    EXPECT_FALSE(control<QAction>(teachers, "mnuPrintId")->isVisible());
    EXPECT_EQ(teachers->minimumSize(), QSize(480, 352));
}

TEST_F(StaffListTest, EachListTakesItsTextsFromItsLanguageFileAndKeepsTheBuiltInOnesWithoutIt)
{
    // No file for the employees: every text stays built in, left to right.
    useLanguageFile(QStringLiteral("teachers.ara"), QStringLiteral("Arabic"));
    StaffWindows::ShowTeachers(nullptr);
    StaffWindows::ShowEmployees(nullptr);
    FormStaffList* teachers = StaffWindows::OpenList(0);
    FormStaffList* employees = StaffWindows::OpenList(1);
    // Collects the title, two action texts and the headers of columns 0 and 4, so one comparison
    // covers the window, its actions and its model.
    const auto texts = [](const FormStaffList* window) {
        const QAbstractItemModel* model = list(window)->model();
        return QStringList{window->windowTitle(), control<QAction>(window, "btnNew")->text(),
                           control<QAction>(window, "mnuEdit")->text(), model->headerData(0, Qt::Horizontal).toString(),
                           model->headerData(4, Qt::Horizontal).toString()};
    };
    EXPECT_EQ(texts(teachers), (QStringList{"المعلمون", "جديد", "تعديل", "الاسم", "البريد الإلكتروني"}));
    EXPECT_EQ(control<QAction>(teachers, "report")->text(), QStringLiteral("تقرير"));
    EXPECT_EQ(teachers->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(control<QAction>(teachers, "btnNew")->toolTip(), QStringLiteral("إضافة معلم جديد"));
    EXPECT_EQ(texts(employees), (QStringList{"Employees", "New", "Edit", "Name", "Email"}));
}

TEST_F(StaffListTest, DeletingAsksTwiceMarksThePersonAndSelectsTheOneInItsPlace)
{
    for (const char* name : {"Ann", "Bea", "Cy"})
        store(name, "Lee");
    StaffWindows::ShowTeachers(nullptr);
    FormStaffList* window = StaffWindows::OpenList(0);

    select(window, 1);
    // Answers are used in order: Yes to the first question and No to the confirmation, so the
    // deletion is abandoned and all three rows stay.
    boxes.queueAnswer(MessageBox::Answer::Yes);
    boxes.queueAnswer(MessageBox::Answer::No);
    press(window, "btnDelete");
    EXPECT_EQ(boxes.prompts(), (QStringList{"Do you want to delete teacher 'Bea Lee'?", "Are you sure?"}));
    EXPECT_EQ(shown(window).size(), 3);

    boxes.queueAnswer(MessageBox::Answer::Yes);
    boxes.queueAnswer(MessageBox::Answer::Yes);
    press(window, "btnDelete");
    EXPECT_EQ(shown(window), (QStringList{"Ann Lee", "Cy Lee"}));
    EXPECT_EQ(selected(window), QStringLiteral("Cy Lee"));
    // The deletion is expected to be soft: Bea is flagged deleted, one T01 row is flagged too, and
    // the three SalaryInfo rows remain undeleted.
    EXPECT_EQ(rows("select firstname from Teachers where deleted=1 union all "
                   "select count(*) from T01 where deleted=1 union all select count(*) from SalaryInfo where deleted=0"),
              (Lines{"Bea", "1", "3"}));

    // The last goes: the new last is selected; the only one goes: nothing is.
    for (int answer = 0; answer < 4; ++answer)
        boxes.queueAnswer(MessageBox::Answer::Yes);
    // Four Yes answers cover two deletions of two questions each; Cy was selected last, so
    // removing her selects Ann, now the last row.
    press(window, "btnDelete");
    EXPECT_EQ(selected(window), QStringLiteral("Ann Lee"));
    press(window, "btnDelete");
    EXPECT_TRUE(shown(window).isEmpty());
    EXPECT_EQ(selected(window), QString());
    // With nothing selected the commands do nothing.
    const qsizetype asked = boxes.prompts().size();
    press(window, "btnDelete");
    press(window, "btnEdit");
    EXPECT_EQ(boxes.prompts().size(), asked);
}

TEST_F(StaffListTest, ADeletionOverAnotherCopysChangeIsRefusedInDeleteWordsAndEachListShowsWhatIsStored)
{
    // Each kind paired with its Show function; the kind value doubles as the OpenList index.
    const struct {
        const char* name;
        qint32 kind;
        void (*show)(QWidget*);
    } lists[] = {
        {"teachers", Teacher::KindTeacher, StaffWindows::ShowTeachers},
        {"employees", Teacher::KindEmployee, StaffWindows::ShowEmployees},
        {"customers", Teacher::KindCustomer, StaffWindows::ShowCustomers},
    };
    // Another copy of the program changes or deletes Bea after the list read her.
    const struct {
        const char* name;
        const char* anotherCopy;
        const char* refusal;
        QStringList listed;
        QString selected;
    } cases[] = {
        {"changed", "update Teachers set firstname='Bee', rowversion=rowversion+1 where id=%1",
         "Error: The person \"Bea Lee\" was changed in another copy of the program after you opened it. Nothing was "
         "deleted: the list now shows what is stored.\nSend bug report now?",
         {"Ann Lee", "Bee Lee", "Cy Lee"}, "Bee Lee"},
        {"deleted", "update Teachers set deleted=1, rowversion=rowversion+1 where id=%1",
         "Error: The person \"Bea Lee\" no longer exists; it may have been deleted.\nSend bug report now?",
         {"Ann Lee", "Cy Lee"}, "Ann Lee"},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.name);
        store("Ann", "Lee", l.kind);
        const qint32 bea = store("Bea", "Lee", l.kind)->id();
        store("Cy", "Lee", l.kind);
        l.show(nullptr);
        FormStaffList* window = StaffWindows::OpenList(l.kind);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            // Resets Bea's name and deleted flag before each case so both cases start from the
            // same stored row, which the refresh then re-reads.
            execute(QStringLiteral("update Teachers set firstname='Bea', deleted=0 where id=%1").arg(bea));
            press(window, "btnRefresh");
            select(window, 1);
            ASSERT_EQ(selected(window), QStringLiteral("Bea Lee"));
            // Changes the row behind the window's back after it has read Bea, bumping rowversion
            // so the stored row no longer matches the one the list holds.
            inAnotherCopy(QString::fromLatin1(c.anotherCopy).arg(bea));
            // Snapshot of Bea's whole Teachers row plus the count of her undeleted t01 rows;
            // comparing it before and after shows the refused deletion wrote nothing.
            const auto stored = [bea] {
                Lines both = rows(QStringLiteral("select * from Teachers where id=%1").arg(bea));
                both.push_back(rows(QStringLiteral("select count(*) from t01 where tid=%1 and deleted=0").arg(bea)).at(0));
                return both;
            };
            const Lines before = stored();
            // A local recorder keeps only this deletion's prompts, where the third prompt is the
            // refusal.
            MessageBoxRecorder asked;
            asked.queueAnswer(MessageBox::Answer::Yes);
            asked.queueAnswer(MessageBox::Answer::Yes);
            press(window, "btnDelete");
            EXPECT_EQ(asked.prompts(), (QStringList{"Do you want to delete teacher 'Bea Lee'?", "Are you sure?", c.refusal}));
            EXPECT_EQ(stored(), before);
            // After the refusal the list reloads: in the changed case Bee stays in Bea's place and
            // is selected, in the deleted case she is gone and Ann is selected.
            EXPECT_EQ(shown(window), c.listed);
            EXPECT_EQ(selected(window), c.selected);
        }
    }
}

TEST_F(StaffListTest, AnEditReloadsAndSelectsThePersonAgainWhateverTheEditorDid)
{
    store("Ann", "Lee");
    const auto bea = store("Bea", "Lee");
    StaffWindows::ShowTeachers(nullptr);
    FormStaffList* window = StaffWindows::OpenList(0);
    // Inserted after the window loaded, so Abe only appears once the edit reloads the list.
    execute("insert into Teachers (firstname, surname, tflag) values ('Abe', 'New', 0)");
    select(window, 1);
    // Runs when the editor opens: it types a new first name and saves.
    dialogs.queue([](QDialog* dialog) {
        type(dialog, "txtFirstname", QStringLiteral("Zoe"));
        click(dialog, "btnSave");
    });
    press(window, "btnEdit");
    EXPECT_EQ(shown(window), (QStringList{"Abe New", "Ann Lee", "Zoe Lee"}));
    // Selection follows the edited person even though her name and sorted position changed.
    EXPECT_EQ(selected(window), QStringLiteral("Zoe Lee"));

    dialogs.queue(DialogScripts::PressCancel());
    // Return on the list opens the editor as well; cancelling it still leaves the same person
    // selected.
    QTest::keyClick(list(window), Qt::Key_Return);
    EXPECT_EQ(dialogs.shown(), (QStringList{"FormTeacher", "FormTeacher"}));
    EXPECT_EQ(selected(window), QStringLiteral("Zoe Lee"));

    // A double-click edits the person of the row clicked.
    dialogs.queue([](QDialog* dialog) {
        EXPECT_EQ(control<QLineEdit>(dialog, "txtFirstname")->text(), QStringLiteral("Abe"));
        dialog->reject();
    });
    const QPoint first = list(window)->visualRect(list(window)->model()->index(0, 0)).center();
    // A double-click reaches a widget as a click followed by the double-click itself.
    QTest::mouseClick(list(window)->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    // Only the double-click event opens the editor, which must show the clicked row's person, Abe,
    // not the one selected before.
    QTest::mouseDClick(list(window)->viewport(), Qt::LeftButton, Qt::NoModifier, first);
    EXPECT_EQ(dialogs.shown(), (QStringList{"FormTeacher", "FormTeacher", "FormTeacher"}));
    (void)bea;
}

TEST_F(StaffListTest, APersonNoLongerListedAfterAnEditLeavesTheFirstRowSelectedSilently)
{
    store("Ann", "Lee");
    const auto bea = store("Bea", "Lee");
    StaffWindows::ShowTeachers(nullptr);
    FormStaffList* window = StaffWindows::OpenList(0);
    const struct {
        const char* name;
        const char* meanwhile;
        QStringList shown;
    } cases[] = {
        {"deleted in another copy", "update Teachers set deleted=1 where id=%1", {"Ann Lee"}},
        {"made an employee", "update Teachers set deleted=0, tflag=1 where id=%1", {"Ann Lee"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes every row an undeleted teacher again so each case starts with Ann and Bea listed.
        execute("update Teachers set deleted=0, tflag=0");
        press(window, "btnRefresh");
        select(window, 1);
        ASSERT_EQ(selected(window), QStringLiteral("Bea Lee"));
        // The change is made while the editor is open, then the editor is cancelled, so the reload
        // after it no longer finds Bea.
        dialogs.queue([&](QDialog* dialog) {
            execute(QString::fromLatin1(c.meanwhile).arg(bea->id()));
            dialog->reject();
        });
        press(window, "btnEdit");
        EXPECT_EQ(shown(window), c.shown);
        EXPECT_EQ(selected(window), QStringLiteral("Ann Lee"));
        // Losing the person is handled without any message box.
        EXPECT_TRUE(boxes.prompts().isEmpty());
    }
}

TEST_F(StaffListTest, TheTeacherListRunsItsReportsByNameAndPrintIdGoesToTheIdCard)
{
    QStringList runs;
    // Registers recorders under the names the report and schedule actions run; pressing btnNew
    // must add nothing to runs.
    for (const char* name : {"ActionSlassTeacherReport", "ActionTeachersSchedule"})
        ActionManager::instance().Add(std::make_unique<RecordingCommand>(QLatin1String(name), runs));
    store("Ann", "Lee");
    StaffWindows::ShowTeachers(nullptr);
    FormStaffList* window = StaffWindows::OpenList(0);
    press(window, "report");
    press(window, "schedule");
    press(window, "btnNew");
    EXPECT_EQ(runs, (QStringList{"ActionSlassTeacherReport", "ActionTeachersSchedule"}));

    select(window, 0);
    press(window, "mnuPrintId");
    ASSERT_EQ(boxes.prompts().size(), 1);
    // Print ID is expected to end in exactly one prompt naming FormProntEmploeeID as an unknown
    // form type.
    EXPECT_TRUE(boxes.prompts().front().contains(QLatin1String("Unknown form type - FormProntEmploeeID")));
}

TEST_F(StaffListTest, PlacementIsKeptAndAWindowOffTheScreenOpensCentred)
{
    // Fixes the screen at 1024 by 768 for this test, so its centre is (512, 384).
    const ScopedScreenSize screen(1024, 768);
    StaffWindows::ShowEmployees(nullptr);
    FormStaffList* window = StaffWindows::OpenList(1);
    window->move(40, 50);
    window->resize(520, 400);
    const QRect before = window->frameGeometry();
    // Closing stores the placement; after the deferred deletes the window is gone and OpenList
    // returns null.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(StaffWindows::OpenList(1), nullptr);
    const Settings& settings = Settings::instance();
    // The stored left and top are the frame's top-left corner, while width and height are the 520
    // by 400 size set with resize.
    EXPECT_EQ((QRect(settings.Placement(Settings::ElLeft), settings.Placement(Settings::ElTop),
                     settings.Placement(Settings::ElWidth), settings.Placement(Settings::ElHeight))),
              QRect(before.topLeft(), QSize(520, 400)));
    StaffWindows::ShowEmployees(nullptr);
    EXPECT_EQ(StaffWindows::OpenList(1)->frameGeometry(), before);

    // Closed while minimised: it opens in the middle of the screen next time.
    StaffWindows::OpenList(1)->showMinimized();
    StaffWindows::UnloadLists();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A list closed while minimised is expected to store an off-screen top of -2000.
    EXPECT_EQ(settings.Placement(Settings::ElTop), -2000);
    StaffWindows::ShowEmployees(nullptr);
    const QPoint centre = StaffWindows::OpenList(1)->frameGeometry().center();
    // Within two pixels of the screen centre, allowing for rounding when the frame is centred.
    EXPECT_LE((centre - QPoint(512, 384)).manhattanLength(), 2);
}

}
