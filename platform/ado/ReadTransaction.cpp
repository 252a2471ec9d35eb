#include "ReadTransaction.h"

#include "Connection.h"
#include "ConnectionImpl.h"

namespace ado {

ReadTransaction::ReadTransaction(Connection& connection) : m_connection(connection)
{
    if (m_connection.TransactionLevel() > 0)
        return;
    // Deferred: the file is locked for reading at the first query, and no other copy can commit
    // until the read ends.
    Connection::Impl& open = m_connection.impl();
    open.execute("BEGIN DEFERRED");
    open.transactionLevel = 1;
    open.reading = true;
    m_began = true;
}

ReadTransaction::~ReadTransaction()
{
    // Something that ended the connection's transactions (closing it) has ended this one too.
    if (!m_began || m_connection.TransactionLevel() == 0)
        return;
    try {
        // Ending the read lets other copies commit again; a commit keeps anything a load wrote on
        // the way (a schema step) where a rollback would drop it unseen.
        m_connection.CommitTrans();
    } catch (...) {
        // A destructor cannot raise; the read itself has already succeeded or raised.
    }
}

}
