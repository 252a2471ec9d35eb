#pragma once

#include "ImageList.h"
#include "LanguageTexts.h"
#include "MainMenus.h"

#include <QMainWindow>

class CommandListView;
class MainCommands;
class QListWidgetItem;
class QTimer;

// The program's main window: the command list and the menus from which every subsystem is
// reached. Creating it loads it: it brings the database up to date, takes its saved place (which
// shows it) and the interface language, fills its command list and menus, registers the named
// commands and starts its timer. Closing it ends the run. A database that cannot be brought up to
// date stops the making of the window, before it ever shows, with the error that says why.
class MainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    // Puts picture number picture of the menu pictures on the first shown menu item of the
    // window's menu bar whose caption contains the caption (letter case counts): the lowest menu,
    // and in it the lowest command id. Gives that command id, or -1 when no item matches.
    qint32 SetIconForMenuItem(QMainWindow* window, const QString& caption, qint32 picture);
    // The birthday entry of the command list shows the burning candles while hot; raises when the
    // list has no birthday entry.
    void SetBirthdaysHot(bool hot);

    // Runs the Students menu item's work and reports its error itself. Nothing in the window calls
    // it: the menu item and the command-list entry run the same work under their own reports.
    void ShowStudents();

    // Brings the database up to date at every start; raises an UnusableDatabase when a step leaves
    // what it makes missing, which ends the load and the making of the window.
    static void UpgradeDatabaseSchema();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Load();
    void ApplySettings();
    void SaveSettings();
    void ApplyLanguage();
    void FillCommandList();
    void SetMenuIcons();
    void DispatchListItem(QListWidgetItem* entry);
    // Each tick lets the birthday reminder check.
    void OnTimer();

    ImageList ImageList1;
    ImageList ImageList2;
    CommandListView* lstCommands;
    MainMenus m_menus;
    MainCommands* m_commands;
    QTimer* Timer;
    LanguageTexts m_language;
};
