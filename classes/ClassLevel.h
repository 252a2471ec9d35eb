#pragma once

#include <QString>

// One course title and its position in the ordered list, counted from 0.
struct ClassLevel {
    qint32 level = 0;
    QString name;
};
