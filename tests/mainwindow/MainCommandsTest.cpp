/*
 * Checks that each menu item and command-list entry of the main window reaches its work, and only
 * for the user group it asks for. Each action runs inside run(), which notes how much the
 * fixture's dialog, page, box, help and window records held before and returns only what was
 * added, along with the commands and student cards recorded meanwhile. The ItemCases table drives
 * the menu and entry tests, and expectEffect requires one effect of the named kind and nothing
 * anywhere else. The last tests drive the database-path dialog beside a RunningCopy that holds the
 * settings file, and compare what is stored in memory and in the file.
 */
#include "DialogScripts.h"
#include "ActionManager.h"
#include "AppError.h"
#include "FileDialog.h"
#include "FormManager.h"
#include "IAction.h"
#include "MainCommands.h"
#include "MainMenus.h"
#include "MainWindowFixture.h"
#include "Connection.h"
#include "ModuleActionHelper.h"
#include "ModuleStart.h"
#include "ProductInfo.h"
#include "QueryRows.h"
#include "RunningCopy.h"
#include "ScopedSeam.h"
#include "SettingsFile.h"
#include "TempFolder.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// Stands for a command another subsystem registers: it records that it ran and with what.
class RecordingCommand : public IAction {
public:
    // The log is held by reference, so the list it names must outlive the command; in this file it
    // is always the fixture's `commands`.
    RecordingCommand(QString name, QStringList& log) : m_name(std::move(name)), m_log(log) {}
    QString name() const override { return m_name; }
    // The name is fixed at construction, so a rename is ignored and lookups by the recorded name
    // keep working.
    void setName(const QString&) override {}
    void Execute(Variant par) override
    {
        // Sorts the parameter into three kinds: a non-null QWidget* is "(owned)", an empty Variant
        // is "(nothing)", anything else is "(other)"; running "Show Students" with the main window
        // as parameter logs "Show Students (owned)".
        const bool owned = par.holds<QWidget*>() && par.object<QWidget*>() != nullptr;
        m_log << m_name + (owned ? " (owned)" : par.isEmpty() ? " (nothing)" : " (other)");
    }

private:
    QString m_name;
    QStringList& m_log;
};

// loadWindow installs a RecordingCommand for each of these names only when ActionManager has none;
// KeysThatNoEntryCarriesRunTheirWorkOrNothing installs them without checking.
const QStringList RecordedCommands = {"New Teacher", "Show Students"};

// What running a menu item or list entry led to, in the order it happened.
struct Outcome {
    // Entries written by RecordingCommand into the fixture's `commands`, cleared at the start of
    // each run().
    QStringList commands;
    QStringList dialogs;
    // Pages the boxes record opened; a report's workbook also lands here as a path ending in
    // .xlsx.
    QStringList pages;
    QStringList boxes;
    // Context numbers of the help requests made during the run, in order.
    QList<qint32> helpTopics;
    // Entries written by the FormStudent recorder that loadWindow registers, in place of a real
    // card.
    QStringList forms;
    // Top-level windows that appeared during the run; run() closes them after noting them.
    QStringList windows;
    bool exitRequested = false;
};

class MainCommandsTest : public MainWindowFixture {
protected:
    // One account per group, 1 to 4, in the order logInWithGroup indexes its login and password
    // tables.
    MainCommandsTest()
    {
        UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
        UpgradedDatabase::AddAccounts(
            {{"guest", "g1", {1}}, {"teacher", "t2", {2}}, {"secretary", "s3", {3}}, {"head", "h4", {4}}});
    }

    // The recorder registered in loadWindow captures this fixture, so the registration is replaced
    // before the fixture goes away.
    ~MainCommandsTest() override { FormManager::instance().RegisterForm("FormStudent", nullptr); }

