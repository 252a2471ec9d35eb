#pragma once

#include <QString>

// One parent of a student: the father's or the mother's data.
struct ParentClass {
    QString name;
    QString Rank;
    QString WorkAddress;
    QString WorkPhone;
    QString CellPhone;
};
