#pragma once

#include <QString>

// The final marks, certificate number and note of one student in one class.
struct ClassStudentData {
    qint32 sid = 0;
    qint32 cid = 0;
    qint16 Mark1 = 0;
    qint16 Mark2 = 0;
    QString Notes;
    qint16 CertNo = 0;
};