    // Builds the main window without showing it; tests that need real input show it themselves.
    // Call it before run() or clickEntry, which both use `form`.
    void loadWindow()
    {
        form = std::make_unique<MainForm>();
        // Records what the main window asks of the student card instead of opening it.
        FormManager::instance().RegisterForm("FormStudent", [this](const Variant& owner, const Variant& student,
                                                                   const Variant&, const Variant&) {
            // Notes "FormStudent", then " (owned)" when the owner is this main window and "
            // (blank)" when no student is given; the Add Student item expects "FormStudent (owned)
            // (blank)".
            opened << QString("FormStudent") + (owner.object<QWidget*>() == form.get() ? " (owned)" : "")
                          + (student.isEmpty() ? " (blank)" : "");
        });
        // Stand-ins only for the commands whose subsystems have not joined the program yet.
        for (const QString& name : RecordedCommands) {
            // Checked first so that a command a subsystem has already registered is the one that
            // runs, and so that a second loadWindow adds no duplicate.
            if (!ActionManager::instance().action(name))
                ActionManager::instance().Add(std::make_unique<RecordingCommand>(name, commands));
        }
    }

    // The group must be 1 to 4: group 3 indexes entry 2 and logs in as "secretary" with "s3".
    void logInWithGroup(qint32 group)
    {
        static const char* const logins[] = {"guest", "teacher", "secretary", "head"};
        static const char* const passwords[] = {"g1", "t2", "s3", "h4"};
        UpgradedDatabase::LogIn({logins[group - 1], passwords[group - 1], {group}});
    }

    // Runs the action and returns only what it added: each record's size is noted first and the
    // tail is taken with mid, so a dialog list that held 3 names before and 4 after yields just
    // the fourth.
    Outcome run(const std::function<void()>& action)
    {
        commands.clear();
        opened.clear();
        const qsizetype dialogsBefore = dialogs.shown().size();
        const qsizetype pagesBefore = boxes.openedPages().size();
        const std::size_t boxesBefore = boxes.shown().size();
        const std::size_t helpBefore = helpShown.size();
        // Reset so that only an exit asked for by this action shows in the outcome.
        ModuleStart::ExitRequested = false;
        // Snapshot of the top-level windows, against which the windows the action opened are
        // found.
        const QWidgetList windowsBefore = QApplication::topLevelWidgets();
        action();
        Outcome outcome;
        outcome.commands = commands;
        outcome.dialogs = dialogs.shown().mid(dialogsBefore);
        outcome.pages = boxes.openedPages().mid(pagesBefore);
        outcome.boxes = boxesShownSince(boxesBefore);
        for (std::size_t index = helpBefore; index < helpShown.size(); ++index)
            outcome.helpTopics << helpShown[index].context;
        outcome.forms = opened;
        // Windows the work opened are noted and closed, so that the next case starts without them.
        outcome.windows = closeWindowsOpenedSince(windowsBefore, false);
        outcome.exitRequested = ModuleStart::ExitRequested;
        return outcome;
    }

    // Finds the entry by the key in its UserRole data, not by its text, so it works whatever the
    // visible wording; a missing key is reported as a failure rather than ignored.
    void clickEntry(const QString& key, bool twice = false)
    {
        QListWidget* list = commandList(*form);
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toString() == key) {
                // Centre of the entry's rectangle in viewport coordinates; a double-click goes
                // through the window handle, so this point is mapped into the main window's
                // coordinates first.
                const QPoint centre = list->visualItemRect(list->item(row)).center();
                // A double-click through the window, as the desktop delivers it: press, release,
                // double-click, release.
                if (twice)
                    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {},
                                       list->viewport()->mapTo(form.get(), centre));
                else
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
                // Only the first entry carrying the key is clicked.
                return;
            }
        }
        // Reached only when no entry carries the key.
        ADD_FAILURE() << "no entry " << qPrintable(key);
    }

    // Tools > Database Path: notes the path the dialog shows, types `typed` unless it is null, then
    // Save.
    Outcome chooseDbPath(QString* shown, const QString& typed = QString())
    {
        // Queued before the menu item is triggered, so it runs on the dialog as soon as it
        // appears. A null `typed` leaves the field as shown, while an empty but non-null string is
        // still typed into it.
        dialogs.queue([shown, typed](QDialog* dialog) {
            *shown = dialog->findChild<QLineEdit*>("txtPath")->text();
            if (!typed.isNull())
                DialogScripts::Type(dialog, "txtPath", typed);
            DialogScripts::Click(dialog, "btnSelect");
        });
        return run([this] { item(*form, "mnuDbPath")->trigger(); });
    }

    // Joins key and value with the control character 3, in the form of the settings lines these
    // tests pass to writeSettingsFile and read back.
    static QString settingsItem(const QString& key, const QString& value) { return key + QChar(3) + value; }

    std::unique_ptr<MainForm> form;
    QStringList commands;
    QStringList opened;
    // The reports save their workbooks here before opening them.
    QTemporaryDir workbooks;
    // Declared after `workbooks` so the folder exists before the seam can hand it out, and the
    // seam is restored before the folder is removed.
    ScopedSeam<QString()> temporaryFolder{TempFolder::seam(), [this] { return workbooks.path(); }};
};

