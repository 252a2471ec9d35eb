/*
 * Gives each test a database with one teacher, three classes around a fixed day, four live
 * students whose names and phone numbers hold quotes and wildcard characters, and one deleted
 * student, plus helpers that open lists and read or drive their views. The constructor fixes the
 * clock, registers the class command tables and just two student window commands, then inserts the
 * rows; tests register more commands themselves. All reading helpers go through each view's model,
 * and column 1 holds the first name, which select and selectedName match on.
 */
#pragma once

#include "ActionManager.h"
#include "ActionShowStudents.h"
#include "ClassCommands.h"
#include "ClassWindowCommands.h"
#include "Clock.h"
#include "FormStudentList.h"
#include "ScopedSeam.h"
#include "StudentDatabase.h"
#include "StudentWindowCommands.h"
#include "WithDialogs.h"

#include <QLabel>
#include <QTest>
#include <QTreeView>

// Four live students and a deleted one, enrolled in a running, a coming and a finished class of
// one teacher, with the main student list and search results one call away.
// 15 March 2023.
constexpr double Today = 45000;

class StudentListFixture : public WithDialogs<StudentDatabase> {
protected:
    // For the fixture's lifetime the clock returns Today + 0.5; Running spans Today - 10 to Today,
    // Coming starts at Today + 10 and Finished ended at Today - 1.
    StudentListFixture() : m_clock(Clock::seam(), [] { return Today + 0.5; })
    {
        RegisterCommands(ClassCommands::Table());
        RegisterCommands(ClassWindowCommands::Table());
        // Only Show Students and PrepareSearchSql are taken from the student window table.
        for (const CommandEntry& entry : StudentWindowCommands::Table()) {
            if (entry.name == StudentWindowCommands::ShowStudents || entry.name == StudentWindowCommands::PrepareSearchSql)
                RegisterCommands({entry});
        }
        execute("insert into Teachers (id, firstname, surname) values (7, 'Tom', 'Teach')");
        running = addClass("Running", Today - 10, Today, 7);
        coming = addClass("Coming", Today + 10, Today + 50, 7);
        finished = addClass("Finished", Today - 100, Today - 1, 7);
        // The doubled quote stores O'Brien; the phones hold %, _ and x so that searches for those
        // characters can be checked as typed.
        execute("insert into Students (id, firstname, surname, phonehome) values "
                "(1, 'Ann', 'Lee', '5000ff'), (2, 'Bob', 'O''Brien', '555_12'), (3, 'Cat \"Kit\"', 'Jackson', "
                "'555x12'), (4, 'Dan', 'Moor', '50%off')");
        execute("insert into Students (id, firstname, surname, deleted) values (5, 'Eve', 'Gone', 1)");
        // Ann: running and finished; Cat: finished; Dan: coming; Bob: none.
        execute(QStringLiteral("insert into StudentClass (idstudent, idclass) values (1, %1), (1, %2), (3, %2), (4, %3)")
                    .arg(running)
                    .arg(finished)
                    .arg(coming));
    }
    FormStudentList* showStudents()
    {
        // owner is passed as the parent; the window itself comes from
        // ActionShowStudents::MainList.
        ActionManager::instance().Execute("Show Students", Variant::FromObject<QWidget*>(&owner));
        return ActionShowStudents::MainList();
    }
    // A search result window on every live student, as the search with no terms opens it.
    FormStudentList* searchAll()
    {
        auto* window = new FormStudentList(&owner);
        window->MakeSearchResult();
        window->setSql("select * from Students where [deleted]=false ");
        window->show();
        return window;
    }

    static QTreeView* students(QWidget* window) { return window->findChild<QTreeView*>("lstStudents"); }
    static QTreeView* classes(QWidget* window) { return window->findChild<QTreeView*>("lstClasses"); }
    // What a list shows, read from its model as a view draws it.
    static int rowCount(const QTreeView* list) { return list->model()->rowCount(); }
    static QString text(const QTreeView* list, int row, int column)
    {
        return list->model()->index(row, column).data().toString();
    }
    // -1 when the view has no current index.
    static int currentRow(const QTreeView* list) { return list->currentIndex().isValid() ? list->currentIndex().row() : -1; }
    static void setCurrentRow(QTreeView* list, int row) { list->setCurrentIndex(list->model()->index(row, 0)); }
    // Each row as its number and first name.
    static QStringList rowsOf(QTreeView* list, int second = 1)
    {
        QStringList rows;
        for (int row = 0; row < rowCount(list); ++row)
            rows << text(list, row, 0) + " " + text(list, row, second);
        return rows;
    }
    static QString selectedName(QWidget* window)
    {
        const int row = currentRow(students(window));
        // Empty when no row is current.
        return row >= 0 ? text(students(window), row, 1) : QString();
    }
    static QStringList panels(QWidget* window)
    {
        QStringList texts;
        for (const char* name : {"students", "enrolled", "notenrolled", "oldenrolled"})
            texts << window->findChild<QLabel*>(name)->text();
        return texts;
    }
    // Sets the current row and emits clicked as a user's click would, for the first row whose
    // first name matches; FAIL returns from this helper only, so the calling test goes on with a
    // recorded failure.
    static void select(QWidget* window, const QString& firstName)
    {
        QTreeView* list = students(window);
        for (int row = 0; row < rowCount(list); ++row) {
            if (text(list, row, 1) == firstName) {
                setCurrentRow(list, row);
                emit list->clicked(list->model()->index(row, 0));
                return;
            }
        }
        FAIL() << "no row " << firstName.toStdString();
    }

    QWidget owner;
    // Class ids assigned by addClass in the constructor.
    qint32 running = 0;
    qint32 coming = 0;
    qint32 finished = 0;

private:
    ScopedSeam<double()> m_clock;
};
