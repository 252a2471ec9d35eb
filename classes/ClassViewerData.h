#pragma once

#include "Class.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

// The request and answer of "Select Class": which classes the class list or chooser offers, and
// the class the user chose.
struct ClassViewerData {
    // How the class window is shown.
    enum Mode : qint32 { SingleList = 1, Chooser = 2 };
    // Which classes "Fill Classes DB" loads.
    enum Filter : qint32 { AllClasses = 1, Running = 2, RunningOrComing = 3, StartingFromToday = 4 };

    // The classes shown; every load of the window replaces them.
    std::vector<std::shared_ptr<Class>> Classes;
    // The filter of "Fill Classes DB"; the window writes the user's choice back here.
    qint32 Filter = 0;
    // SingleList, the one modeless class list window; anything else a modal chooser.
    qint32 Mode = 0;
    // The window that asks; the class window is owned by it.
    QPointer<QObject> parent;
    std::vector<qint32> ExcludeClasses;
    // The chosen class, or nothing.
    std::shared_ptr<Class> SelectedClass;
};
