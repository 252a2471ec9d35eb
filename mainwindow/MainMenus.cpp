/*
 * Builds the main window's menu bar, New, View, Tools, Reports and Help in that order, keeping
 * each menu and item as a named member. After the items exist the constructor numbers them, and
 * CommandId reads that number back; MainForm looks items up by it. ApplyLanguage later replaces
 * captions with interface-language texts, keeping each current one the language file lacks. Each
 * item's initializer adds to its menu's member, so every menu must be declared before its items.
 */
#include "MainMenus.h"

#include "LanguageTexts.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace {

QMenu* Menu(QMainWindow* window, const char* name, const char* caption)
{
    QMenu* menu = window->menuBar()->addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QLatin1String(name));
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

// The default shortcut is an empty key sequence, so items given none have none.
QAction* Item(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QLatin1String(name));
    item->setShortcut(shortcut);
    return item;
}

// A hidden item still takes a command number in the constructor; only lookups that skip hidden
// items pass it by.
QAction* Hidden(QMenu* menu, const char* name, const char* caption)
{
    QAction* item = Item(menu, name, caption);
    item->setVisible(false);
    return item;
}

// Separators are named but get no command number.
QAction* Separator(QMenu* menu, const char* name)
{
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

}

MainMenus::MainMenus(QMainWindow* window)
    : mnuNew(Menu(window, "mnuNew", "&New")),
      mnuStudent(Item(mnuNew, "mnuStudent", " &Student", QKeySequence(Qt::CTRL | Qt::Key_S))),
      mnuClass(Item(mnuNew, "mnuClass", " C&lass", QKeySequence(Qt::CTRL | Qt::Key_L))),
      mnuTeacher(Item(mnuNew, "mnuTeacher", " &Teacher", QKeySequence(Qt::CTRL | Qt::Key_T))),
      mnuAddEmployee(Item(mnuNew, "mnuAddEmployee", " Employee")),
      mnuAddCustomer(Hidden(mnuNew, "mnuAddCustomer", " Customer")),
      mnuFileSep(Separator(mnuNew, "mnuFileSep")),
      mnuExit(Item(mnuNew, "mnuExit", " Exit")),
      mnuView(Menu(window, "mnuView", "&View")),
      mnuStudents(Item(mnuView, "mnuStudents", "Students")),
      mnuClasses(Item(mnuView, "mnuClasses", "&Classes")),
      mnuTeachers(Item(mnuView, "mnuTeachers", "&Teachers")),
      mnuEmployees(Item(mnuView, "mnuEmployees", "&Employees")),
      mnuCustomers(Hidden(mnuView, "mnuCustomers", "Customers")),
      mnuAppointments(Item(mnuView, "mnuAppointments", "Appointments")),
      mnuAlarms(Item(mnuView, "mnuAlarms", "Birthday")),
      mnuSchoolInfo(Item(mnuView, "mnuSchoolInfo", "School Information")),
      mnuTools(Menu(window, "mnuTools", "&Tools")),
      mnuAttendance(Item(mnuTools, "mnuAttendance", " &Attendance")),
      mnuToolsSep1(Separator(mnuTools, "mnuToolsSep1")),
      mnuLanguages(Item(mnuTools, "mnuLanguages", " UI Language")),
      mnuDbPath(Item(mnuTools, "mnuDbPath", " DB Path")),
      mnuUsers(Item(mnuTools, "mnuUsers", " Users")),
      mnuClassLevels(Item(mnuTools, "mnuClassLevels", " Course Titles")),
      mnuReports(Menu(window, "mnuReports", "&Reports")),
      mnuRep1(Hidden(mnuReports, "mnuRep1", " Scores")),
      mnuExam(Hidden(mnuReports, "mnuExam", " Exam Score")),
      mnuRepCanceledSessions(Hidden(mnuReports, "mnuRepCanceledSessions", " Canceled Sessions")),
      mnuTempTutors(Hidden(mnuReports, "mnuTempTutors", " Temporary Tutors")),
      mnuPrintStudentsPerClass(Item(mnuReports, "mnuPrintStudentsPerClass", " Print Students per Class")),
      mnuClassList(Item(mnuReports, "mnuClassList", " Class List")),
      mnuReportStudents(Item(mnuReports, "mnuReportStudents", " Students Info")),
      mnuStatistics(Hidden(mnuReports, "mnuStatistics", " Statistics")),
      mnuHelp(Menu(window, "mnuHelp", "&Help")),
      mnuMainHelp(Item(mnuHelp, "mnuMainHelp", " &Contents...", QKeySequence(Qt::Key_F1))),
      mnuOnWeb(Item(mnuHelp, "mnuOnWeb", " On the Web")),
      mnuTechSupport(Item(mnuHelp, "mnuTechSupport", " Technical Support")),
      mnuSayWhatYouWantToAdd(Item(mnuHelp, "mnuSayWhatYouWantToAdd", " Order Customization")),
      mnuHelpSep1(Separator(mnuHelp, "mnuHelpSep1")),
      mnuAbout(Item(mnuHelp, "mnuAbout", "&About KORVID"))
{
    // The item is designed with its check mark set, and no click takes the mark away.
    mnuStudent->setCheckable(true);
    mnuStudent->setChecked(true);
    // Any toggle, on or off, sets the check mark again.
    QObject::connect(mnuStudent, &QAction::toggled, mnuStudent, [item = mnuStudent] { item->setChecked(true); });
    // Numbers run on across menus from 1 in bar order, counting hidden items and skipping
    // separators: the New menu gives Student 1 to Customer 5 and Exit 6, View starts at 7, and the
    // About item ends on 32.
    qint32 commandId = 1;
    for (QAction* menu : window->menuBar()->actions()) {
        // Every bar action here comes from Menu, so each has a menu.
        for (QAction* item : menu->menu()->actions()) {
            if (!item->isSeparator())
                item->setData(commandId++);
        }
    }
}

