/*
 * Tests for the main window, `MainForm`, run through the `MainWindowFixture` helpers. They cover
 * how loading places the window from saved settings or centres it, applies a language file,
 * registers commands, upgrades the database and starts the timer. They also cover the command list
 * and its blinking birthday entry, the menus and their pictures, `SetIconForMenuItem`, closing and
 * exiting, and arrow-key moves in left-to-right and right-to-left layouts. `Settings` and
 * `ActionManager` are shared singletons, so tests destroy or reload them before building a form
 * whose load must start fresh. Most tests end by checking that the fixture's `boxes` recorded no
 * message box.
 */
#include "ActionManager.h"
#include "BirthdayWindows.h"
#include "FormAlarms.h"
#include "Clock.h"
#include "AppError.h"
#include "Connection.h"
#include "IAction.h"
#include "MainWindowFixture.h"
#include "ModuleActionHelper.h"
#include "ModuleStart.h"
#include "ProgramStartWindows.h"
#include "ProgramIcons.h"
#include "Recordset.h"
#include "Screen.h"
#include "ActionUiLanguage.h"
#include "WindowPlacement.h"
#include "SettingsFile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QSet>
#include <QTextStream>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace {

// Adds nothing to the fixture; the tests use its helpers such as `commandList`, `item`, `child`,
// `useLanguage`, `picture`, `boxes` and `dialogs`.
class MainFormTest : public MainWindowFixture {};

// The `Qt::UserRole` keys of the command list in row order; the last one, "alarms", belongs to the
// birthday entry at row 10.
const QStringList EntryKeys = {"classes", "add class",    "students",  "add student", "find",  "teachers",
                               "add teacher", "employees", "add employee", "appointments", "alarms"};

// Reads each row's `Qt::UserRole` data from top to bottom; an empty list gives an empty result.
QStringList entryKeys(QListWidget* list)
{
    QStringList keys;
    for (int row = 0; row < list->count(); ++row)
        keys << list->item(row)->data(Qt::UserRole).toString();
    return keys;
}

// Collects each row's shown text in row order, for comparing whole caption lists at once.
QStringList entryCaptions(QListWidget* list)
{
    QStringList captions;
    for (int row = 0; row < list->count(); ++row)
        captions << list->item(row)->text();
    return captions;
}

// The "section/key" names of a language file, in lower case.
QSet<QString> languageKeys(const QString& path)
{
    // If the file cannot be opened, the failure is recorded with the path and the loop reads
    // nothing, so an empty set comes back.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    QSet<QString> keys;
    QString section;
    // Values are dropped and duplicates collapse into one entry, so comparing two files checks
    // only that they define the same keys.
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('['))
            section = line.mid(1, line.indexOf(']') - 1).toLower();
        else if (line.contains('=') && !line.startsWith(';'))
            keys << section + '/' + line.section('=', 0, 0).toLower();
    }
    return keys;
}

