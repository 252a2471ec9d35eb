#pragma once

#include "Appointment.h"
#include "Clock.h"
#include "ProgramFolderFixture.h"
#include "QueryRows.h"
#include "ScopedSeam.h"

#include <QDate>
#include <QString>
#include <memory>
#include <vector>

// An empty database file brought up by the appointment book's own schema step, with the clock
// standing at 15 May 2024, 10:30.
class AppointmentDatabase : public ProgramFolderFixture, protected StoredRows {
protected:
    AppointmentDatabase();

    // The day number of today plus the offset in days.
    static double day(int offset);
    static void execute(const QString& sql);
    // A row stored directly, with only the caller, the day and the time; gives its id.
    static qint64 store(const QString& caller, double date, double time);
    // Makes the next stored appointment's id the number given.
    static void continueIdsFrom(qint64 lastId);
    // Makes every insert into Appointments fail until the hook is removed.
    static void failInserts(bool fail);
    // The appointments LoadBatch gives, in its order.
    static std::vector<std::shared_ptr<Appointment>> loadAll();

    static const QDate Today;

    double now;
    ScopedSeam<double()> clock;
};
