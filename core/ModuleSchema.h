#pragma once

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <vector>

// The building blocks of the schema upgrade. Each statement runs on the shared connection, taken
// anew for it, and no failure of a statement stops the upgrade (the opening of the connection
// included): whatever fails is tried again at the next start, because its probe fails again then.
// A failed probe is the normal sign that a change is due; what counts as the step's failure is a
// probe that still fails after its change ran, which the runner takes to tell the user.
namespace ModuleSchema {

// Runs one statement; true when it ran without failure.
bool TryExecute(const QString& sql);

// Runs a probe, a select of the tables or columns a step needs with no limit of its own, limited
// to one row: true when it ran without failure, that is when they all exist.
bool Probe(const QString& probe);

// One "alter table ... ADD COLUMN" statement per column definition: SQLite adds one column at a
// time, so a step that adds several becomes that sequence.
QStringList AddColumns(const QString& table, const QStringList& columnDefinitions);

// Runs the probe and, only when it fails, the changes in order as one unit, each ignoring its
// own failure; then notes the step as failed when the probe still fails.
void Ensure(const QString& probe, const QStringList& changes);

// Runs the probe and, only when it fails, the change; only when the change succeeds, the
// follow-up, which fills what the change added. Change and follow-up are one unit; the step is
// noted as failed when the probe still fails after them.
void EnsureThen(const QString& probe, const QString& change, const std::function<void()>& followUp);

// Notes the step as failed when the probe fails: for what a statement outside Ensure or a routine
// of another part should have made, neither of which tells its own failure; what that statement
// or routine raised, if anything, is kept as the first cause.
void Expect(const QString& probe, const std::exception_ptr& changeFailure = nullptr);

// The errors that stopped the current step, the first noted failure only; empty when everything
// the step makes stands. Taking them starts the record of the next step.
std::vector<std::exception_ptr> TakeStepFailure();

// Runs another part's routine and ignores anything it raises.
void IgnoreFailure(const std::function<void()>& routine);

}
