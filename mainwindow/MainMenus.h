#pragma once

#include <QString>

class LanguageTexts;
class QAction;
class QMainWindow;
class QMenu;

// The main window's menu bar: its menus and items with their captions, shortcuts and command ids.
// Every item that runs something carries a command id from 1 to 100, in the order of the menus.
class MainMenus {
public:
    explicit MainMenus(QMainWindow* window);

    // The captions of section "Menu" of the main window's language file; an item whose key is
    // missing keeps its caption. The About item reads its key and the window caption after it.
    void ApplyLanguage(const LanguageTexts& texts, const QString& windowCaption);
    // The item's command id, or 0 for a menu or separator.
    static qint32 CommandId(const QAction* item);

    QMenu* mnuNew;
    QAction* mnuStudent;
    QAction* mnuClass;
    QAction* mnuTeacher;
    QAction* mnuAddEmployee;
    QAction* mnuAddCustomer;
    QAction* mnuFileSep;
    QAction* mnuExit;
    QMenu* mnuView;
    QAction* mnuStudents;
    QAction* mnuClasses;
    QAction* mnuTeachers;
    QAction* mnuEmployees;
    QAction* mnuCustomers;
    QAction* mnuAppointments;
    QAction* mnuAlarms;
    QAction* mnuSchoolInfo;
    QMenu* mnuTools;
    QAction* mnuAttendance;
    QAction* mnuToolsSep1;
    QAction* mnuLanguages;
    QAction* mnuDbPath;
    QAction* mnuUsers;
    QAction* mnuClassLevels;
    QMenu* mnuReports;
    QAction* mnuRep1;
    QAction* mnuExam;
    QAction* mnuRepCanceledSessions;
    QAction* mnuTempTutors;
    QAction* mnuPrintStudentsPerClass;
    QAction* mnuClassList;
    QAction* mnuReportStudents;
    QAction* mnuStatistics;
    QMenu* mnuHelp;
    QAction* mnuMainHelp;
    QAction* mnuOnWeb;
    QAction* mnuTechSupport;
    QAction* mnuSayWhatYouWantToAdd;
    QAction* mnuHelpSep1;
    QAction* mnuAbout;
};
