#pragma once

#include "AppError.h"
#include "Clock.h"
#include "MessageBoxRecorder.h"
#include "ProgramFolderFixture.h"
#include "QueryRows.h"
#include "ScopedSeam.h"
#include "Teacher.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

// The starting database brought up by the staff tables' schema steps, a secretary logged in, the
// staff storage commands registered and the clock standing at 15 May 2024, 10:30.
class StaffFixture : public ProgramFolderFixture, protected StoredRows {
protected:
    StaffFixture();
    ~StaffFixture() override;

    static void execute(const QString& sql);
    // A person as the editor would hand it to the storing commands.
    static std::shared_ptr<Teacher> person(const QString& firstName, const QString& surname, qint32 kind = 0);
    // Stores a new person through "New Teacher DB" inside a transaction, as the editor does.
    static std::shared_ptr<Teacher> store(const QString& firstName, const QString& surname, qint32 kind = 0);
    // Runs the storing command, as the editor does; the command holds its own transaction.
    static void save(const QString& command, const std::shared_ptr<Teacher>& record);
    // The persons of the kind as "Fill Teacher List" gives them.
    static TeacherList fill(qint32 kind);
    // The error the work raises; fails the test when it raises none.
    static AppError raised(const std::function<void()>& work);
    // Makes every statement that contains the text fail, until the test ends.
    static void failStatementsContaining(const QString& text);

    static const QDate Today;

    double now;
    ScopedSeam<double()> clock;
    MessageBoxRecorder boxes;
};