// One kind of result per Outcome field; Nothing expects every field to stay empty.
enum Effect { Command, Dialog, Page, Workbook, Help, Form, Window, Exit, Nothing };

// `target` depends on `effect`: a dialog, window or card name, a page address, a help number as
// text, or empty for Workbook, Exit and Nothing.
struct ItemCase {
    const char* item;
    const char* entry; // the command-list key that runs the same work, if any
    qint32 group;      // the group asked for, 0 for none
    Effect effect;
    QString target;
};

// Each row gives the lowest group that may use the item; a group of 0 lets any login use it.
const ItemCase ItemCases[] = {
    {"mnuStudent", "add student", 3, Form, "FormStudent (owned) (blank)"},
    {"mnuClass", "add class", 3, Dialog, "FormNewClass"},
    {"mnuTeacher", "add teacher", 3, Dialog, "FormTeacher"},
    {"mnuAddEmployee", "add employee", 3, Dialog, "FormTeacher"},
    {"mnuAddCustomer", nullptr, 3, Dialog, "FormTeacher"},
    {"mnuStudents", "students", 3, Window, "FormStudentList"},
    {"mnuClasses", "classes", 2, Nothing, ""},
    {"mnuTeachers", "teachers", 3, Window, "FormTeachers"},
    {"mnuEmployees", "employees", 3, Window, "FormEmployees"},
    {"mnuCustomers", nullptr, 3, Window, "FormCustomers"},
    {"mnuAppointments", "appointments", 2, Window, "FormAppointmentList"},
    {"mnuAlarms", "alarms", 2, Window, "FormAlarms"},
    {"mnuSchoolInfo", nullptr, 3, Dialog, "FormSchoolInfo"},
    {"mnuAttendance", nullptr, 2, Dialog, "FormClassList"},
    {"mnuLanguages", nullptr, 3, Dialog, "FormSelectUiLanguage"},
    {"mnuDbPath", nullptr, 4, Dialog, "FormDbPath"},
    {"mnuUsers", nullptr, 4, Dialog, "FormUsers"},
    {"mnuClassLevels", nullptr, 3, Dialog, "FormLevelReference"},
    {"mnuRep1", nullptr, 3, Workbook, ""},
    {"mnuExam", nullptr, 3, Dialog, "FormClassList"},
    {"mnuRepCanceledSessions", nullptr, 3, Workbook, ""},
    {"mnuTempTutors", nullptr, 3, Workbook, ""},
    {"mnuPrintStudentsPerClass", nullptr, 2, Dialog, "FormClassList"},
    {"mnuClassList", nullptr, 2, Dialog, "FormClassList"},
    {"mnuReportStudents", nullptr, 3, Workbook, ""},
    {"mnuStatistics", nullptr, 0, Workbook, ""},
    {"mnuMainHelp", nullptr, 0, Help, "100"},
    {"mnuOnWeb", nullptr, 0, Page, ProductInfo::HomePage()},
    {"mnuTechSupport", nullptr, 0, Page, ProductInfo::SupportPage()},
    {"mnuSayWhatYouWantToAdd", nullptr, 0, Page, ProductInfo::CustomPage()},
    {"mnuAbout", nullptr, 0, Dialog, "FormAbout"},
    {"mnuExit", nullptr, 0, Exit, ""},
};

