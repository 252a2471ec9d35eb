#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The building blocks of the schema upgrade. Each statement runs on the shared connection, taken
// anew for it, and no failure is ever reported (the opening of the connection included): whatever
// fails is tried again at the next start, because its probe fails again then.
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
// own failure.
void Ensure(const QString& probe, const QStringList& changes);

// Runs the probe and, only when it fails, the change; only when the change succeeds, the
// follow-up, which fills what the change added. Change and follow-up are one unit.
void EnsureThen(const QString& probe, const QString& change, const std::function<void()>& followUp);

// Runs another part's routine and ignores anything it raises.
void IgnoreFailure(const std::function<void()>& routine);

}
