#pragma once

#include <QtGlobal>

#include <functional>

namespace ado {

class Connection;

// Changes stored together or not at all. The scope begins a transaction on the connection (a
// savepoint when one is open already); Commit ends it, and a scope left without Commit rolls back
// what it began, so no failure leaves a transaction open on a connection others go on using.
class TransactionScope {
public:
    explicit TransactionScope(Connection& connection);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // A commit that fails is rolled back by the connection and raises.
    void Commit();
    Connection& connection() const { return m_connection; }

private:
    Connection& m_connection;
    // The connection's transaction level inside this scope's transaction.
    int m_level = 0;
    bool m_ended = false;
};

// Runs the work inside one transaction on the connection and commits it; when the work or the
// commit fails, what the work wrote is rolled back and the failure raised again.
void RunInTransaction(Connection& connection, const std::function<void()>& work);

// The save of a new record, in one transaction: `insertRow` writes the record's row, `setId` gives
// the record the id the database numbered that row with (read on the same connection), and `parts`
// then writes what points at it. The id stays the record's only once the transaction has committed:
// when anything fails, all of it is rolled back and the record gets NotStoredId back before the
// failure is raised again, so a rolled-back insert never leaves it holding the id of no stored row.
void InsertInTransaction(Connection& connection, const std::function<void()>& insertRow,
                         const std::function<void(qint64 id)>& setId, const std::function<void()>& parts = {});

}
