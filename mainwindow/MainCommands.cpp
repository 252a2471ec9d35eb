/*
 * Turns each main-window menu item into a piece of work and keeps the same work under the
 * command-list keys. The constructor builds every work as a closure, connects it to its item's
 * triggered signal through ConnectHandled and, for items with list keys, stores it in m_listWork,
 * which RunListEntry later looks up. The helpers RunCommand, Demanding, OpenPage and
 * WithChosenClass only build closures; nothing runs until a click or a list entry calls them. The
 * closures capture this and read m_window when they run; the object is a child of the window and
 * goes with it.
 */
#include "MainCommands.h"

#include "ActionManager.h"
#include "ActionShowStudents.h"
#include "AppointmentWindows.h"
#include "BirthdayWindows.h"
#include "ClassViewerData.h"
#include "FormAbout.h"
#include "FormDbPath.h"
#include "FormLevelReference.h"
#include "FormSchoolInfo.h"
#include "FormStudentList.h"
#include "FormUsers.h"
#include "HandledConnection.h"
#include "HelpViewer.h"
#include "MainMenus.h"
#include "ModalDialog.h"
#include "ModuleActionHelperClasses.h"
#include "ModulePF.h"
#include "ModuleStart.h"
#include "NewPersonOpeners.h"
#include "ProductInfo.h"
#include "SecurityManager.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "Shell.h"
#include "StaffWindows.h"
#include "StudentSearch.h"

#include <QAction>
#include <QMainWindow>

namespace {

constexpr qint32 ContentsTopic = 100;

}

MainCommands::MainCommands(QMainWindow* window, const MainMenus& menus) : QObject(window), m_window(window)
{
    Connect(menus.mnuStudent, RunCommand(QStringLiteral("New Student")), {"add student"});
    Connect(menus.mnuClass, RunCommand(QStringLiteral("New Class")), {"add class"});
    Connect(menus.mnuTeacher, RunCommand(QLatin1String(StaffWindows::NewTeacher)), {"add teacher"});
    Connect(menus.mnuAddEmployee, Demanding(SecurityManager::Secretaries, Module1::AddNewEmployee), {"add employee"});
    Connect(menus.mnuAddCustomer, Demanding(SecurityManager::Secretaries, Module1::AddNewCustomer), {"add customer"});
    Connect(menus.mnuExit, [this] { m_window->close(); });
    Connect(menus.mnuStudents, RunCommand(QStringLiteral("Show Students")), {"students"});
    // The enrolled key has no menu item: it runs the Students command, then narrows the main
    // student list, if one is open, to enrolled students.
    m_listWork.insert(QStringLiteral("enrolled"), [this] {
        RunCommand(QStringLiteral("Show Students"))();
        if (FormStudentList* list = ActionShowStudents::MainList())
            list->setFilter(FormStudentList::FilterEnrolled);
    });
    // The find key has no menu item either; it asks for the secretaries' group before the search
    // window opens.
    m_listWork.insert(QStringLiteral("find"), [this] {
        SecurityManager::instance().Demand(SecurityManager::Secretaries);
        StudentSearch::Run(m_window);
    });
    Connect(menus.mnuClasses, [this] { ShowClassList(); }, {"classes"});
    Connect(menus.mnuTeachers, [this] { StaffWindows::ShowTeachers(m_window); }, {"teachers"});
    Connect(menus.mnuEmployees, [this] { StaffWindows::ShowEmployees(m_window); }, {"employees"});
    Connect(menus.mnuCustomers, [this] { StaffWindows::ShowCustomers(m_window); }, {"customers"});
    Connect(menus.mnuAppointments, [this] { AppointmentWindows::ShowAppointmentList(m_window); }, {"appointments"});
    Connect(menus.mnuAlarms, [this] { BirthdayWindows::Show(m_window); }, {"alarms"});
    Connect(menus.mnuSchoolInfo, [this] { ShowSchoolInfo(); });
    Connect(menus.mnuLanguages, RunCommand(QStringLiteral("ActionUiLanguage")));
    Connect(menus.mnuDbPath, [this] { ChangeDbPath(); });
    Connect(menus.mnuUsers, [this] { ShowUsers(); });
    // The chosen class and the window go to the command together as a two-element list; the
    // chooser offers running classes only.
    Connect(menus.mnuAttendance, WithChosenClass(ClassViewerData::Running, [this](const std::shared_ptr<Class>& chosen) {
                ActionManager::instance().Execute(QStringLiteral("Show class's students"),
                                                  Variant(std::vector<Variant>{Variant::FromObject(chosen), Owner()}));
            }));
    Connect(menus.mnuClassLevels, [this] { ShowCourseTitles(); });
    Connect(menus.mnuRep1, RunCommand(QStringLiteral("Report Score")));
    Connect(menus.mnuExam, RunCommand(QStringLiteral("Report Exam")));
    Connect(menus.mnuRepCanceledSessions, RunCommand(QStringLiteral("ActionReportCanceledSessions")));
    Connect(menus.mnuTempTutors, RunCommand(QStringLiteral("ActionReportTempTutors")));
    // The teachers' demand comes before the class chooser opens, and the closure WithChosenClass
    // returns is run at once; this chooser offers all classes.
    Connect(menus.mnuPrintStudentsPerClass, [this] {
        SecurityManager::instance().Demand(SecurityManager::Teachers);
        WithChosenClass(ClassViewerData::AllClasses, [](const std::shared_ptr<Class>& chosen) {
            ActionManager::instance().Execute(QStringLiteral("ActionReportStudentsInfo"), Variant::FromObject(chosen));
        })();
    });
    // PrintClassList receives the chosen class directly, with no group demand first.
    Connect(menus.mnuClassList, WithChosenClass(ClassViewerData::AllClasses, ModulePF::PrintClassList));
    Connect(menus.mnuStatistics, ModulePF::PrintStatistics);
    Connect(menus.mnuReportStudents, [] {
        // No class: the report covers every student.
        ActionManager::instance().Execute(QStringLiteral("ActionReportStudentsInfo"), Variant());
    });
    // The help is shown without an error report of its own.
    connect(menus.mnuMainHelp, &QAction::triggered, this,
            [this] { HelpViewer::ShowTopic(ModuleStart::HelpFile, ContentsTopic, m_window); });
    // OpenPage takes the address function itself, so the page address is read at each click.
    Connect(menus.mnuOnWeb, OpenPage(&ProductInfo::HomePage));
    Connect(menus.mnuTechSupport, OpenPage(&ProductInfo::SupportPage));
    Connect(menus.mnuSayWhatYouWantToAdd, OpenPage(&ProductInfo::CustomPage));
    Connect(menus.mnuAbout, [this] { ShowAbout(); });
}

