#pragma once

#include "Variant.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <initializer_list>
#include <memory>

class Class;
class MainMenus;
class QAction;
class QMainWindow;

// What the main window's menu items and command-list entries do. An entry runs the work of the
// matching menu item; an item whose command is not registered does nothing.
class MainCommands : public QObject {
    Q_OBJECT

public:
    MainCommands(QMainWindow* window, const MainMenus& menus);

    // The work of the command-list entry with that key; a key without work does nothing. What the
    // work raises passes to the caller.
    void RunListEntry(const QString& key) const;

private:
    using Work = std::function<void()>;

    // A click on the item runs the work under its own error report; the list keys run it too.
    void Connect(QAction* item, const Work& work, std::initializer_list<const char*> listKeys = {});
    Work RunCommand(const QString& name) const;
    // Asks for the group, then runs the work.
    static Work Demanding(qint32 group, void (*work)());
    static Work OpenPage(QString (*address)());
    Variant Owner() const;
    void ShowUsers() const;
    void ShowSchoolInfo() const;
    void ChangeDbPath() const;
    void ShowAbout() const;
    void ShowClassList() const;
    void ShowCourseTitles() const;
    // Asks for a class with the chooser and runs the work with it; no choice, nothing happens.
    Work WithChosenClass(qint32 filter, const std::function<void(const std::shared_ptr<Class>&)>& work) const;

    QMainWindow* m_window;
    QHash<QString, Work> m_listWork;
};
