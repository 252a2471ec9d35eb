#pragma once

#include <QString>
#include <QStringList>

// The terms of a student search and the statement built from them.
struct SearchData {
    QString FirstName;
    QString Surname;
    QString PhomeHome;
    // Searched in the mother's mobile number, not the student's own.
    QString PhoneMobile;
    bool UseAnd = false;
    // 0 contains the term, 2 begins with it, anything else ends with it.
    qint32 Pattern = 0;
    // The built statement, with a "?" per term; left as it was when the search was cancelled.
    QString finalSql;
    // The patterns bound to the statement's markers, in order.
    QStringList Parameters;
};
