#include "TransactionScope.h"

#include "Connection.h"
#include "RecordId.h"

namespace ado {

TransactionScope::TransactionScope(Connection& connection) : m_connection(connection)
{
    m_connection.BeginTrans();
    m_level = m_connection.TransactionLevel();
}

TransactionScope::~TransactionScope()
{
    // A commit that failed has already rolled its transaction back; a level below this scope's
    // means there is nothing of it left to end.
    if (m_ended || m_connection.TransactionLevel() < m_level)
        return;
    try {
        m_connection.RollbackTrans();
    } catch (...) {
        // A destructor cannot raise; the failure that left the scope is the one worth reporting.
    }
}

void TransactionScope::Commit()
{
    m_connection.CommitTrans();
    m_ended = true;
}

void RunInTransaction(Connection& connection, const std::function<void()>& work)
{
    TransactionScope scope(connection);
    work();
    scope.Commit();
}

void InsertInTransaction(Connection& connection, const std::function<void()>& insertRow,
                         const std::function<void(qint64 id)>& setId, const std::function<void()>& parts)
{
    try {
        RunInTransaction(connection, [&] {
            insertRow();
            setId(connection.LastInsertId());
            if (parts)
                parts();
        });
    } catch (...) {
        setId(NotStoredId);
        throw;
    }
}

}
