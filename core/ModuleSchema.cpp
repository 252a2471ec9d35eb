#include "ModuleSchema.h"

#include "Connection.h"
#include "FileError.h"
#include "ModuleActionHelper.h"

#include <algorithm>
#include <utility>

namespace {

// The errors that stopped the current step, kept until the runner takes them.
std::vector<std::exception_ptr>& stepFailure()
{
    static std::vector<std::exception_ptr> causes;
    return causes;
}

std::exception_ptr attempt(const std::function<void()>& action)
{
    try {
        action();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

bool succeeds(const std::function<void()>& action)
{
    return !attempt(action);
}

std::exception_ptr execute(const QString& sql)
{
    return attempt([&] { ModuleActionHelper::GetConnection().Execute(sql); });
}

std::exception_ptr probe(const QString& probe)
{
    // Reading at most one row keeps the start as short for a large school as for a small one.
    return execute(probe.trimmed() + QStringLiteral(" limit 1"));
}

bool liesInTheFile(const std::exception_ptr& cause)
{
    try {
        std::rethrow_exception(cause);
    } catch (const ado::FileError&) {
        return true;
    } catch (...) {
        return false;
    }
}

bool readOnlyFile()
{
    try {
        return ado::IsReadOnly(ModuleActionHelper::GetConnection());
    } catch (...) {
        return false;
    }
}

// Only the first failure of a step is kept: it is the one that tells why the step failed. A
// missing table that a routine of another part could not make says nothing of the reason, while
// a file opened for reading only does.
void note(std::vector<std::exception_ptr> causes)
{
    if (!stepFailure().empty())
        return;
    std::erase(causes, nullptr);
    if (std::none_of(causes.begin(), causes.end(), liesInTheFile) && readOnlyFile())
        causes.push_back(std::make_exception_ptr(ado::FileError(ado::FileProblem::ReadOnly, AppError::DatabaseError,
                                                                QStringLiteral("attempt to write a readonly database"))));
    stepFailure() = std::move(causes);
}

// After a change, the probe tells whether what the step needs now stands.
void expectAfter(const QString& probeSql, const std::exception_ptr& changeFailure)
{
    if (const std::exception_ptr probeFailure = probe(probeSql))
        note({changeFailure, probeFailure});
}

// A statement that fails inside the transaction does not end it, so the unit keeps the meaning
// of "each failure ignored"; what it adds is that a start interrupted midway leaves the whole
// change to be tried again.
void runAsOneUnit(const std::function<void()>& change)
{
    const bool begun = succeeds([] { ModuleActionHelper::GetConnection().BeginTrans(); });
    succeeds(change);
    if (begun)
        succeeds([] { ModuleActionHelper::GetConnection().CommitTrans(); });
}

}

namespace ModuleSchema {

bool TryExecute(const QString& sql)
{
    return !execute(sql);
}

bool Probe(const QString& probeSql)
{
    return !probe(probeSql);
}

QStringList AddColumns(const QString& table, const QStringList& columnDefinitions)
{
    QStringList statements;
    for (const QString& definition : columnDefinitions)
        statements << QStringLiteral("alter table %1 ADD COLUMN %2").arg(table, definition);
    return statements;
}

void Ensure(const QString& probeSql, const QStringList& changes)
{
    if (Probe(probeSql))
        return;
    std::exception_ptr changeFailure;
    runAsOneUnit([&] {
        for (const QString& change : changes) {
            std::exception_ptr failure = execute(change);
            if (!changeFailure)
                changeFailure = std::move(failure);
        }
    });
    expectAfter(probeSql, changeFailure);
}

void EnsureThen(const QString& probeSql, const QString& change, const std::function<void()>& followUp)
{
    if (Probe(probeSql))
        return;
    std::exception_ptr changeFailure;
    runAsOneUnit([&] {
        changeFailure = execute(change);
        if (!changeFailure)
            followUp();
    });
    expectAfter(probeSql, changeFailure);
}

void Expect(const QString& probeSql, const std::exception_ptr& changeFailure)
{
    expectAfter(probeSql, changeFailure);
}

std::vector<std::exception_ptr> TakeStepFailure()
{
    return std::exchange(stepFailure(), {});
}

void IgnoreFailure(const std::function<void()>& routine)
{
    succeeds(routine);
}

}
