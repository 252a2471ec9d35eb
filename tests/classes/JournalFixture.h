#pragma once

#include "ClassesFixture.h"

#include <QDate>

// The classes fixture with the student columns the journal reads and a helper to enrol students.
class JournalFixture : public ClassesFixture {
protected:
    JournalFixture();

    // A stored class on the weekdays from the first to the last day; gives the class record.
    static std::shared_ptr<Class> storeJournalClass(const QString& level, const QString& days, const QDate& first,
                                                    const QDate& last);
    // A live student enrolled in the class; gives its id.
    static qint32 enrol(const std::shared_ptr<Class>& record, const QString& firstName, const QString& surname);
    static double dayOf(const QDate& date);
};
