#pragma once

#include <QString>

// The family record a student is linked to (table T03); id 0 while the student has none stored.
struct FamilyRecord {
    qint32 id = 0;
    QString name;
    QString fpw;
    QString mpw;
};