// Every field must be empty except the one named by `effect`, which must hold just `target`. A
// Workbook must add exactly one page ending in .xlsx, whatever its name, and Help compares
// numbers, so "100" must match context 100. No box may appear in any case.
void expectEffect(const Outcome& outcome, Effect effect, const QString& target)
{
    EXPECT_EQ(outcome.commands, effect == Command ? QStringList{target} : QStringList{});
    EXPECT_EQ(outcome.dialogs, effect == Dialog ? QStringList{target} : QStringList{});
    if (effect == Workbook) {
        ASSERT_EQ(outcome.pages.size(), 1);
        EXPECT_TRUE(outcome.pages[0].endsWith(".xlsx")) << qPrintable(outcome.pages[0]);
    } else {
        EXPECT_EQ(outcome.pages, effect == Page ? QStringList{target} : QStringList{});
    }
    EXPECT_EQ(outcome.helpTopics, effect == Help ? QList<qint32>{target.toInt()} : QList<qint32>{});
    EXPECT_EQ(outcome.forms, effect == Form ? QStringList{target} : QStringList{});
    EXPECT_EQ(outcome.windows, effect == Window ? QStringList{target} : QStringList{});
    EXPECT_EQ(outcome.exitRequested, effect == Exit);
    EXPECT_TRUE(outcome.boxes.isEmpty()) << qPrintable(outcome.boxes.join(" | "));
}

}

// For an item asking for group 2 or more, the group just below is refused with the access box and
// no work; then the group itself, or 1 for items asking for none, gets the effect. For mnuDbPath,
// the secretary is refused and the head gets FormDbPath.
TEST_F(MainCommandsTest, EachMenuItemReachesItsWorkOnlyForTheGroupItAsksFor)
{
    loadWindow();
    for (const ItemCase& c : ItemCases) {
        SCOPED_TRACE(c.item);
        if (c.group > 1) {
            logInWithGroup(c.group - 1);
            const Outcome refused = run([&] { item(*form, c.item)->trigger(); });
            EXPECT_EQ(refused.boxes, QStringList{"Error: Access denied"});
            EXPECT_TRUE(refused.commands.isEmpty() && refused.dialogs.isEmpty() && refused.forms.isEmpty());
            EXPECT_TRUE(refused.windows.isEmpty() && refused.pages.isEmpty() && refused.helpTopics.isEmpty());
        }
        logInWithGroup(std::max(c.group, 1));
        // A dialog is modal, so a script to close it is queued before the trigger; otherwise the
        // run would not return.
        if (c.effect == Dialog)
            dialogs.queue(DialogScripts::CloseBox());
        expectEffect(run([&] { item(*form, c.item)->trigger(); }), c.effect, c.target);
        if (c.effect == Exit)
            form->show();
    }
}

// Calls the routine directly instead of the menu item, so the access box here comes from the
// routine itself.
TEST_F(MainCommandsTest, TheStudentsRoutineOpensTheStudentListAndReportsARefusalItself)
{
    loadWindow();
    logInWithGroup(SecurityManager::Teachers);
    const Outcome refused = run([&] { form->ShowStudents(); });
    EXPECT_EQ(refused.boxes, QStringList{"Error: Access denied"});
    EXPECT_TRUE(refused.windows.isEmpty());

    logInWithGroup(SecurityManager::Secretaries);
    expectEffect(run([&] { form->ShowStudents(); }), Window, "FormStudentList");
}

TEST_F(MainCommandsTest, AttendanceOpensTheJournalOfTheChosenRunningClass)
{
    // Dates are stored as day numbers, so the class runs from ten days before today to ten days
    // after and counts as running now.
    const double today = ModuleStart::DateOnly(ModuleStart::Now());
    ModuleActionHelper::GetConnection().Execute(
        QStringLiteral("insert into Classes (level, [start], [end], days) values ('Evening B2', %1, %2, 'Mon-Wed-Fri')")
            .arg(today - 10)
            .arg(today + 10));
    loadWindow();
    logInWithGroup(SecurityManager::Secretaries);
    // Scripts run in queue order: the first picks the class in the chooser, the second checks the
    // journal that opens next.
    dialogs.queue([](QDialog* chooser) { DialogScripts::Click(chooser, "btnSelect"); });
    dialogs.queue([this](QDialog* journal) {
        EXPECT_EQ(journal->windowTitle(), "Journal - Evening B2");
        EXPECT_EQ(journal->parentWidget(), form.get());
    });
    const Outcome outcome = run([&] { item(*form, "mnuAttendance")->trigger(); });
    EXPECT_EQ(outcome.dialogs, (QStringList{"FormClassList", "FormClassJournal"}));
    EXPECT_TRUE(outcome.boxes.isEmpty()) << qPrintable(outcome.boxes.join(" | "));
}

