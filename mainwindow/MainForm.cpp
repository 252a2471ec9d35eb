/*
 * Builds and runs the main window. The constructor makes the picture tables, command list, menus
 * and their work, sizes the window, then runs Load, which upgrades the schema, applies placement
 * and language, fills the list, sets menu pictures, registers commands and forms and starts the
 * reminder timer. Member order in the class matters: ImageList2 is built from ImageList1 and
 * MainCommands from the menus, both initialised earlier. Clicks on list entries go through
 * DispatchListItem to MainCommands::RunListEntry by key, and closing the window unloads the
 * subsystems' windows and marks the run as ending.
 */
#include "MainForm.h"

#include "ActionManager.h"
#include "ActionSelectClass.h"
#include "ActionShowStudents.h"
#include "AlarmManager.h"
#include "AppError.h"
#include "BirthdayWindows.h"
#include "CommandListView.h"
#include "CommandRegistration.h"
#include "ErrorManager.h"
#include "HandledConnection.h"
#include "MainCommands.h"
#include "ModuleActionHelper.h"
#include "ModuleForLV.h"
#include "ModuleStart.h"
#include "ModuleStartWindows.h"
#include "PendingError.h"
#include "ProgramIcons.h"
#include "SchemaUpgrade.h"
#include "StaffForms.h"
#include "StaffWindows.h"
#include "StudentForms.h"
#include "UnusableDatabase.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <iterator>
#include <memory>
#include <utility>

namespace {

constexpr int HelpTopic = 100;
constexpr int TimerInterval = 200;
// 6375 by 3780 twips.
const QSize DesignSize(425, 252);
constexpr int ListColumns = 4;
constexpr qint32 HighestSearched = 100;

// One command-list entry: the key MainCommands maps to work, the key of its caption in the List
// section of the language file, the built-in caption, and its picture number in ImageList1.
struct ListEntry {
    const char* key;
    const char* languageKey;
    const char* caption;
    qint32 picture;
};

// The order here is the list's order; the eleven entries make three rows of four in DefaultSize.
const ListEntry ListEntries[] = {
    {"classes", "classes", "Classes", 1},
    {"add class", "add_class", "Add Class", 2},
    {"students", "students", "Students", 3},
    {"add student", "add_student", "Add Student", 4},
    {"find", "look_student", "Look for a student", 5},
    {"teachers", "teachers", "Teachers", 6},
    {"add teacher", "add_teacher", "Add Teacher", 7},
    {"employees", "employees", "Employees", 8},
    {"add employee", "add_employee", "Add Employee", 9},
    {"appointments", "appointments", "Appointments", 12},
    {"alarms", "birthdays", "Today's Birthdays", 13},
};
// Must equal the key of the birthday entry above, or SetBirthdaysHot raises.
const QString BirthdayKey = QStringLiteral("alarms");
constexpr qint32 BirthdayPicture = 13;
constexpr qint32 BirthdayHotPicture = 14;

QIcon Theme(const char* name)
{
    return ProgramIcons::Named(QLatin1String(name));
}

// Numbers 10 and 11 are left out; 14 is used only by SetBirthdaysHot while the reminder is hot.
ImageList CommandListPictures()
{
    ImageList pictures;
    pictures.Add(1, Theme("x-office-presentation"));
    pictures.Add(2, ProgramIcons::WithAddBadge(Theme("x-office-presentation")));
    pictures.Add(3, Theme("system-users"));
    pictures.Add(4, ProgramIcons::WithAddBadge(Theme("system-users")));
    pictures.Add(5, Theme("system-search"));
    pictures.Add(6, Theme("accessories-dictionary"));
    pictures.Add(7, ProgramIcons::WithAddBadge(Theme("accessories-dictionary")));
    pictures.Add(8, Theme("preferences-desktop-personal"));
    pictures.Add(9, ProgramIcons::WithAddBadge(Theme("preferences-desktop-personal")));
    pictures.Add(12, Theme("x-office-calendar"));
    pictures.Add(BirthdayPicture, ProgramIcons::BirthdayCake(false));
    pictures.Add(BirthdayHotPicture, ProgramIcons::BirthdayCake(true));
    return pictures;
}

// Menu pictures 1 to 3 are the command list's add-badged pictures for students, classes and
// teachers, so the command list must hold 4, 2 and 7; Picture raises otherwise.
ImageList MenuPictures(const ImageList& commandList)
{
    ImageList pictures;
    pictures.Add(1, commandList.Picture(4));
    pictures.Add(2, commandList.Picture(2));
    pictures.Add(3, commandList.Picture(7));
    pictures.Add(4, Theme("application-exit"));
    pictures.Add(5, Theme("help-browser"));
    pictures.Add(6, Theme("x-office-spreadsheet"));
    pictures.Add(7, Theme("system-users"));
    pictures.Add(10, Theme("emblem-default"));
    pictures.Add(11, Theme("web-browser"));
    pictures.Add(13, Theme("emblem-system"));
    return pictures;
}

// The design size, grown where the system's font needs more room to show every command-list entry
// in four columns under the menu bar.
QSize DefaultSize(const QMenuBar* menuBar, const CommandListView* list)
{
    // Rounds up: (11 + 4 - 1) / 4 gives 3 rows.
    const int rows = (int(std::size(ListEntries)) + ListColumns - 1) / ListColumns;
    const int frame = 2 * list->frameWidth();
    // The list lays its entries out leaving room for a scroll bar, also while it shows one; with room
    // for two, the four columns stay whether or not a bar was shown first.
    const int scrollBars = 2 * list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    // For instance a grid of 100 by 60, a scroll-bar extent of 16 and a frame width of 1 give a
    // width of 400 + 32 + 2 = 434, wider than 425, so the window widens; with a 20-pixel menu bar
    // the height 202 stays at 252.
    const QSize room(ListColumns * list->gridSize().width() + scrollBars + frame,
                     menuBar->sizeHint().height() + rows * list->gridSize().height() + frame);
    return DesignSize.expandedTo(room);
}

// The shown items of a menu and of the menus within it, by command id.
void CollectShownItems(const QMenu* menu, QHash<qint32, QAction*>& items)
{
    for (QAction* item : menu->actions()) {
        // A hidden submenu is skipped with all its items; items without a command id read 0 and
        // are left out below.
        if (!item->isVisible())
            continue;
        if (item->menu())
            CollectShownItems(item->menu(), items);
        else if (MainMenus::CommandId(item) > 0)
            items.insert(MainMenus::CommandId(item), item);
    }
}

}

