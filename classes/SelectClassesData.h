#pragma once

#include "Class.h"

#include <QtGlobal>
#include <memory>
#include <vector>

// The request of "Fill Classes DB": which classes to load and the list that receives them.
struct SelectClassesData {
    // 1 all classes, 2 running today, 3 running today or starting later, 4 starting today or later.
    qint32 flt = 0;
    // The command appends to it and never clears it.
    std::vector<std::shared_ptr<Class>> col;
    // The ids of the classes to leave out.
    std::vector<qint32> ExcludeClasses;
};
