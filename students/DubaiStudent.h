#pragma once

#include <QString>

// A student's extended personal data, kept in the second block of columns of Students.
struct DubaiStudent {
    QString m_PhoneMather;
    QString m_PhoneFather;
    QString m_Fax;
    QString m_SecondName;
    QString m_FullName;
    QString m_PlacementTest;
    QString m_Note;
    QString m_POBox;
    QString m_Nationality;
    // The date of birth as a day number; 0 stands for none.
    double m_DOB = 0;
    // The number given once when the numbering column was added; a list's running number is
    // never stored here.
    qint32 m_SNum = 0;
    QString FathersJob;
    QString HowHear;
};
