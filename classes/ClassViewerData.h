#pragma once

#include "Class.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

// The request and answer of "Select Class": which classes the class list or chooser offers, and
// the class the user chose.
struct ClassViewerData {
    // The classes shown; every load of the window replaces them.
    std::vector<std::shared_ptr<Class>> Classes;
    // The filter of "Fill Classes DB"; the window writes the user's choice back here.
    qint32 Filter = 0;
    // 1 the single modeless class list window; anything else a modal chooser.
    qint32 Mode = 0;
    QPointer<QWidget> parent;
    std::vector<qint32> ExcludeClasses;
    // The chosen class, or nothing.
    std::shared_ptr<Class> SelectedClass;
};
