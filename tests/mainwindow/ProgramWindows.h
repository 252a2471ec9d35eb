#pragma once

#include "MainWindowFixture.h"
#include "WindowTextCheck.h"

#include "MessageBox.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QMessageBox;
class QWidget;

// One window of the program, opened on the running main window: a menu item, or built on its own;
// with the name of its language files, where it has its own.
struct WindowCase {
    const char* name;
    const char* languageFile;
    const char* menuItem;
    std::function<QWidget*()> build;
    // What the window draws itself, checked in the room it has: texts, list cells, pictures.
    std::function<void(QWidget*, WindowTextCheck&)> drawnTexts = {};
    // Controls that keep their English texts by design, though the language file translates the
    // same words for others.
    QStringList englishByDesign = {};
};

// Every window of the program, each opened the way its opener opens it.
const std::vector<WindowCase>& ProgramWindows();

// A program folder with every shipped language file, and a database with an administrator logged
// in and an appointment to list, on which the program's windows are opened one after another.
class ProgramWindowsFixture : public MainWindowFixture {
protected:
    ProgramWindowsFixture();

    // The interface language as the start routine leaves it: the windows' files and Qt's own texts.
    void useInterfaceLanguage(const QString& language);
    // The main window as the program starts it in the interface language, shown, its commands
    // registered anew.
    std::unique_ptr<MainForm> startIn(const QString& language);
    // The box of the save question with those buttons, shown as every window asks it.
    static std::unique_ptr<QMessageBox> shownQuestion(MessageBox::Buttons buttons);
    // Opens the case's windows on the running main window, hands each to `look` as it first shows,
    // then closes it; gives how many windows were looked at.
    int visit(MainForm& form, const WindowCase& window, const std::function<void(QWidget*)>& look);
};