// Probes for a table by counting its rows; any `AppError` from the query counts as the table being
// absent.
bool tableExists(const QString& table)
{
    try {
        ModuleActionHelper::GetConnection().Execute("select count(*) from " + table);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

}

TEST_F(MainFormTest, LoadTakesTheSavedPlacementOrCentresAndAppliesTheLanguageEitherWay)
{
    // One language file serves every case, so each load must show the file's title whatever
    // placement it gets.
    writeLanguageFile("main.eng", "[Form]\ntitle=Greenfield School\n");
    useLanguage("English");
    const struct {
        const char* name;
        QRect saved;
        bool centred;
    } cases[] = {
        {"on screen", QRect(100, 80, 600, 400), false},
        {"partly off the screen", QRect(-100, 10, 300, 200), false},
        {"never saved", QRect(0, 0, 0, 0), true},
        {"minimised at the end of the last run", QRect(-2000, -2000, 1, 1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The four saved measures are written before the form is built, because the form reads
        // them while it loads.
        Settings& settings = Settings::instance();
        settings.setPlacement(Settings::MfTop, c.saved.top());
        settings.setPlacement(Settings::MfLeft, c.saved.left());
        settings.setPlacement(Settings::MfHeight, c.saved.height());
        settings.setPlacement(Settings::MfWidth, c.saved.width());
        // Building a second form under the same manager would register its commands twice, which
        // the failing-step test shows to be an error.
        ActionManager::Destroy();
        MainForm form;
        // The form shows itself during load; the test never calls show().
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.windowTitle(), "Greenfield School");
        const QRect outer = form.frameGeometry();
        if (c.centred) {
            // A centred window is at least 425 by 252 and large enough that every entry fits
            // inside the list's viewport.
            EXPECT_GE(form.width(), 425);
            EXPECT_GE(form.height(), 252);
            QListWidget* list = commandList(form);
            for (int row = 0; row < list->count(); ++row)
                EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(row)))) << row;
            // The frame is centred on (640, 450); for example, a 500 by 300 frame gets its corner
            // at (390, 300).
            EXPECT_EQ(outer.topLeft(), QPoint(std::nearbyint(640 - outer.width() / 2.0),
                                               std::nearbyint(450 - outer.height() / 2.0)));
        } else {
            // The frame's corner and the inside size, the two measures a window is placed by.
            EXPECT_EQ(outer.topLeft(), c.saved.topLeft());
            // A partly off-screen placement is kept as saved, not pulled back onto the screen.
            EXPECT_EQ(form.size(), c.saved.size());
        }
    }
    // None of the four loads, centred or not, may raise a message box.
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainFormTest, EveryStartPutsTheWindowBackExactlyAsTheLastRunLeftIt)
{
    // Both the settings file and the database are prepared once, then reused by every start in the
    // loop.
    writeSettingsFile({QStringLiteral("VERSION\x03") + "2"});
    UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
    // Where the user leaves the window in each run; an empty place leaves it where the start put it.
    const QRect leftAt[] = {QRect(150, 120, 494, 300), QRect(), QRect(), QRect(40, 30, 700, 520), QRect()};
    QRect lastOuter;
    QRect lastInside;
    for (std::size_t run = 0; run < std::size(leftAt); ++run) {
        SCOPED_TRACE(run);
        // Each run reads the settings file afresh, as a start does.
        Settings::Destroy();
        SettingsFile::Load();
        ActionManager::Destroy();
        MainForm form;
        // Pending events are handled before measuring, so the geometry compared is the one the
        // start settled on.
        QCoreApplication::processEvents();
        // The first run has no earlier run to compare against.
        if (run > 0) {
            EXPECT_EQ(form.frameGeometry(), lastOuter);
            EXPECT_EQ(form.geometry(), lastInside);
        }
        // An empty `QRect` is null, so that run leaves the window where the start put it.
        if (!leftAt[run].isNull()) {
            form.move(leftAt[run].topLeft());
            form.resize(leftAt[run].size());
        }
        lastOuter = form.frameGeometry();
        lastInside = form.geometry();
        // Closing is what stores the placement checked below.
        form.close();
        // Stored are the measures the next start places the window by: a move to the frame's
        // corner and a resize of the inside. Storing the outer size, which a start takes as the
        // inside, would grow the window by its frame at every start.
        const Settings& settings = Settings::instance();
        EXPECT_EQ(QPoint(settings.Placement(Settings::MfLeft), settings.Placement(Settings::MfTop)), form.pos());
        EXPECT_EQ(QSize(settings.Placement(Settings::MfWidth), settings.Placement(Settings::MfHeight)), form.size());
    }
    // Run 3 set 700 by 520 and run 4 kept it, so the size did not creep up across starts.
    EXPECT_EQ(lastInside.size(), QSize(700, 520));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainFormTest, AMissingLanguageFileSectionOrKeyKeepsTheBuiltInTextsWithoutAnErrorBox)
{
    const QStringList builtInEntries = {"Classes",   "Add Class",    "Students",     "Add Student",
                                        "Look for a student", "Teachers", "Add Teacher", "Employees",
                                        "Add Employee", "Appointments", "Today's Birthdays"};
    const struct {
        const char* name;
        const char* language;
        QByteArray file;
        QString title;
        QString newStudent;
        QString exit;
    } cases[] = {
        {"no language chosen", "", "", "Tallowfield DB", " &Student", " Exit"},
        {"no file", "English", "", "Tallowfield DB", " &Student", " Exit"},
        {"a key and a section missing", "English",
         "[Form]\ntitle=Our School\n[Menu]\nnew_student=&Pupil\nhelp_about=&About\n", "Our School", "&Pupil",
         " Exit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a file left by an earlier case so the "no file" cases really start without one.
        QFile::remove(filePath("lang/main.eng"));
        // An empty byte array stands for no file at all.
        if (!c.file.isEmpty())
            writeLanguageFile("main.eng", c.file);
        // An empty language name means no language is chosen.
        useLanguage(c.language);
        ActionManager::Destroy();
        MainForm form;
        EXPECT_EQ(form.windowTitle(), c.title);
        EXPECT_EQ(item(form, "mnuStudent")->text(), c.newStudent);
        EXPECT_EQ(item(form, "mnuExit")->text(), c.exit);
        EXPECT_EQ(item(form, "mnuView")->text(), "&View");
        // The file in the third case has no section for the command list, so all entries keep
        // their built-in captions.
        EXPECT_EQ(entryCaptions(commandList(form)), builtInEntries);
        // With no file, the caption is built in; with a file, it is "&About " plus the window
        // title, so "Our School" gives "&About Our School".
        EXPECT_EQ(item(form, "mnuAbout")->text(), c.file.isEmpty() ? "&About KORVID" : "&About " + c.title);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainFormTest, TheArabicFileTranslatesEveryTextAndTheWindowReadsRightToLeft)
{
    // Both files must define the same keys, so every text the English file changes is changed by
    // the Arabic file too.
    EXPECT_EQ(languageKeys(filePath("lang/main.eng")), languageKeys(filePath("lang/main.ara")));
    // Built before any language is chosen, this form gives the design captions to compare against.
    MainForm builtIn;
    QStringList builtInTexts;
    const QList<QAction*> items = builtIn.findChildren<QAction*>();
    for (QAction* action : items)
        builtInTexts << action->text();
    const QStringList builtInEntries = entryCaptions(commandList(builtIn));

    useLanguage("Arabic");
    // The form built above has already registered its commands, so the manager is cleared before a
    // second form is built.
    ActionManager::Destroy();
    MainForm arabic;
    EXPECT_EQ(arabic.windowTitle(), QString::fromUtf8("قاعدة بيانات تالوفيلد"));
    EXPECT_EQ(arabic.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(commandList(arabic)->layoutDirection(), Qt::RightToLeft);
    // Only the items the file has no key for keep their design captions.
    const QSet<QString> untranslated = {"mnuAddCustomer", "mnuRepCanceledSessions", "mnuTempTutors", "mnuFileSep",
                                        "mnuToolsSep1", "mnuHelpSep1"};
    for (QAction* action : arabic.findChildren<QAction*>()) {
        // Unnamed actions are skipped because `item` looks actions up by object name.
        if (action->objectName().isEmpty())
            continue;
        SCOPED_TRACE(action->objectName().toStdString());
        const QString designed = item(builtIn, action->objectName())->text();
        // Separators and items without a key keep their design text; every other named action must
        // differ from it.
        if (untranslated.contains(action->objectName()))
            EXPECT_EQ(action->text(), designed);
        else
            EXPECT_NE(action->text(), designed);
    }
    // The Arabic caption follows the same rule as the English one: a prefix plus the window title.
    EXPECT_EQ(item(arabic, "mnuAbout")->text(), QString::fromUtf8("&حول ") + arabic.windowTitle());
    const QStringList arabicEntries = entryCaptions(commandList(arabic));
    // Asserted rather than expected, so the indexing below cannot run past the shorter list.
    ASSERT_EQ(arabicEntries.size(), builtInEntries.size());
    for (int row = 0; row < arabicEntries.size(); ++row)
        EXPECT_NE(arabicEntries[row], builtInEntries[row]);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainFormTest, LoadRegistersTheCommandsSetsTheHelpTopicBringsTheDatabaseUpToDateAndStartsTheTimer)
{
    ASSERT_TRUE(QFile::copy(STARTING_DATABASE, databasePath()));
    // Gives the owner write access, so the upgrade can write to the copy even if the source file
    // was read-only.
    QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
    // `T02` is absent beforehand, so finding it after the load proves that the load ran the
    // upgrade.
    ASSERT_FALSE(tableExists("T02"));
    MainForm form;
    EXPECT_NE(ActionManager::instance().action("ActionUiLanguage"), nullptr);
    EXPECT_EQ(form.property("HelpContextID").toInt(), 100);
    EXPECT_TRUE(tableExists("T02"));
    // The timer is looked up by its object name, "Timer", and must be running with a 200 ms
    // interval.
    auto* timer = child<QTimer>(&form, "Timer");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 200);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainFormTest, AFailingStepEndsTheLoadWithOneReportAndTheWindowStaysOpen)
{
    ASSERT_TRUE(QFile::copy(STARTING_DATABASE, databasePath()));
    QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
    // Registering `ActionUiLanguage` in advance makes the form's own registration of it fail
    // during load.
    ActionManager::instance().Add(std::make_unique<ActionUiLanguage>());
    MainForm form;
    // Exactly one prompt is shown; the failing step does not produce a second report.
    ASSERT_EQ(boxes.prompts().size(), 1);
    EXPECT_TRUE(boxes.prompts()[0].startsWith("Error: Action 'ActionUiLanguage' is already in the collection"));
    EXPECT_TRUE(form.isVisible());
    // The window is still open with all 11 entries, but the timer never started, because the
    // failure ended the load before that step.
    EXPECT_EQ(commandList(form)->count(), 11);
    EXPECT_FALSE(child<QTimer>(&form, "Timer")->isActive());
    // The upgrade comes first, before the window shows.
    EXPECT_TRUE(tableExists("T02"));
}

TEST_F(MainFormTest, TheCommandListHasItsElevenEntriesWithTheirCaptionsAndPictures)
{
    useLanguage("English");
    MainForm form;
    QListWidget* list = commandList(form);
    EXPECT_EQ(entryKeys(list), EntryKeys);
    EXPECT_EQ(entryCaptions(list),
              QStringList({"Classes", "Add Class", "Students", "Add Student", "Look for a Student", "Teachers",
                           "Add Teacher", "Employees", "Add Employee", "Appointments", "Today's Birthdays"}));
    // Expected pictures use the same icon helpers as the form: a theme icon, the same icon with an
    // add badge for "add" entries, and the unlit cake for birthdays.
    const auto theme = [](const char* name) { return ProgramIcons::Named(name); };
    const auto adding = [&theme](const char* name) { return ProgramIcons::WithAddBadge(theme(name)); };
    const QIcon pictures[] = {theme("x-office-presentation"), adding("x-office-presentation"),
                              theme("system-users"), adding("system-users"), theme("system-search"),
                              theme("accessories-dictionary"), adding("accessories-dictionary"),
                              theme("preferences-desktop-personal"), adding("preferences-desktop-personal"),
                              theme("x-office-calendar"), ProgramIcons::BirthdayCake(false)};
    for (int row = 0; row < list->count(); ++row) {
        SCOPED_TRACE(row);
        // A theme name with no icon would make both sides null and compare equal, so null is
        // rejected first.
        EXPECT_FALSE(pictures[row].isNull());
        // Icons are compared through the fixture's `picture` helper, because `QIcon` has no
        // equality operator.
        EXPECT_EQ(picture(list->item(row)->icon()), picture(pictures[row]));
    }
}

TEST_F(MainFormTest, TheBirthdayEntryShowsItsCandlesBurningWhileHot)
{
    MainForm form;
    QListWidget* list = commandList(form);
    // Row 10 is the birthday entry, as its "alarms" key checked below confirms.
    QListWidgetItem* birthdays = list->item(10);
    const QImage unlit = picture(ProgramIcons::BirthdayCake(false));
    const QImage lit = picture(ProgramIcons::BirthdayCake(true));
    // The two cake pictures must differ, or the toggling checks below could not tell them apart.
    ASSERT_NE(unlit, lit);
    EXPECT_EQ(picture(birthdays->icon()), unlit);
    form.SetBirthdaysHot(true);
    EXPECT_EQ(picture(birthdays->icon()), lit);
    form.SetBirthdaysHot(false);
    EXPECT_EQ(picture(birthdays->icon()), unlit);
    EXPECT_EQ(birthdays->data(Qt::UserRole).toString(), "alarms");

    list->clear();
    // With the list emptied there is no entry to change, and `SetBirthdaysHot` reports this with
    // an `AppError` rather than doing nothing.
    EXPECT_THROW(form.SetBirthdaysHot(true), AppError);
}

TEST_F(MainFormTest, MenuItemsHaveTheirShortcutsAndTheHiddenItemsStayHidden)
{
    MainForm form;
    const struct {
        const char* name;
        QKeySequence shortcut;
        bool shown;
    } cases[] = {
        {"mnuStudent", QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {"mnuClass", QKeySequence(Qt::CTRL | Qt::Key_L), true},
        {"mnuTeacher", QKeySequence(Qt::CTRL | Qt::Key_T), true},
        {"mnuMainHelp", QKeySequence(Qt::Key_F1), true},
        {"mnuAddEmployee", {}, true},
        {"mnuAddCustomer", {}, false},
        {"mnuCustomers", {}, false},
        {"mnuRep1", {}, false},
        {"mnuExam", {}, false},
        {"mnuRepCanceledSessions", {}, false},
        {"mnuTempTutors", {}, false},
        {"mnuStatistics", {}, false},
        {"mnuReportStudents", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* action = item(form, c.name);
        EXPECT_EQ(action->shortcut(), c.shortcut);
        EXPECT_EQ(action->isVisible(), c.shown);
    }
    // `mnuStudent` starts checked and stays checked after a trigger, so triggering it does not
    // toggle it off.
    EXPECT_TRUE(item(form, "mnuStudent")->isChecked());
    item(form, "mnuStudent")->trigger();
    EXPECT_TRUE(item(form, "mnuStudent")->isChecked());
    QStringList menus;
    for (QAction* menu : form.menuBar()->actions())
        menus << menu->objectName();
    // Only these five menus are in the menu bar, in this order.
    EXPECT_EQ(menus, QStringList({"mnuNew", "mnuView", "mnuTools", "mnuReports", "mnuHelp"}));
}

TEST_F(MainFormTest, EveryMenuPictureLandsOnItsOwnShownItemInEnglishAndInArabic)
{
    const QSet<QString> pictured = {"mnuStudent",  "mnuClass",   "mnuTeacher",  "mnuExit",
                                    "mnuMainHelp", "mnuUsers",   "mnuClassList", "mnuPrintStudentsPerClass",
                                    "mnuReportStudents", "mnuAttendance", "mnuOnWeb", "mnuTechSupport",
                                    "mnuSayWhatYouWantToAdd"};
    // Runs with no language, English and Arabic, so translated captions do not move pictures onto
    // other items.
    for (const char* language : {"", "English", "Arabic"}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        ActionManager::Destroy();
        MainForm form;
        for (QAction* action : form.findChildren<QAction*>()) {
            // Unnamed actions and actions that open submenus are left out; only named leaf items
            // are checked.
            if (action->objectName().isEmpty() || action->menu())
                continue;
            SCOPED_TRACE(action->objectName().toStdString());
            // A named item has a picture exactly when it is in `pictured`, so no picture lands on
            // a neighbour or a hidden item.
            EXPECT_EQ(!action->icon().isNull(), pictured.contains(action->objectName()));
        }
    }
}

TEST_F(MainFormTest, SetIconForMenuItemTakesTheFirstShownItemWhoseCaptionContainsTheText)
{
    MainForm form;
    // An item's command id is the integer in its `QAction` data, which `SetIconForMenuItem`
    // returns.
    const auto id = [&form](const char* name) { return item(form, name)->data().toInt(); };
    const struct {
        const char* caption;
        const char* found;
    } cases[] = {
        {"Class", "mnuClasses"},      // " C&lass" lacks it; "&Classes" of the next menu has it
        {"&Student", "mnuStudent"},   // the lowest command id of the first menu that has it
        {"Students", "mnuStudents"},
        {"Info", "mnuSchoolInfo"},    // before "Students Info" of a later menu
        {"Scores", nullptr},          // only a hidden item has it
        {"exit", nullptr},            // letter case counts
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // Icons are cleared before each case, so the check below sees only the icon set by this
        // call.
        for (QAction* action : form.findChildren<QAction*>())
            action->setIcon(QIcon());
        // Returns the command id of the first shown item whose caption contains the text,
        // case-sensitively, or -1 when there is none.
        const qint32 found = form.SetIconForMenuItem(&form, c.caption, 7);
        if (!c.found) {
            EXPECT_EQ(found, -1);
            continue;
        }
        EXPECT_EQ(found, id(c.found));
        // A found id lies between 1 and 100.
        EXPECT_GT(found, 0);
        EXPECT_LE(found, 100);
        EXPECT_FALSE(item(form, c.found)->icon().isNull());
    }
}

TEST_F(MainFormTest, ClosingCommitsAndClosesTheConnectionSavesThePlacementAndAsksToEndTheRun)
{
    UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
    MainForm form;
    form.move(150, 120);
    form.resize(500, 300);
    ado::Connection& connection = ModuleActionHelper::GetConnection();
    // The insert is left in an open transaction, so the count from the second connection shows
    // whether closing committed it.
    connection.BeginTrans();
    connection.Execute("insert into T02 ([name]) values ('Greenfield')");
    // The place is captured before closing, to compare with what closing stores.
    const QRect placed(form.pos(), form.size());
    form.close();
    EXPECT_TRUE(ModuleStart::ExitRequested);
    EXPECT_FALSE(connection.IsOpen());
    const Settings& settings = Settings::instance();
    EXPECT_EQ(QRect(settings.Placement(Settings::MfLeft), settings.Placement(Settings::MfTop),
                    settings.Placement(Settings::MfWidth), settings.Placement(Settings::MfHeight)),
              placed);
    ado::Connection other;
    other.Open(databasePath());
    // One row is seen from a separate connection, so the insert was committed, not rolled back.
    EXPECT_EQ(other.Execute("select count(*) from T02")->Value(0).toInt(), 1);
}

TEST_F(MainFormTest, TheRunEndsThroughTheExitItemAndWindowsLeftOpenStillKeepTheirPlacement)
{
    // Stands for an appointment list: it keeps its placement when it unloads.
    class AppointmentList : public QWidget {
    public:
        // A top-level window owned by the main form, so it is still open when the run ends.
        explicit AppointmentList(QWidget* owner) : QWidget(owner, Qt::Window) {}

    protected:
        void closeEvent(QCloseEvent* event) override
        {
            // Saves its own placement under the appointment keys as it closes.
            WindowPlacement::Save(this, Settings::ApTop);
            event->accept();
        }
    };

    writeSettingsFile({QStringLiteral("VERSION\x03") + "2"});
    UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
    UpgradedDatabase::AddAccounts({{"head", "chief", {4}}});
    // Closing the connection makes the start log in again, through the scripted dialog queued
    // next.
    ModuleActionHelper::CloseConnection();
    dialogs.queue(DialogScripts::LogIn("head", "chief"));
    // Fixes the screen size for the whole start.
    ScopedSeam<QSize()> screenSize{Screen::seam(), [] { return QSize(1280, 900); }};
    QRect listPlace;
    QRect mainPlace;
    // The start calls this factory for its main window; the factory opens an appointment window
    // over it and schedules an exit.
    ProgramStartWindows windows([&] {
        auto* form = new MainForm();
        form->setGeometry(200, 150, 520, 340);
        auto* appointments = new AppointmentList(form);
        appointments->setGeometry(40, 60, 300, 200);
        appointments->show();
        // The form is the timer's context, so the callback cannot run after the form is gone;
        // `listPlace` and `mainPlace` stay valid because `Main` returns before they go out of
        // scope.
        QTimer::singleShot(20, form, [&, form, appointments] {
            listPlace = QRect(appointments->pos(), appointments->size());
            mainPlace = QRect(form->pos(), form->size());
            // Ends the run through the Exit item while the appointment window is still open.
            form->findChild<QAction*>("mnuExit")->trigger();
        });
        return form;
    });
    ModuleStart::Main(windows);
    // Reloading from the file shows that both placements reached disk, not just the settings in
    // memory.
    Settings::Destroy();
    SettingsFile::Load();
    const Settings& settings = Settings::instance();
    EXPECT_EQ(QRect(settings.Placement(Settings::MfLeft), settings.Placement(Settings::MfTop),
                    settings.Placement(Settings::MfWidth), settings.Placement(Settings::MfHeight)),
              mainPlace);
    EXPECT_EQ(QRect(settings.Placement(Settings::ApLeft), settings.Placement(Settings::ApTop),
                    settings.Placement(Settings::ApWidth), settings.Placement(Settings::ApHeight)),
              listPlace);
    // Every top-level window, the appointment window included, is gone once the run ends.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(MainFormTest, TheBirthdayEntryBlinksOnABirthdayFromAMinuteOnUntilTheBirthdaysWindowIsActivated)
{
    UpgradedDatabase::Make(databasePath(), SchemaUpgrade::Steps());
    UpgradedDatabase::AddAccounts({{"teacher", "t2", {2}}});
    UpgradedDatabase::LogIn({"teacher", "t2", {2}});
    // 15 March 2023; the student was born on 15 March 1990.
    double now = 45000.4;
    ScopedSeam<double()> clock{Clock::seam(), [&now] { return now; }};
    ModuleActionHelper::GetConnection().Execute(
        "insert into Students (firstname, surname, dob) values ('Bob', 'O''Brien', 32947)");
    MainForm form;
    form.show();
    QListWidgetItem* birthdays = commandList(form)->item(10);
    const QImage unlit = picture(ProgramIcons::BirthdayCake(false));
    const QImage lit = picture(ProgramIcons::BirthdayCake(true));
    // The clock counts in days, so each second adds 1/86400; the wait of 450 ms gives the 200 ms
    // timer time to fire at least twice.
    const auto ticksAfter = [&now](double seconds) {
        now += seconds / 86400;
        QTest::qWait(450);
    };
    // At 59 seconds the cake stays unlit.
    ticksAfter(59);
    EXPECT_EQ(picture(birthdays->icon()), unlit) << "not before a minute";
    // From the minute on, the picture alternates between lit and unlit on each later check.
    ticksAfter(1);
    EXPECT_EQ(picture(birthdays->icon()), lit);
    ticksAfter(1);
    EXPECT_EQ(picture(birthdays->icon()), unlit);
    ticksAfter(1);
    EXPECT_EQ(picture(birthdays->icon()), lit);

    child<QAction>(&form, "mnuAlarms")->trigger();
    // The birthdays window opened by `mnuAlarms` is made active, and only activation stops the
    // blinking.
    QWidget* window = BirthdayWindows::OpenWindow();
    ASSERT_NE(window, nullptr);
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(picture(birthdays->icon()), unlit);
    // A further minute passes, yet the entry stays unlit.
    ticksAfter(61);
    EXPECT_EQ(picture(birthdays->icon()), unlit) << "quiet for the rest of the day";
    EXPECT_TRUE(boxes.shown().empty());
    form.close();
}

TEST_F(MainFormTest, TheArrowsMoveTheSelectionAmongTheEntriesOnTheScreenTheWayTheyPointInEnglishAndArabic)
{
    enum Way { Leftwards, Rightwards };
    const struct {
        const char* name;
        const char* language;
        Qt::Key key;
        Way onScreen;
    } cases[] = {
        {"English, Right", "English", Qt::Key_Right, Rightwards},
        {"English, Left", "English", Qt::Key_Left, Leftwards},
        {"Arabic, Right", "Arabic", Qt::Key_Right, Rightwards},
        {"Arabic, Left", "Arabic", Qt::Key_Left, Leftwards},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        useLanguage(c.language);
        ActionManager::Destroy();
        MainForm form;
        form.resize(600, 400);
        QListWidget* list = commandList(form);
        // Lays the entries out before their on-screen rectangles are read.
        list->doItemsLayout();
        const auto centreOf = [list](int row) { return list->visualItemRect(list->item(row)).center(); };
        // An entry with a neighbour on either side along its line of entries.
        int middle = -1;
        // Searches for the first entry whose neighbours on both sides share its row, so a move in
        // either direction stays on that row.
        for (int row = 1; row + 1 < list->count() && middle < 0; ++row) {
            if (centreOf(row - 1).y() == centreOf(row).y() && centreOf(row + 1).y() == centreOf(row).y())
                middle = row;
        }
        ASSERT_GE(middle, 0) << "a line of three entries";
        list->setCurrentRow(middle);
        // The key goes straight to the list, so the selection moves without the window needing
        // focus.
        QTest::keyClick(list, c.key);
        ASSERT_NE(list->currentRow(), middle);
        const QPoint before = centreOf(middle);
        const QPoint after = centreOf(list->currentRow());
        EXPECT_EQ(after.y(), before.y()) << "along the line";
        // The key must move the selection the way the arrow points on screen, in both English and
        // Arabic.
        EXPECT_EQ(after.x() < before.x() ? Leftwards : Rightwards, c.onScreen);
        EXPECT_TRUE(boxes.shown().empty()) << "moving the selection runs nothing";
    }
}
