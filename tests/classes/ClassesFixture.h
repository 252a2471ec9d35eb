#pragma once

#include "Class.h"
#include "Clock.h"
#include "MessageBoxRecorder.h"
#include "ProgramFolderFixture.h"
#include "QueryRows.h"
#include "ScopedSeam.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// The shipped database brought up by the schema upgrade, a secretary logged in, the class
// commands registered and the clock standing at 15 May 2024, 10:30.
class ClassesFixture : public ProgramFolderFixture, protected StoredRows {
protected:
    ClassesFixture();

    // The day number of today plus the offset in days.
    static double day(int offset);
    static void execute(const QString& sql);
    // A stored class, inserted directly, with its times of day; gives its id.
    static qint32 storeClass(const QString& level, int startOffset, int endOffset, qint32 teacherId = 0,
                             double timeStart = 0.75, double timeEnd = 0.875);
    // A class record as the commands take it.
    static std::shared_ptr<Class> newClass(const QString& level, int startOffset, int endOffset);
    // The stored class as "Fill Classes DB" loads it among all classes; none when it is not listed.
    static std::shared_ptr<Class> loaded(qint32 id);
    // Registers a "Fill Teacher List" that lists the teachers given as id, first name and surname.
    static void registerTeachers(const std::vector<std::tuple<qint32, QString, QString>>& teachers);
    // Puts the shipped language file into the program folder and chooses the language.
    void useLanguageFile(const QString& name, const QString& language) const;

    static const QDate Today;

    double now;
    ScopedSeam<double()> clock;
    MessageBoxRecorder boxes;
};