MainForm::MainForm(QWidget* parent)
    : QMainWindow(parent),
      ImageList1(CommandListPictures()),
      ImageList2(MenuPictures(ImageList1)),
      lstCommands(new CommandListView(this)),
      m_menus(this),
      m_commands(new MainCommands(this, m_menus)),
      Timer(new QTimer(this))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Tallowfield DB"));
    setWindowIcon(ProgramIcons::Program());
    lstCommands->setObjectName(QStringLiteral("lstCommands"));
    setCentralWidget(lstCommands);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(TimerInterval);
    // The default size is set before Load, whose ApplySettings restores the saved place.
    resize(DefaultSize(menuBar(), lstCommands));
    connect(Timer, &QTimer::timeout, this, &MainForm::OnTimer);
    ConnectHandled(lstCommands, &CommandListView::RunEntry, this, &MainForm::DispatchListItem);

    try {
        Load();
    } catch (const UnusableDatabase&) {
        // Every list of this window would fail on such a database, so the window is not made: the
        // start routine tells the user why and ends the run.
        throw;
    } catch (...) {
        // Any other load failure is handed to PendingError::Catch and the window is still built;
        // HandleError after the try is reached on every path but the rethrow.
        PendingError::Catch();
    }
    ErrorManager::instance().HandleError();
}

qint32 MainForm::SetIconForMenuItem(QMainWindow* window, const QString& caption, qint32 picture)
{
    const QList<QAction*> menus = window->menuBar()->actions();
    // Searches at most bar positions 0 to 100 and command ids 0 to 100 in each; a match stops the
    // search, so the lowest menu wins, then the lowest id. The test is a substring one: the text "
    // &Student" is found on id 1 of the New menu, while a hidden item such as Statistics is never
    // collected and gives -1 with the built-in captions.
    for (qsizetype position = 0; position <= HighestSearched && position < menus.size(); ++position) {
        if (!menus[position]->menu())
            continue;
        QHash<qint32, QAction*> items;
        CollectShownItems(menus[position]->menu(), items);
        for (qint32 commandId = 0; commandId <= HighestSearched; ++commandId) {
            QAction* item = items.value(commandId);
            if (item && item->text().contains(caption)) {
                item->setIcon(ImageList2.Picture(picture));
                return commandId;
            }
        }
    }
    return -1;
}

MainForm::~MainForm()
{
    // The reminder outlives the window; it must not reach the entry of a window that has gone.
    AlarmManager::instance().setShowHot({});
}

