/*
 * Checks the shared command registry: commands are registered under the name set on them, then
 * looked up and run only by that exact, case-sensitive name, and a name already taken is refused.
 * Each test registers NotingAction objects through the fixture's add. All of them write into the
 * fixture's runs list, so a test reads back which command ran and with which argument. The
 * MessageBoxRecorder member captures boxes, so tests can assert that misses and errors passing
 * through Execute show none.
 */
#include "ActionManager.h"
#include "AppError.h"
#include "MessageBoxRecorder.h"
#include "ProgramFolderFixture.h"

#include <QStringList>
#include <memory>

namespace {

// A command that keeps the name it is given and notes each run with its argument.
class NotingAction : public IAction {
public:
    // Keeps a reference to the caller's list rather than a copy, so every run is seen by whoever
    // owns the list.
    NotingAction(QString tag, QStringList& runs) : m_tag(std::move(tag)), m_runs(runs) {}

    QString name() const override { return m_name; }
    void setName(const QString& name) override { m_name = name; }
    // Each run appends tag, colon, argument text; for example, tag students with argument first
    // gives students:first.
    void Execute(Variant par) override { m_runs << m_tag + QLatin1Char(':') + par.toText(); }

private:
    QString m_tag;
    QStringList& m_runs;
    // Empty until setName is called; name() returns whatever was set last.
    QString m_name;
};

class ActionManagerTest : public ProgramFolderFixture {
protected:
    // The name is set before ownership moves to the manager, so it is already in place when Add
    // registers the command. The unique_ptr is empty after the move.
    void add(const QString& name, const QString& tag)
    {
        auto command = std::make_unique<NotingAction>(tag, runs);
        command->setName(name);
        actions.Add(std::move(command));
    }

    // A reference to the one shared manager, not a fresh manager per test.
    ActionManager& actions = ActionManager::instance();
    QStringList runs;
    MessageBoxRecorder boxes;
};

}

// Only the two exact spellings run. Variants differing in letter case or by a trailing space, the
// empty name and an unknown name do nothing and raise nothing, and action() gives nullptr for
// them.
TEST_F(ActionManagerTest, CommandsRunByTheirExactNameOnly)
{
    add("Show Students", "students");
    add("Show Classes", "classes");

    actions.Execute("Show Students", "first");
    actions.Execute("Show Classes", "second");
    // An exception here would fail the test, so the loop also proves that a miss is silent.
    for (const char* name : {"show students", "SHOW STUDENTS", "Show Students ", "", "Show Teachers"})
        actions.Execute(name, "never");

    EXPECT_EQ(runs, QStringList({"students:first", "classes:second"}));
    EXPECT_EQ(actions.action("show students"), nullptr);
    EXPECT_EQ(actions.action(""), nullptr);
    ASSERT_NE(actions.action("Show Classes"), nullptr);
    EXPECT_EQ(actions.action("Show Classes")->name(), "Show Classes");
    EXPECT_TRUE(boxes.shown().empty());
}

// A second command with an identical name is refused with number 666, and one differing only in
// letter case with InternalError. Neither replaces or joins the first.
TEST_F(ActionManagerTest, ANameTakenAlreadyIsRefusedAndTheFirstCommandStays)
{
    const struct {
        QString name;
        qint32 number;
        QString description;
    } cases[] = {
        {"Show Students", 666, "Action 'Show Students' is already in the collection"},
        {"show STUDENTS", AppError::InternalError,
         "The command name 'show STUDENTS' differs from a registered one only in letter case"},
    };
    add("Show Students", "first");
    for (const auto& c : cases) {
        try {
            add(c.name, "second");
            ADD_FAILURE() << "accepted " << qPrintable(c.name);
        } catch (const AppError& error) {
            EXPECT_EQ(error.number(), c.number) << qPrintable(c.name);
            EXPECT_EQ(error.description(), c.description);
        }
        // Checked after each case: the case-variant name must not be registered.
        EXPECT_EQ(actions.action("show STUDENTS"), nullptr);
    }
    // Only the first command's tag appears, so neither refused command took part.
    actions.Execute("Show Students", "x");
    EXPECT_EQ(runs, QStringList{"first:x"});
}

// The command receives its own Variant. Writing through the shared_ptr inside it changes the
// caller's QString, but reassigning par leaves the caller's argument holding the same pointer.
TEST_F(ActionManagerTest, TheArgumentIsACopyHoldingTheCallersObjects)
{
    // Stands for a search command: it fills the caller's record and cannot replace the argument.
    class FillingAction : public IAction {
    public:
        QString name() const override { return "Search"; }
        void setName(const QString&) override {}
        void Execute(Variant par) override
        {
            *par.object<std::shared_ptr<QString>>() = "select * from Students";
            // Reassigns only this copy; the assertions below find the caller's variant unchanged.
            par = Variant("replaced");
        }
    };
    actions.Add(std::make_unique<FillingAction>());
    const auto query = std::make_shared<QString>();
    Variant argument = Variant::FromObject(query);

    actions.Execute("Search", argument);

    EXPECT_EQ(*query, "select * from Students");
    ASSERT_TRUE(argument.holds<std::shared_ptr<QString>>());
    EXPECT_EQ(argument.object<std::shared_ptr<QString>>(), query);
}

// An AppError thrown inside a command comes out of Execute as it was and shows no box, so the
// caller decides how to report it.
TEST_F(ActionManagerTest, WhatACommandRaisesReachesTheCaller)
{
    class FailingAction : public IAction {
    public:
        QString name() const override { return "Select Class"; }
        void setName(const QString&) override {}
        void Execute(Variant) override { throw AppError(666, "ActionSelectClass", "No class"); }
    };
    actions.Add(std::make_unique<FailingAction>());
    try {
        actions.Execute("Select Class", Variant());
        ADD_FAILURE() << "nothing raised";
    } catch (const AppError& error) {
        EXPECT_EQ(error.description(), "No class");
    }
    EXPECT_TRUE(boxes.shown().empty());
}

