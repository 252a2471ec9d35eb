#pragma once

#include "RowClaim.h"

#include <QString>
#include <QStringList>

// Two copies of the program may hold the same record at once. Every table whose rows a window
// loads, edits and saves back carries a column "rowversion" that each save raises by one. A save
// or delete names the version it loaded, so one over a row that another copy stored or deleted
// meanwhile changes nothing and is refused with a message, instead of silently writing back stale
// values.
//
// The rule for every such save and delete, inside the one transaction of its road:
//   RowVersion::Claim with the loaded version, then the record's own writes;
// on success the record keeps loaded + 1 as its version. An insert stores version 0 (the column's
// default). These are the shared connection's forms of ado::RowClaim.
namespace RowVersion {

inline const QString Column = QStringLiteral("rowversion");
// The column's definition in a create or alter statement; older copies insert without naming it.
inline const QString Definition = QStringLiteral("rowversion INTEGER NOT NULL DEFAULT 0");
// Inside a save's transaction: raises the version of the row `id` of `table` when it still holds
// `loaded`, and otherwise raises 666 naming the record (`what`, for example "The student \"Ann
// Lee\""): that it was changed in another copy when a live row is still there (`liveCondition` is
// the table's own test for a live row, "" when it has none), or that it no longer exists. The
// transaction holds the write lock from its start, so nothing can change the row between this
// claim and the save's own statements; on success the caller keeps loaded + 1 once the
// transaction has committed. `intent` chooses the words of the refusal (see ado::RowClaim::Intent).
void Claim(const QString& table, qint64 id, qint64 loaded, const QString& liveCondition, const QString& source,
           const QString& what, ado::RowClaim::Intent intent = ado::RowClaim::Intent::Save);

// The schema change that adds the column to `table` when it lacks it; for a subsystem's steps.
QStringList AddTo(const QString& table);

}
