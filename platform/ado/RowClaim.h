#pragma once

#include <QString>

namespace ado {

class Connection;

// The row of a loaded record in a table whose column "rowversion" every save raises by one.
struct VersionedRow {
    QString table;
    // The record's id column and id.
    QString key;
    qint64 id = 0;
    // The table's own test for a live row ("[deleted]=false"), "" when it has none.
    QString liveCondition;
};

// Two copies of the program may hold the same record at once: every save and delete of a loaded
// record first claims the version it was loaded with, so a row that another copy stored or
// deleted meanwhile is refused with a message instead of silently written over.
namespace RowClaim {

// What the claim is made for. A refused delete or change made from a list that is read again after
// the refusal says that nothing was deleted or changed and that the list shows what is stored: the
// user opened and typed nothing.
enum class Intent { Save, DeleteFromList, ChangeFromList };

// Inside a save's transaction: raises the row's version when it still holds `loaded`, and refuses
// as Check does when it does not. The transaction holds the write lock from its start, so nothing
// can change the row between this claim and the save's own statements; on success the record
// keeps loaded + 1 once the transaction has committed.
void Claim(Connection& connection, const VersionedRow& row, qint64 loaded, const QString& source, const QString& what,
           Intent intent = Intent::Save);

// After an update of the row that changed `changed` rows: returns when a row changed; otherwise
// raises 666 naming the record (`what`, for example "The student \"Ann Lee\""): that it was
// changed in another copy when a live row is still there, or that it no longer exists.
void Check(Connection& connection, qint64 changed, const VersionedRow& row, const QString& source, const QString& what,
           Intent intent = Intent::Save);

// Inside a write's transaction: returns when the row is still there and live; otherwise raises the
// refusal of Check for a record that no longer exists. For writes that belong to a record without
// changing its row (its time-off days), so they never land beside a record another copy deleted.
void RequireLive(Connection& connection, const VersionedRow& row, const QString& source, const QString& what);

// True when the row is still there and live. For writes that refuse in words of their own what
// RequireLive would refuse.
bool IsLive(Connection& connection, const VersionedRow& row);

// Raises the refusal of Check for a record that another copy changed (`live`, its row still
// there) or deleted; for the records whose rows carry no version and are compared by value.
[[noreturn]] void Refuse(bool live, const QString& source, const QString& what, Intent intent = Intent::Save);

}

}