void MainCommands::RunListEntry(const QString& key) const
{
    // QHash::value gives an empty std::function for an unknown key, which the test skips, so an
    // unknown key does nothing.
    const Work work = m_listWork.value(key);
    if (work)
        work();
}

void MainCommands::Connect(QAction* item, const Work& work, std::initializer_list<const char*> listKeys)
{
    ConnectHandled(item, &QAction::triggered, this, work);
    // A key given twice keeps only its later work, since QHash::insert overwrites.
    for (const char* key : listKeys)
        m_listWork.insert(QLatin1String(key), work);
}

MainCommands::Work MainCommands::RunCommand(const QString& name) const
{
    // The name is copied into the closure; the owner is computed each time it runs.
    return [this, name] { ActionManager::instance().Execute(name, Owner()); };
}

MainCommands::Work MainCommands::Demanding(qint32 group, void (*work)())
{
    return [group, work] {
        SecurityManager::instance().Demand(group);
        work();
    };
}

MainCommands::Work MainCommands::OpenPage(QString (*address)())
{
    return [address] { Shell::Open(address()); };
}

Variant MainCommands::Owner() const
{
    // Wraps the window as a QWidget pointer, the owner passed to each named command.
    return Variant::FromObject<QWidget*>(m_window);
}

void MainCommands::ShowUsers() const
{
    SecurityManager::instance().Demand(SecurityManager::Administrators);
    // The dialog lives on the stack for the length of Exec and is destroyed when this returns.
    FormUsers users(m_window);
    ModalDialog::Exec(&users);
}

void MainCommands::ShowSchoolInfo() const
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    FormSchoolInfo schoolInfo(m_window);
    ModalDialog::Exec(&schoolInfo);
}

void MainCommands::ChangeDbPath() const
{
    SecurityManager::instance().Demand(SecurityManager::Administrators);
    FormDbPath dbPath(m_window);
    ModalDialog::Exec(&dbPath);
    // The open connection keeps its file; the new path is used when the connection is next opened.
    if (!dbPath.OK())
        return;
    // Only a dialog closed with OK changes the stored path, and CheckStored is called right after
    // each such change.
    Settings::instance().setDbPath(dbPath.PathText());
    SettingsFile::CheckStored();
}

void MainCommands::ShowAbout() const
{
    FormAbout about(m_window);
    ModalDialog::Exec(&about);
}

void MainCommands::ShowClassList() const
{
    // The request is shared with the Select Class command and asks for running and coming classes
    // in a single list, with the window as parent.
    auto request = std::make_shared<ClassViewerData>();
    request->Filter = ClassViewerData::RunningOrComing;
    request->Mode = ClassViewerData::SingleList;
    request->parent = m_window;
    ActionManager::instance().Execute(QStringLiteral("Select Class"), Variant::FromObject(request));
}

void MainCommands::ShowCourseTitles() const
{
    SecurityManager::instance().Demand(SecurityManager::Secretaries);
    FormLevelReference courseTitles(m_window);
    ModalDialog::Exec(&courseTitles);
}

MainCommands::Work MainCommands::WithChosenClass(qint32 filter,
                                                 const std::function<void(const std::shared_ptr<Class>&)>& work) const
{
    return [this, filter, work] {
        // A null result from SelectClass means nothing was chosen and the work is skipped; work is
        // copied into the closure, so the caller's function may go away.
        if (const std::shared_ptr<Class> chosen = ModuleActionHelper::SelectClass(m_window, ClassViewerData::Chooser, filter, {}))
            work(chosen);
    };
}