void MainForm::SetBirthdaysHot(bool hot)
{
    QListWidgetItem* entry = lstCommands->Entry(BirthdayKey);
    if (!entry)
        throw AppError(AppError::SubscriptOutOfRange, QStringLiteral("MainForm"), QStringLiteral("Element not found"));
    entry->setIcon(ImageList1.Picture(hot ? BirthdayHotPicture : BirthdayPicture));
}

void MainForm::UpgradeDatabaseSchema()
{
    SchemaUpgrade::Run();
}

void MainForm::closeEvent(QCloseEvent* event)
{
    // The event is always accepted, and ExitRequested is set only after the connection is closed,
    // the placement saved and every list window unloaded.
    ModuleActionHelper::CloseConnection();
    ModuleForLV::UnsubclassListView();
    SaveSettings();
    ActionShowStudents::CloseStudentList();
    ActionSelectClass::CloseClassList();
    StaffWindows::UnloadLists();
    BirthdayWindows::Unload();
    ModuleStart::ExitRequested = true;
    event->accept();
}

void MainForm::Load()
{
    // Taking its saved place shows the window, which must not appear on a database that the
    // upgrade refuses.
    UpgradeDatabaseSchema();
    // ApplySettings must come before FillCommandList: it loads m_language, from which the list
    // takes its captions.
    ApplySettings();
    setProperty("HelpContextID", HelpTopic);
    FillCommandList();
    SetMenuIcons();
    CommandRegistration::RegisterAll();
    StudentForms::Register();
    StaffForms::Register();
    // The reminder's callback is set and the timer started last, when the list already holds the
    // birthday entry SetBirthdaysHot looks for.
    AlarmManager::instance().setShowHot([this](bool hot) { SetBirthdaysHot(hot); });
    Timer->start();
}

// The timer waits while a failed check is reported, so that the report's own event loop does not
// run the next checks into a pile of error boxes.
void MainForm::OnTimer()
{
    Timer->stop();
    ErrorManager::instance().HandleErrorsOf([] { AlarmManager::instance().Tick(); });
    Timer->start();
}

void MainForm::ApplySettings()
{
    WindowPlacement::Restore(this, Settings::MfTop);
    ApplyLanguage();
}

void MainForm::SaveSettings()
{
    WindowPlacement::Save(this, Settings::MfTop);
}

void MainForm::ApplyLanguage()
{
    ModuleStart::ApplyLanguageLayout(findChildren<QWidget*>(), this);
    // The texts are kept in m_language because FillCommandList reads them after this returns.
    m_language = LanguageTexts::ForWindow(QStringLiteral("main"));
    setWindowTitle(m_language.Text(QStringLiteral("Form"), QStringLiteral("title"), windowTitle()));
    // The menus get the translated title, which the About item's translated caption ends with.
    m_menus.ApplyLanguage(m_language, windowTitle());
}

void MainForm::FillCommandList()
{
    ModuleForLV::SubclassListView(lstCommands);
    for (const ListEntry& entry : ListEntries) {
        lstCommands->AddEntry(
            QLatin1String(entry.key),
            m_language.Text(QStringLiteral("List"), QLatin1String(entry.languageKey), QLatin1String(entry.caption)),
            ImageList1.Picture(entry.picture));
    }
}

void MainForm::SetMenuIcons()
{
    const std::pair<QAction*, qint32> pictures[] = {
        {m_menus.mnuStudent, 1},   {m_menus.mnuClass, 2},       {m_menus.mnuTeacher, 3},
        {m_menus.mnuExit, 4},      {m_menus.mnuMainHelp, 5},    {m_menus.mnuRep1, 6},
        {m_menus.mnuExam, 6},      {m_menus.mnuUsers, 7},       {m_menus.mnuClassList, 6},
        {m_menus.mnuStatistics, 6}, {m_menus.mnuPrintStudentsPerClass, 6}, {m_menus.mnuReportStudents, 6},
        {m_menus.mnuAttendance, 10}, {m_menus.mnuOnWeb, 11},    {m_menus.mnuTechSupport, 11},
        {m_menus.mnuSayWhatYouWantToAdd, 13},
    };
    // Each item's current caption, ampersand included, is the search text; the command id returned
    // is not used.
    for (const auto& [item, picture] : pictures)
        SetIconForMenuItem(this, item->text(), picture);
}

void MainForm::ShowStudents()
{
    ErrorManager::instance().HandleErrorsOf([this] { m_commands->RunListEntry(QStringLiteral("students")); });
}

void MainForm::DispatchListItem(QListWidgetItem* entry)
{
    if (!entry)
        return;
    // The entry becomes current before its work runs; a null entry does nothing.
    lstCommands->setCurrentItem(entry);
    m_commands->RunListEntry(CommandListView::Key(entry));
}