void MainMenus::ApplyLanguage(const LanguageTexts& texts, const QString& windowCaption)
{
    // Items not in this table, such as Customer, Canceled Sessions and Temporary Tutors, keep
    // their texts; the About item is handled below.
    const std::pair<QAction*, const char*> captions[] = {
        {mnuNew->menuAction(), "new"},
        {mnuStudent, "new_student"},
        {mnuClass, "new_class"},
        {mnuTeacher, "new_teacher"},
        {mnuAddEmployee, "new_employee"},
        {mnuExit, "exit"},
        {mnuView->menuAction(), "view"},
        {mnuStudents, "view_students"},
        {mnuClasses, "view_classes"},
        {mnuTeachers, "view_teachers"},
        {mnuEmployees, "view_employees"},
        {mnuCustomers, "view_customers"},
        {mnuAppointments, "view_appointments"},
        {mnuAlarms, "view_birthdays"},
        {mnuSchoolInfo, "view_schoolinfo"},
        {mnuTools->menuAction(), "tools"},
        {mnuAttendance, "tools_attendance"},
        {mnuDbPath, "tools_dbpath"},
        {mnuUsers, "tools_users"},
        {mnuClassLevels, "tools_coursetitles"},
        {mnuLanguages, "tools_languages"},
        {mnuReports->menuAction(), "reports"},
        {mnuRep1, "reports_scores"},
        {mnuExam, "reports_examscore"},
        {mnuPrintStudentsPerClass, "reports_printstudentsperclass"},
        {mnuClassList, "reports_classlist"},
        {mnuReportStudents, "reports_studentsinfo"},
        {mnuStatistics, "reports_statistics"},
        {mnuHelp->menuAction(), "help"},
        {mnuMainHelp, "help_contents"},
        {mnuOnWeb, "help_ontheweb"},
        {mnuTechSupport, "help_technicalsupport"},
        {mnuSayWhatYouWantToAdd, "help_ordercustomization"},
    };
    const QString section = QStringLiteral("Menu");
    // The current text is the fallback, so a later call with a language lacking a key keeps the
    // previous language's caption.
    for (const auto& [item, key] : captions)
        item->setText(texts.Text(section, QLatin1String(key), item->text()));
    const QString about = texts.Text(section, QStringLiteral("help_about"), QString());
    // Only a language with help_about changes the item: a text "About" and a window title "Schule
    // DB" give "About Schule DB".
    if (!about.isEmpty())
        mnuAbout->setText(about + QLatin1Char(' ') + windowCaption);
}

qint32 MainMenus::CommandId(const QAction* item)
{
    // An item without data reads 0, so 0 means no command; numbered items start at 1.
    return item->data().toInt();
}
