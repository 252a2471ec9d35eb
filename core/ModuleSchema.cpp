#include "ModuleSchema.h"

#include "Connection.h"
#include "ModuleActionHelper.h"

namespace {

bool succeeds(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (...) {
        return false;
    }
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
    return succeeds([&] { ModuleActionHelper::GetConnection().Execute(sql); });
}

bool Probe(const QString& probe)
{
    // Reading at most one row keeps the start as short for a large school as for a small one.
    return TryExecute(probe.trimmed() + QStringLiteral(" limit 1"));
}

QStringList AddColumns(const QString& table, const QStringList& columnDefinitions)
{
    QStringList statements;
    for (const QString& definition : columnDefinitions)
        statements << QStringLiteral("alter table %1 ADD COLUMN %2").arg(table, definition);
    return statements;
}

void Ensure(const QString& probe, const QStringList& changes)
{
    if (Probe(probe))
        return;
    runAsOneUnit([&] {
        for (const QString& change : changes)
            TryExecute(change);
    });
}

void EnsureThen(const QString& probe, const QString& change, const std::function<void()>& followUp)
{
    if (Probe(probe))
        return;
    runAsOneUnit([&] {
        if (TryExecute(change))
            followUp();
    });
}

void IgnoreFailure(const std::function<void()>& routine)
{
    succeeds(routine);
}

}