// A secretary is group 3, one below the group 4 that both items ask for.
TEST_F(MainCommandsTest, ASecretaryIsRefusedTheUsersAndTheDatabasePath)
{
    loadWindow();
    logInWithGroup(SecurityManager::Secretaries);
    for (const char* name : {"mnuUsers", "mnuDbPath"}) {
        SCOPED_TRACE(name);
        const Outcome outcome = run([&] { item(*form, name)->trigger(); });
        EXPECT_EQ(outcome.boxes, QStringList{"Error: Access denied"});
        EXPECT_TRUE(outcome.dialogs.isEmpty());
    }
}

// Administrators are refused nothing, so each entry that has a menu item must give that item's
// effect; clicking also makes the entry current.
TEST_F(MainCommandsTest, AClickOnAnEntryRunsTheWorkOfItsMenuItem)
{
    loadWindow();
    logInWithGroup(SecurityManager::Administrators);
    for (const ItemCase& c : ItemCases) {
        if (!c.entry)
            continue;
        SCOPED_TRACE(c.entry);
        if (c.effect == Dialog)
            dialogs.queue(DialogScripts::CloseBox());
        expectEffect(run([&] { clickEntry(c.entry); }), c.effect, c.target);
        EXPECT_EQ(commandList(*form)->currentItem()->data(Qt::UserRole).toString(), c.entry);
    }
    // "find" has no menu item in the table, so it is checked apart, first allowed and then refused
    // to a teacher.
    dialogs.queue(DialogScripts::CloseBox());
    const Outcome find = run([&] { clickEntry("find"); });
    expectEffect(find, Dialog, "FormSearch");

    logInWithGroup(SecurityManager::Teachers);
    const Outcome refused = run([&] { clickEntry("find"); });
    EXPECT_EQ(refused.boxes, QStringList{"Error: Access denied"});
    EXPECT_TRUE(refused.dialogs.isEmpty());
}

TEST_F(MainCommandsTest, TheEntryUnderTheReleasePointRunsAndEnterRunsTheSelectedOne)
{
    loadWindow();
    logInWithGroup(SecurityManager::Secretaries);
    QListWidget* list = commandList(*form);
    list->setCurrentRow(0);
    dialogs.queue(DialogScripts::CloseBox());
    EXPECT_EQ(run([&] { clickEntry("add teacher"); }).dialogs, QStringList{"FormTeacher"});

    // A point three pixels inside the viewport's bottom-right corner, asserted to be clear of
    // every entry before it is clicked.
    const QPoint beside(list->viewport()->width() - 3, list->viewport()->height() - 3);
    ASSERT_EQ(list->itemAt(beside), nullptr);
    const Outcome emptySpace =
        run([&] { QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, beside); });
    EXPECT_TRUE(emptySpace.commands.isEmpty() && emptySpace.dialogs.isEmpty());

    // The wildcard matches every entry, so the loop can pick the one whose UserRole key is "add
    // teacher".
    const QList<QListWidgetItem*> teacherEntry = list->findItems(QStringLiteral("*"), Qt::MatchWildcard);
    for (QListWidgetItem* entry : teacherEntry) {
        if (entry->data(Qt::UserRole).toString() == QLatin1String("add teacher"))
            list->setCurrentItem(entry);
    }
    dialogs.queue(DialogScripts::CloseBox());
    EXPECT_EQ(run([&] { QTest::keyClick(list, Qt::Key_Return); }).dialogs, QStringList{"FormTeacher"});
    // With no entry selected, Enter must run nothing.
    list->clearSelection();
    EXPECT_TRUE(run([&] { QTest::keyClick(list, Qt::Key_Return); }).dialogs.isEmpty());
}

TEST_F(MainCommandsTest, ADoubleClickOnAnEntryRunsItOnce)
{
    loadWindow();
    // Shown and exposed first because the double-click is delivered through the window handle,
    // which needs a mapped window.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    logInWithGroup(SecurityManager::Secretaries);
    dialogs.queue(DialogScripts::CloseBox());
    // One double-click must open the dialog just once, even though it arrives as two presses.
    const Outcome outcome = run([&] { clickEntry("add teacher", true); });
    EXPECT_EQ(outcome.dialogs, QStringList{"FormTeacher"});

    dialogs.queue(DialogScripts::CloseBox());
    EXPECT_EQ(run([&] { clickEntry("add teacher"); }).dialogs, QStringList{"FormTeacher"})
        << "the next single click runs again";
}

TEST_F(MainCommandsTest, KeysThatNoEntryCarriesRunTheirWorkOrNothing)
{
    // A bare QMainWindow with MainMenus and MainCommands, so RunListEntry is called directly with
    // keys that no entry of the list carries.
    QMainWindow window;
    MainMenus menus(&window);
    MainCommands mainCommands(&window, menus);
    for (const QString& name : RecordedCommands)
        ActionManager::instance().Add(std::make_unique<RecordingCommand>(name, commands));
    logInWithGroup(SecurityManager::Guests);
    // A denied key must throw AppError rather than show a box; a key with no work records nothing
    // and throws nothing, as "Students" with a capital does here.
    const struct {
        const char* key;
        QStringList commands;
        bool denied;
    } cases[] = {
        {"enrolled", {"Show Students (owned)"}, false},
        {"customers", {}, true},
        {"add customer", {}, true},
        {"add appointment", {}, false},
        {"fees", {}, false},
        {"Students", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        commands.clear();
        if (c.denied)
            EXPECT_THROW(mainCommands.RunListEntry(c.key), AppError);
        else
            mainCommands.RunListEntry(c.key);
        EXPECT_EQ(commands, c.commands);
    }
}

TEST_F(MainCommandsTest, F1InTheMainWindowOpensItsHelpPageBesideTheProgram)
{
    loadWindow();
    // Made active first so that the F1 press reaches the main window.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_EQ(helpShown.size(), 1u);
    EXPECT_EQ(helpShown[0].context, 100);
    EXPECT_EQ(helpShown[0].folder, folder() + "/Help");
    EXPECT_EQ(helpShown[0].owner, form.get());
}

// The dialog compares paths without regard to letter case, so the upper-cased path keeps the
// stored one, while another file replaces it. The connection must still be open afterwards.
TEST_F(MainCommandsTest, TheDatabasePathIsStoredOnlyWhenTheDialogReportsAChange)
{
    loadWindow();
    logInWithGroup(SecurityManager::Administrators);
    const QString initial = Settings::instance().DbPath();
    const struct {
        const char* name;
        QString typed;
        QString stored;
    } cases[] = {
        {"unchanged", initial, initial},
        {"letter case only", initial.toUpper(), initial},
        {"another file", "/srv/school/tfdb.mdb", "/srv/school/tfdb.mdb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // `c` is captured by reference, which is fine because the script runs inside the trigger
        // call of the same iteration.
        dialogs.queue([&c](QDialog* dialog) {
            DialogScripts::Type(dialog, "txtPath", c.typed);
            DialogScripts::Click(dialog, "btnSelect");
        });
        item(*form, "mnuDbPath")->trigger();
        EXPECT_EQ(Settings::instance().DbPath(), c.stored);
    }
    EXPECT_TRUE(ModuleActionHelper::GetConnection().IsOpen());
}

namespace {

// The settings key under which these tests write the database path.
const QString DbPathKey = QStringLiteral("{AD70A875-978D-4179-82CD-1728BD238204}");
// Refusal boxes are compared only by their start, since the full text may carry more after these
// words.
const QString HeldByAnotherCopy = QStringLiteral("Error: Another copy of the program is running");

}

// Two copies started from one program folder: the second cannot store a new database path while
// the first holds the settings file, and says so. Once the first has ended, Save on the path the
// dialog shows stores it, and the next start opens that file.
TEST_F(MainCommandsTest, APathRefusedBesideAnotherCopyIsStoredBySavingItAgainOnceThatCopyHasEnded)
{
    const QString newTerm = filePath("new-term.mdb");
    makeDatabase(newTerm, {"create table Term (name text)", "insert into Term values ('new term')"});
    // Written before the first copy starts, so the copy holds a file with the known path;
    // `written` is what the file must still read while it is held.
    writeSettingsFile({settingsItem("VERSION", "2"), settingsItem(DbPathKey, databasePath())});
    const QStringList written = readSettingsFile();
    RunningCopy first;
    ASSERT_TRUE(first.HoldsSettings()) << "the first copy did not hold the settings file";
    loadWindow();
    logInWithGroup(SecurityManager::Administrators);
    ASSERT_TRUE(SettingsFile::HeldByAnotherCopy());

    QString shown;
    const Outcome refused = chooseDbPath(&shown, newTerm);
    // The dialog first shows the path read at the start.
    EXPECT_EQ(shown, databasePath());
    ASSERT_EQ(refused.boxes.size(), 1);
    EXPECT_TRUE(refused.boxes[0].startsWith(HeldByAnotherCopy)) << qPrintable(refused.boxes[0]);
    // The refused path is still kept in memory, which is why the next dialog shows it, though the
    // file stays as written.
    EXPECT_EQ(Settings::instance().DbPath(), newTerm);
    EXPECT_EQ(readSettingsFile(), written);

    // While the first copy still runs, saving the path again is refused in the same words.
    EXPECT_EQ(chooseDbPath(&shown).boxes, refused.boxes);
    EXPECT_EQ(shown, newTerm);
    EXPECT_EQ(readSettingsFile(), written);

    // After the first copy ends, Save on the same path must now reach the file without a box.
    ASSERT_TRUE(first.End());
    const Outcome stored = chooseDbPath(&shown);
    EXPECT_EQ(shown, newTerm);
    EXPECT_TRUE(stored.boxes.isEmpty()) << qPrintable(stored.boxes.join(" | "));
    EXPECT_FALSE(SettingsFile::HeldByAnotherCopy());

    // The next start reads the new path from the settings file and opens that database.
    form->close();
    // Close, destroy and load, in that order, imitate a new start that reads the path back from
    // the file.
    SettingsFile::Close();
    Settings::Destroy();
    SettingsFile::Load();
    EXPECT_EQ(Settings::instance().DbPath(), newTerm);
    EXPECT_EQ(QueryRows("select name from Term"), std::vector<std::string>{"new term"});
}

// With nothing left unstored, Save on the path the dialog shows writes nothing and shows no box.
TEST_F(MainCommandsTest, SavingAStoredPathUnchangedStoresNothingAndSaysNothing)
{
    const QString newTerm = filePath("new-term.mdb");
    const struct {
        const char* name;
        bool besideAnotherCopy;
        bool changedHereFirst;
    } cases[] = {
        {"the path read at the start", false, false},
        {"the path read at the start, beside another copy", true, false},
        {"a path changed and stored in this copy", false, true},
    };
    loadWindow();
    logInWithGroup(SecurityManager::Administrators);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts as a start does; another copy is started before this one reads the file.
        SettingsFile::Close();
        writeSettingsFile({settingsItem("VERSION", "2"), settingsItem(DbPathKey, databasePath())});
        std::optional<RunningCopy> other;
        if (c.besideAnotherCopy) {
            other.emplace();
            ASSERT_TRUE(other->HoldsSettings()) << "the other copy did not hold the settings file";
        }
        Settings::Destroy();
        // Loaded after the other copy starts, so HeldByAnotherCopy must equal the case's flag.
        SettingsFile::Load();
        ASSERT_EQ(SettingsFile::HeldByAnotherCopy(), c.besideAnotherCopy);
        QString shown;
        QString expected = databasePath();
        if (c.changedHereFirst) {
            EXPECT_TRUE(chooseDbPath(&shown, newTerm).boxes.isEmpty());
            expected = newTerm;
            // The file is put back in a short form that any rewrite would make whole again.
            writeSettingsFile({settingsItem("VERSION", "2"), settingsItem(DbPathKey, newTerm)});
        }
        const QStringList before = readSettingsFile();

        const Outcome outcome = chooseDbPath(&shown);
        EXPECT_EQ(shown, expected);
        EXPECT_TRUE(outcome.boxes.isEmpty()) << qPrintable(outcome.boxes.join(" | "));
        // An unchanged file shows that nothing was written, since any rewrite would have filled
        // out the short form.
        EXPECT_EQ(readSettingsFile(), before);
        EXPECT_EQ(Settings::instance().DbPath(), expected);
        // The other copy is ended at the end of each case, so the next case starts without it.
        if (other)
            EXPECT_TRUE(other->End());
    }
}
